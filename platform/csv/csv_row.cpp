// csv_row.cpp: splitting a line into cells and changing one cell in place.
#include "platform/csv/csv_row.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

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

bool CsvRow::parse_plain_line(std::string_view text, std::size_t& pos, char delimiter, bool cells_on_demand) {
  const char* begin = text.data() + pos;
  const char* text_end = text.data() + text.size();
  const char* newline = find_byte(begin, text_end, '\n');
  const char* line_end = newline ? newline : text_end;
  if (find_byte(begin, line_end, '"')) return false;  // quoted cells take the careful path
  if (cells_on_demand) {
    starts_ = CellOffsets();
    on_demand_delimiter_ = delimiter;
  } else if (line_end - begin <= std::numeric_limits<std::uint16_t>::max()) {
    starts_.assign_plain_line(begin, line_end, delimiter);
  } else {
    starts_.push_back(0);
    for (const char* p = begin; p < line_end; ++p)
      if (*p == delimiter) starts_.push_back(static_cast<std::uint32_t>(p + 1 - begin));
  }
  const char* stop = line_end;
  end_ = LineEnd::none;
  if (newline) {
    end_ = LineEnd::lf;
    // A CR before the LF ends the line unless it is the delimiter itself.
    if (stop > begin && stop[-1] == '\r' && delimiter != '\r') {
      --stop;
      end_ = LineEnd::crlf;
    }
  }
  if (cells_on_demand) {
    text_ = LineBytes::borrowed(begin, static_cast<std::size_t>(stop - begin));
  } else {
    text_.assign(begin, stop);
  }
  pos = newline ? static_cast<std::size_t>(newline + 1 - text.data()) : text.size();
  return true;
}

CsvRow CsvRow::parse(std::string_view text, std::size_t& pos, char delimiter, int expected_cells,
                     bool cells_on_demand) {
  CsvRow row(LineEnd::none);
  if (!cells_on_demand) row.starts_.reserve(static_cast<std::size_t>(expected_cells > 0 ? expected_cells : 0));
  const std::size_t line_start = pos;
  if (text.substr(pos, 1) == "\n" || text.substr(pos, 2) == "\r\n") {  // an empty line
    row.end_ = text[pos] == '\n' ? LineEnd::lf : LineEnd::crlf;
    pos += row.end_ == LineEnd::lf ? 1 : 2;
    return row;
  }
  if (row.parse_plain_line(text, pos, delimiter, cells_on_demand)) return row;
  row.starts_.reserve(static_cast<std::size_t>(expected_cells > 0 ? expected_cells : 0));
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

int CsvRow::cells_found() const {
  const std::string_view text = text_;
  return 1 + static_cast<int>(std::count(text.begin(), text.end(), on_demand_delimiter_));
}

std::string_view CsvRow::cell_found(int index) const {
  if (index < 0) return {};
  const char* p = text_.data();
  const char* const end = p + text_.size();
  for (int i = 0; i < index; ++i) {
    p = find_byte(p, end, on_demand_delimiter_);
    if (!p) return {};
    ++p;
  }
  const char* stop = find_byte(p, end, on_demand_delimiter_);
  return std::string_view(p, static_cast<std::size_t>((stop ? stop : end) - p));
}

void CsvRow::hold_offsets() {
  if (!on_demand_delimiter_) return;
  const char delimiter = on_demand_delimiter_;
  on_demand_delimiter_ = '\0';
  const std::string_view text = text_;
  starts_ = CellOffsets();
  starts_.push_back(0);
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == delimiter) starts_.push_back(static_cast<std::uint32_t>(i + 1));
}

std::uint32_t CsvRow::code_at(std::size_t index) const {
  std::uint32_t code = 0;
  std::memcpy(&code, text_.data() + index * sizeof code, sizeof code);
  return code;
}

