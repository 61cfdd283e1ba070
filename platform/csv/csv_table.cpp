// csv_table.cpp: loading, saving and the cell operations of the table.
#include "platform/csv/csv_table.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <limits>
#include <memory>
#include <system_error>

namespace platform::csv {
namespace {

std::string_view line_end_text(LineEnd end) {
  switch (end) {
    case LineEnd::lf: return "\n";
    case LineEnd::crlf: return "\r\n";
    case LineEnd::none: break;
  }
  return {};
}

// Appends every line to sink(chunk), in chunks of about 1 MiB; the last line keeps its own line end
// (possibly none), every other line ends with its own or, lacking one, with fallback.
template <class Sink>
bool write_lines(const std::vector<CsvRow>& lines, char delimiter, LineEnd fallback, Sink&& sink) {
  constexpr std::size_t chunk_size = std::size_t{1} << 20;
  std::string chunk;
  chunk.reserve(chunk_size + 4096);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const CsvRow& row = lines[i];
    row.append_text(chunk, delimiter);
    const bool last = i + 1 == lines.size();
    LineEnd end = row.line_end();
    if (end == LineEnd::none && !last) end = fallback;
    chunk.append(line_end_text(end));
    if (chunk.size() >= chunk_size) {
      if (!sink(chunk)) return false;
      chunk.clear();
    }
  }
  return chunk.empty() || sink(chunk);
}

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

std::uint64_t next_stamp() {
  static std::atomic<std::uint64_t> last{0};
  return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

}  // namespace

void CsvTable::set_delimiter(char delimiter) {
  if (delimiter == delimiter_) return;
  for (CsvRow& row : lines_) row = row.with_delimiter(delimiter);
  delimiter_ = delimiter;
  all_columns_changed();
}

void CsvTable::set_has_column_names(bool on) {
  if (on == has_column_names_) return;
  has_column_names_ = on;
  all_columns_changed();  // every data row moved by one line
}

void CsvTable::all_columns_changed() {
  band_stamps_.clear();
  band_latest_.clear();
  table_stamp_ = next_stamp();
  stamp_seen_.seen.store(true, std::memory_order_relaxed);  // the next write must draw above table_stamp_
}

void CsvTable::draw_write_stamp() {
  last_write_stamp_ = next_stamp();
  stamp_seen_.seen.store(false, std::memory_order_relaxed);
}

void CsvTable::set_stamp_band_rows(int rows) {
  band_rows_ = std::max(0, rows);
  all_columns_changed();
}

std::uint64_t CsvTable::column_stamp(int column) const {
  return column_stamp(column, 0, std::numeric_limits<int>::max());
}

std::uint64_t CsvTable::column_stamp(int column, int first_row, int last_row) const {
  // Every stamp drawn is larger than all before it, so the largest stamp of the bands changes with
  // any write to one of them.
  stamp_seen_.seen.store(true, std::memory_order_relaxed);
  std::uint64_t stamp = table_stamp_;
  if (column < 0) return stamp;
  const auto index = static_cast<std::size_t>(column);
  const auto first = static_cast<std::size_t>(std::max(0, band_of(std::max(0, first_row))));
  const auto last = static_cast<std::size_t>(std::max(0, band_of(std::max(0, last_row))));
  for (std::size_t band = first; band <= last && band < band_stamps_.size(); ++band)
    if (index < band_stamps_[band].size()) stamp = std::max(stamp, band_stamps_[band][index]);
  return stamp;
}

std::uint64_t CsvTable::rows_stamp_of_bands(int first_row, int last_row) const {
  std::uint64_t stamp = table_stamp_;
  const auto first = static_cast<std::size_t>(std::max(0, band_of(std::max(0, first_row))));
  const auto last = static_cast<std::size_t>(std::max(0, band_of(std::max(0, last_row))));
  for (std::size_t band = first; band <= last && band < band_latest_.size(); ++band)
    stamp = std::max(stamp, band_latest_[band]);
  return stamp;
}

void CsvTable::load_text(std::string_view text) {
  // Filled in place: room reserved before the load (reserve_rows) stays.
  lines_.clear();
  lines_.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
  std::size_t pos = 0;
  int expected_cells = 0;
  while (pos < text.size()) {
    lines_.push_back(CsvRow::parse(text, pos, delimiter_, expected_cells));
    expected_cells = lines_.back().cell_count();
  }
  all_columns_changed();
  new_line_end_ = LineEnd::crlf;
  if (!lines_.empty() && lines_.front().line_end() != LineEnd::none) {
    new_line_end_ = lines_.front().line_end();
  }
}

bool CsvTable::load_file(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) return false;
  std::string content(static_cast<std::size_t>(size), '\0');
  in.read(content.data(), static_cast<std::streamsize>(content.size()));
  if (in.gcount() != static_cast<std::streamsize>(content.size())) return false;
  load_text(content);
  return true;
}

