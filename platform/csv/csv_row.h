// csv_row.h: one line of a CSV table, kept as the bytes of the line (without its line end) plus the
// start offset of every cell. A line that is loaded and not changed is written back byte for byte;
// reading a cell copies only that cell.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/csv/cell_offsets.h"

namespace platform::csv {

enum class LineEnd : std::uint8_t { none, lf, crlf };

class CsvRow {
 public:
  CsvRow() = default;
  explicit CsvRow(LineEnd end) : end_(end) {}

  // Reads the line that starts at pos (a quoted cell may hold line breaks) and moves pos past its
  // line end. An empty line is a row without cells. expected_cells sizes the offsets up front (the
  // previous line's count: lines of one file are mostly alike).
  static CsvRow parse(std::string_view text, std::size_t& pos, char delimiter, int expected_cells);

  int cell_count() const { return static_cast<int>(starts_.size()); }
  std::string cell(int index) const;  // "" for a cell the row does not have
  // The cell as the line holds it, quotes and all; valid until the row changes.
  std::string_view raw_cell(int index) const;
  void set_cell(int index, std::string_view text, char delimiter);
  // Room for a line of this many bytes and cells.
  void reserve(std::size_t bytes, int cells);

  // The same cells written with another delimiter.
  CsvRow with_delimiter(char delimiter) const;

  LineEnd line_end() const { return end_; }
  std::string_view text() const { return text_; }

 private:
  // The fast path for a line without any double quote; false (nothing changed) for other lines.
  bool parse_plain_line(std::string_view text, std::size_t& pos, char delimiter);

  std::string text_;
  CellOffsets starts_;
  LineEnd end_ = LineEnd::crlf;
};

}  // namespace platform::csv