std::string CsvRow::cell(int index) const {
  if (index < 0 || index >= cell_count()) return {};
  if (!decimal_) return decode_field(raw_cell(index));
  const std::uint32_t code = code_at(static_cast<std::size_t>(index));
  if (code == kEmptyDecimalCode) return {};
  char text[kDecimalTextRoom];
  return std::string(text, decimal_text(decimal_of_code(code, separator_), text));
}

DecimalRead CsvRow::decimal_cell(int index, Decimal& value) const {
  if (!decimal_ || index < 0 || index >= cell_count()) return DecimalRead::no;
  const std::uint32_t code = code_at(static_cast<std::size_t>(index));
  if (code == kEmptyDecimalCode) return DecimalRead::empty;
  value = decimal_of_code(code, separator_);
  return DecimalRead::number;
}

bool CsvRow::put_code(int index, std::uint32_t code, char separator, const LineRoom& room) {
  if (!decimal_) {
    if (!starts_.empty() || on_demand_delimiter_) return false;  // a text line with cells stays text
    decimal_ = true;
    separator_ = '\0';
    text_.clear();
    text_.reserve(static_cast<std::size_t>(room.cells > 0 ? room.cells : 0) * sizeof code);
  }
  if (separator != '\0') {
    if (separator_ == '\0') separator_ = separator;
    if (separator_ != separator) return false;
  }
  const std::size_t at = static_cast<std::size_t>(index) * sizeof code;
  if (at == text_.size()) {  // the next cell: a line is mostly written from left to right
    text_.append(reinterpret_cast<const char*>(&code), sizeof code);
    return true;
  }
  if (text_.size() < at + sizeof code) text_.resize(at + sizeof code, '\xFF');  // the cells between stay empty
  std::memcpy(text_.data() + at, &code, sizeof code);
  return true;
}

void CsvRow::make_text(char delimiter, const LineRoom& room) {
  if (!decimal_) return;
  LineBytes codes;
  codes.swap(text_);
  const std::size_t count = codes.size() / sizeof(std::uint32_t);
  decimal_ = false;
  text_.reserve(std::max(room.bytes, count * 8));
  starts_.reserve(std::max(count, static_cast<std::size_t>(room.cells > 0 ? room.cells : 0)));
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) text_.push_back(delimiter);
    starts_.push_back(static_cast<std::uint32_t>(text_.size()));
    std::uint32_t code = 0;
    std::memcpy(&code, codes.data() + i * sizeof code, sizeof code);
    if (code == kEmptyDecimalCode) continue;
    char text[kDecimalTextRoom];
    text_.append(text, decimal_text(decimal_of_code(code, separator_), text));
  }
}

void CsvRow::set_cell(int index, std::string_view text, char delimiter, const LineRoom& room) {
  hold_offsets();
  if (decimal_ || starts_.empty()) {
    Decimal value;
    if (text.empty() && put_code(index, kEmptyDecimalCode, '\0', room)) return;
    if (!text.empty() && decimal_of_text(text, delimiter, value) &&
        put_code(index, decimal_code(value), value.decimals > 0 ? value.separator : '\0', room))
      return;
    make_text(delimiter, room);
    if (starts_.empty()) reserve(room.bytes, room.cells);
  }
  // Nearly every cell is written as it stands: only a cell that needs quotes takes an encoded copy.
  const bool quoted = field_needs_quotes(text, delimiter);
  const std::string encoded = quoted ? encode_field(text, delimiter) : std::string();
  set_text_cell(index, quoted ? std::string_view(encoded) : text, delimiter);
}

void CsvRow::set_decimal(int index, const Decimal& value, char delimiter, const LineRoom& room) {
  hold_offsets();
  if ((decimal_ || starts_.empty()) && decimal_fits(value, delimiter) &&
      put_code(index, decimal_code(value), value.decimals > 0 ? value.separator : '\0', room))
    return;
  char text[kDecimalTextRoom];
  set_cell(index, std::string_view(text, decimal_text(value, text)), delimiter, room);
}