std::string CsvTable::save_text() const {
  std::string out;
  write_lines(lines_, delimiter_, new_line_end_, [&out](const std::string& chunk) {
    out.append(chunk);
    return true;
  });
  return out;
}

bool CsvTable::save_file(const std::filesystem::path& path) const {
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) return false;
  const bool written = write_lines(lines_, delimiter_, new_line_end_, [&file](const std::string& chunk) {
    return std::fwrite(chunk.data(), 1, chunk.size(), file.get()) == chunk.size();
  });
  return std::fclose(file.release()) == 0 && written;
}

bool CsvTable::replace_file(const std::filesystem::path& path) const {
  std::filesystem::path working = path;
  working += ".part";
  std::error_code ec;
  if (save_file(working)) {
    std::filesystem::rename(working, path, ec);
    if (!ec) return true;
  }
  std::filesystem::remove(working, ec);
  return false;
}

int CsvTable::row_count() const {
  return std::max(0, static_cast<int>(lines_.size()) - first_data_line());
}

int CsvTable::column_count() const {
  int widest = 0;
  for (const CsvRow& row : lines_) widest = std::max(widest, row.cell_count());
  return widest;
}

std::string CsvTable::cell(int row, int column) const {
  if (row < 0) return {};
  const auto index = static_cast<std::size_t>(row + first_data_line());
  if (index >= lines_.size()) return {};
  return lines_[index].cell(column);
}

std::string_view CsvTable::raw_cell_of_decimal_line(std::size_t index, int column) const {
  // A view needs the line's text: a line held as decimals is turned into its text for good.
  CsvRow& line = lines_[index];
  line.make_text(delimiter_);
  return line.raw_cell(column);
}

DecimalRead CsvTable::read_cell(int row, int column, Decimal& value, std::string_view& raw) const {
  raw = {};
  if (row < 0) return DecimalRead::no;
  const auto index = static_cast<std::size_t>(row + first_data_line());
  if (index >= lines_.size() || column < 0) return DecimalRead::no;
  const CsvRow& line = lines_[index];
  if (line.decimal_form()) return line.decimal_cell(column, value);
  if (column < line.cell_count()) raw = line.raw_cell(column);
  return DecimalRead::no;
}

CsvRow& CsvTable::line_for_writing(std::size_t index) {
  // A new line takes its room (new_line_room) at its first cell, in the form that cell gives it.
  if (index < lines_.size()) return lines_[index];
  lines_.resize(index + 1, CsvRow(new_line_end_));  // lines skipped stay empty
  return lines_.back();
}

bool CsvTable::set_cell(int row, int column, std::string_view text) {
  if (row < 0 || column < 0) return false;
  line_for_writing(static_cast<std::size_t>(row + first_data_line())).set_cell(column, text, delimiter_, new_line_room());
  column_written(row, column);
  return true;
}

bool CsvTable::set_decimal_cell_otherwise(int row, int column, const Decimal& value) {
  line_for_writing(static_cast<std::size_t>(row + first_data_line()))
      .set_decimal(column, value, delimiter_, new_line_room());
  column_written(row, column);
  return true;
}

void CsvTable::column_written(int row, int column) {
  const auto band = static_cast<std::size_t>(band_of(row));
  if (band >= band_stamps_.size()) {
    band_stamps_.resize(band + 1);
    band_latest_.resize(band + 1, 0);
  }
  auto& stamps = band_stamps_[band];
  const auto index = static_cast<std::size_t>(column);
  if (index >= stamps.size()) stamps.resize(index + 1, 0);
  const std::uint64_t stamp = write_stamp();
  stamps[index] = stamp;
  band_latest_[band] = stamp;
}

std::string CsvTable::column_name(int column) const {
  if (!has_column_names_ || lines_.empty()) return {};
  return lines_.front().cell(column);
}

bool CsvTable::set_column_name(int column, std::string_view name) {
  if (!has_column_names_ || column < 0) return false;
  line_for_writing(0).set_cell(column, name, delimiter_, new_line_room());
  return true;
}

void CsvTable::set_new_line_room(std::size_t bytes, int cells) {
  new_line_bytes_ = bytes;
  new_line_cells_ = std::max(0, cells);
}

void CsvTable::reserve_rows(int rows) {
  if (rows > 0) lines_.reserve(static_cast<std::size_t>(rows + first_data_line()));
}

bool CsvTable::delete_row(int row) {
  if (row < 0) return false;
  const auto index = static_cast<std::size_t>(row + first_data_line());
  if (index >= lines_.size()) return false;
  lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(index));
  all_columns_changed();
  return true;
}

}  // namespace platform::csv
