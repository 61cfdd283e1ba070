// csv_row.cpp: splitting a line into cells and changing one cell in place.
#include "platform/csv/csv_row.h"

#include <cstring>

#include "platform/csv/csv_field.h"

namespace platform::csv {
namespace {

// Position of the next delimiter or line feed at or after pos, or text.size().
std::size_t find_field_end(std::string_view text, std::size_t pos, char delimiter) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  for (const char* p = begin + pos; p < end; ++p) {
    if (*p == delimiter || *p == '\n') return static_cast<std::size_t>(p - begin);
  }
  return text.size();
}

const char* find_byte(const char* begin, const char* end, char byte) {
  return static_cast<const char*>(std::memchr(begin, byte, static_cast<std::size_t>(end - begin)));
}

}  // namespace

bool CsvRow::parse_plain_line(std::string_view text, std::size_t& pos, char delimiter) {
  const char* begin = text.data() + pos;
  const char* text_end = text.data() + text.size();
  const char* newline = find_byte(begin, text_end, '\n');
  const char* line_end = newline ? newline : text_end;
  if (find_byte(begin, line_end, '"')) return false;  // quoted cells take the careful path
  starts_.push_back(0);
  for (const char* p = begin; p < line_end; ++p) {
    if (*p == delimiter) starts_.push_back(static_cast<std::uint32_t>(p + 1 - begin));
  }
  const char* stop = line_end;
  end_ = LineEnd::none;
  if (newline) {
    end_ = LineEnd::lf;
    if (stop > begin && stop[-1] == '\r' && stop - 1 >= begin + starts_[starts_.size() - 1]) {
      --stop;
      end_ = LineEnd::crlf;
    }
  }
  text_.assign(begin, stop);
  pos = newline ? static_cast<std::size_t>(newline + 1 - text.data()) : text.size();
  return true;
}

CsvRow CsvRow::parse(std::string_view text, std::size_t& pos, char delimiter, int expected_cells) {
  CsvRow row(LineEnd::none);
  row.starts_.reserve(static_cast<std::size_t>(expected_cells > 0 ? expected_cells : 0));
  const std::size_t line_start = pos;
  if (text.substr(pos, 1) == "\n" || text.substr(pos, 2) == "\r\n") {  // an empty line
    row.end_ = text[pos] == '\n' ? LineEnd::lf : LineEnd::crlf;
    pos += row.end_ == LineEnd::lf ? 1 : 2;
    return row;
  }
  if (row.parse_plain_line(text, pos, delimiter)) return row;
  std::size_t cursor = pos;
  std::size_t line_stop = text.size();
  while (true) {
    const std::size_t field_start = cursor;
    row.starts_.push_back(static_cast<std::uint32_t>(field_start - line_start));
    cursor = find_field_end(text, skip_quoted_part(text, cursor), delimiter);
    if (cursor >= text.size()) {
      line_stop = text.size();
      pos = text.size();
      break;
    }
    if (text[cursor] == '\n') {
      line_stop = cursor;
      row.end_ = LineEnd::lf;
      if (line_stop > field_start && text[line_stop - 1] == '\r') {
        --line_stop;
        row.end_ = LineEnd::crlf;
      }
      pos = cursor + 1;
      break;
    }
    ++cursor;  // past the delimiter
  }
  row.text_.assign(text.substr(line_start, line_stop - line_start));
  return row;
}

std::string_view CsvRow::raw_cell(int index) const {
  const auto i = static_cast<std::size_t>(index);
  const std::size_t begin = starts_[i];
  const std::size_t end = (i + 1 < starts_.size()) ? starts_[i + 1] - 1 : text_.size();
  return std::string_view(text_).substr(begin, end - begin);
}

std::string CsvRow::cell(int index) const {
  if (index < 0 || index >= cell_count()) return {};
  return decode_field(raw_cell(index));
}

void CsvRow::set_cell(int index, std::string_view text, char delimiter) {
  // Nearly every cell is written as it stands: only a cell that needs quotes takes an encoded copy.
  const bool quoted = field_needs_quotes(text, delimiter);
  const std::string encoded = quoted ? encode_field(text, delimiter) : std::string();
  const std::string_view raw = quoted ? std::string_view(encoded) : text;
  if (index >= cell_count()) {
    if (starts_.empty()) starts_.push_back(0);
    while (cell_count() <= index) {
      text_.push_back(delimiter);
      starts_.push_back(static_cast<std::uint32_t>(text_.size()));
    }
    // The new cell is the last one: appending is all it takes.
    text_.append(raw);
    return;
  }
  const std::string_view old = raw_cell(index);
  const std::size_t begin = starts_[static_cast<std::size_t>(index)];
  const auto delta = static_cast<std::int64_t>(raw.size()) - static_cast<std::int64_t>(old.size());
  text_.replace(begin, old.size(), raw);
  starts_.shift_from(static_cast<std::size_t>(index) + 1, delta);
}

void CsvRow::reserve(std::size_t bytes, int cells) {
  text_.reserve(bytes);
  starts_.reserve(static_cast<std::size_t>(cells > 0 ? cells : 0));
}

CsvRow CsvRow::with_delimiter(char delimiter) const {
  CsvRow copy(end_);
  for (int i = 0; i < cell_count(); ++i) {
    copy.set_cell(i, decode_field(raw_cell(i)), delimiter);
  }
  return copy;
}

}  // namespace platform::csv