void CsvRow::set_text_cell(int index, std::string_view raw, char delimiter) {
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
  if (decimal_) return;
  text_.reserve(bytes);
  starts_.reserve(static_cast<std::size_t>(cells > 0 ? cells : 0));
}

CsvRow CsvRow::with_delimiter(char delimiter) const {
  // A decimal line is written with whatever delimiter its table has, unless the new delimiter can stand
  // in a number's text: then its cells may need quotes, which only the text form has.
  if (decimal_ && decimal_delimiter(delimiter)) return *this;
  CsvRow copy(end_);
  for (int i = 0; i < cell_count(); ++i) {
    const std::string text = cell(i);
    copy.set_text_cell(i, encode_field(text, delimiter), delimiter);
  }
  return copy;
}

void CsvRow::append_text(std::string& out, char delimiter) const {
  if (!decimal_) {
    out.append(text_.data(), text_.size());
    return;
  }
  append_decimal_line(out, text_.data(), text_.size() / sizeof(std::uint32_t), separator_, delimiter);
}

CsvRow CsvRow::of_codes(const std::uint32_t* codes, int count, char separator, LineEnd end) {
  CsvRow row(end);
  row.decimal_ = true;
  row.text_.assign(std::string_view(reinterpret_cast<const char*>(codes),
                                    static_cast<std::size_t>(count > 0 ? count : 0) * sizeof *codes));
  for (int i = 0; i < count; ++i)
    if (codes[i] != kEmptyDecimalCode && decimal_of_code(codes[i], separator).decimals > 0) row.separator_ = separator;
  return row;
}

namespace {

// The text of a zero by its code's sign and decimals (bits 28 to 30): zeros are nearly half the cells of
// a result file.
struct ZeroText {
  char text[8];
  std::uint8_t size;
};

constexpr std::array<ZeroText, 8> ZeroTexts(char separator) {
  std::array<ZeroText, 8> zeros{};
  for (std::size_t key = 0; key < zeros.size(); ++key) {
    ZeroText& z = zeros[key];
    if (key & 4U) z.text[z.size++] = '-';
    z.text[z.size++] = '0';
    if ((key & 3U) > 0) z.text[z.size++] = separator;
    for (std::size_t d = 0; d < (key & 3U); ++d) z.text[z.size++] = '0';
  }
  return zeros;
}

constexpr std::array<ZeroText, 8> kPointZeros = ZeroTexts('.');
constexpr std::array<ZeroText, 8> kCommaZeros = ZeroTexts(',');

}  // namespace

void append_decimal_line(std::string& out, const char* code_bytes, std::size_t count, char separator,
                         char delimiter) {
  const std::array<ZeroText, 8>& zeros = separator == ',' ? kCommaZeros : kPointZeros;
  // The numbers' texts go through a buffer on the stack, appended a few dozen cells at a time: as many
  // as have room in it however long their texts, so that no cell looks at the room left.
  constexpr std::size_t kBuffer = 1024;
  constexpr std::size_t kCellsAtOnce = kBuffer / (kDecimalTextRoom + 1);  // a text and its delimiter each
  char buffer[kBuffer];
  for (std::size_t first = 0; first < count; first += kCellsAtOnce) {
    const std::size_t end = std::min(count, first + kCellsAtOnce);
    char* p = buffer;
    for (std::size_t i = first; i < end; ++i) {
      std::uint32_t code = 0;
      std::memcpy(&code, code_bytes + i * sizeof code, sizeof code);
      if (code == kEmptyDecimalCode) {
      } else if ((code & kMaxDecimalDigits) == 0) {
        const ZeroText& zero = zeros[code >> 28];  // bit 31 is clear in every code but the empty one
        std::memcpy(p, zero.text, sizeof zero.text);  // within the cell's room
        p += zero.size;
      } else {
        p += decimal_text(decimal_of_code(code, separator), p);
      }
      *p++ = delimiter;
    }
    if (end == count) --p;  // none after the line's last cell
    out.append(buffer, static_cast<std::size_t>(p - buffer));
  }
}

}  // namespace platform::csv
