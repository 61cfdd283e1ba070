// csv_row.h: one line of a CSV table. A line is held in one of two forms:
// - text: the bytes of the line (without its line end) plus the start offset of every cell. A line that
//   is loaded and not changed is written back byte for byte; reading a cell copies only that cell.
// - decimal: every cell a plain decimal number or empty, each held as one 32-bit code (decimal_cell.h).
//   A line written cell by cell with nothing but such cells (the hourly result rows) takes this form:
//   a quarter of the memory of its text, and no text is made until the line is read as text or saved.
// Both forms give the same cells and the same bytes; a text the decimal form cannot hold turns the line
// into its text form for good.
// A line of a table may also stand for a line its table holds in a decimal block (decimal_block.h): then
// it has no cells of its own, only its line end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/csv/cell_offsets.h"
#include "platform/csv/decimal_cell.h"
#include "platform/csv/line_bytes.h"

namespace platform::csv {

enum class LineEnd : std::uint8_t { none, lf, crlf };

// Room a line added by a write takes at its first cell, in the form that cell gives it: bytes and cells
// of its text, or cells of its decimal form.
struct LineRoom {
  std::size_t bytes = 0;
  int cells = 0;
};

class CsvRow {
 public:
  constexpr CsvRow() = default;
  constexpr explicit CsvRow(LineEnd end) : end_(end) {}
  // A line without cells, or one that stands for a line of its table's decimal block.
  constexpr CsvRow(LineEnd end, bool in_block) : end_(end), in_block_(in_block) {}

  // Reads the line that starts at pos (a quoted cell may hold line breaks) and moves pos past its
  // line end. An empty line is a row without cells. expected_cells sizes the offsets up front (the
  // previous line's count: lines of one file are mostly alike).
  // With cells_on_demand, a line without quotes keeps only its bytes, borrowed from `text` (which must
  // outlive the row): its cells are found by a walk over them when one is read (as a table that reads
  // its lines whole, or checks them in one walk, wants).
  static CsvRow parse(std::string_view text, std::size_t& pos, char delimiter, int expected_cells,
                      bool cells_on_demand = false);
  // A line in decimal form with these cells' codes (numbers with decimals in `separator`).
  static CsvRow of_codes(const std::uint32_t* codes, int count, char separator, LineEnd end);
  // A line that stands for a line of its table's decimal block.
  static CsvRow block_line(LineEnd end) { return CsvRow(end, true); }
  bool in_block() const { return in_block_; }
  // A line without cells of its own: an empty line, or one that stands for a line of its table's block.
  // Two bare lines of the same line end and block state are alike in every cell and byte.
  bool bare() const { return !decimal_ && starts_.empty() && text_.empty() && on_demand_delimiter_ == '\0'; }

  int cell_count() const {
    if (decimal_) return static_cast<int>(text_.size() / sizeof(std::uint32_t));
    return on_demand_delimiter_ ? cells_found() : static_cast<int>(starts_.size());
  }
  std::string cell(int index) const;  // "" for a cell the row does not have
  // The cell as the line holds it, quotes and all; valid until the row changes. Text form only
  // (make_text first).
  // Inline: the checks of the hourly files look at millions of cells a run.
  std::string_view raw_cell(int index) const {
    if (on_demand_delimiter_) return cell_found(index);
    const auto i = static_cast<std::size_t>(index);
    const std::size_t begin = starts_[i];
    const std::size_t end = (i + 1 < starts_.size()) ? starts_[i + 1] - 1 : text_.size();
    return std::string_view(text_).substr(begin, end - begin);
  }
  // raw_cell for any index: empty for a cell the line does not have. Text form only.
  std::string_view raw_cell_or_empty(int index) const {
    if (on_demand_delimiter_) return cell_found(index);
    return index >= 0 && index < static_cast<int>(starts_.size()) ? raw_cell(index) : std::string_view();
  }
  // The line's bytes without its line end; text form only (a decimal line holds codes there).
  std::string_view text() const { return text_; }
  // `room` is taken by a line that has no cells yet.
  void set_cell(int index, std::string_view text, char delimiter, const LineRoom& room = {});
  // The same for a number given as a decimal (no text is made for it in the decimal form).
  void set_decimal(int index, const Decimal& value, char delimiter, const LineRoom& room = {});
  // set_decimal for a decimal line whose room takes the cell as it stands (no growth beyond the room, the
  // line's separator); false, with nothing changed, where set_decimal has more to do.
  bool put_decimal_in_place(int index, const Decimal& value, char delimiter) {
    if (!decimal_ || !decimal_fits(value, delimiter)) return false;
    if (value.decimals > 0 && value.separator != separator_) return false;
    const std::size_t at = static_cast<std::size_t>(index) * sizeof(std::uint32_t);
    const std::uint32_t code = decimal_code(value);
    if (at < text_.size()) {
      std::memcpy(text_.data() + at, &code, sizeof code);
      return true;
    }
    if (at != text_.size() || at + sizeof code > text_.capacity()) return false;
    char bytes[sizeof code];
    std::memcpy(bytes, &code, sizeof code);
    for (char byte : bytes) text_.push_back(byte);  // within the capacity: no call
    return true;
  }
  // The cell as a decimal where the line holds it so; DecimalRead::no on a text line or beyond the cells.
  DecimalRead decimal_cell(int index, Decimal& value) const;
  // A cell's code in a decimal line (index below cell_count), and the separator of its numbers with
  // decimals ('\0' while it has none).
  std::uint32_t code(int index) const { return code_at(static_cast<std::size_t>(index)); }
  char decimal_separator() const { return separator_; }

  // Room for a line of this many bytes and cells.
  void reserve(std::size_t bytes, int cells);
  bool decimal_form() const { return decimal_; }
  // Turns a decimal line into its text form (a text line stays as it is).
  void make_text(char delimiter, const LineRoom& room = {});

  // The same cells written with another delimiter.
  CsvRow with_delimiter(char delimiter) const;

  LineEnd line_end() const { return end_; }
  // Appends the line's bytes (without its line end).
  void append_text(std::string& out, char delimiter) const;

 private:
  // The fast path for a line without any double quote; false (nothing changed) for other lines.
  bool parse_plain_line(std::string_view text, std::size_t& pos, char delimiter, bool cells_on_demand);
  // A line whose cells are found on demand: the count, and a cell (empty beyond them), by a walk.
  int cells_found() const;
  std::string_view cell_found(int index) const;
  // The offsets of a line whose cells were found on demand, before it changes.
  void hold_offsets();
  void set_text_cell(int index, std::string_view raw, char delimiter);
  // Writes the code into a decimal line (or starts one on a line without cells); false when the line is
  // text or the number's separator is not the line's.
  bool put_code(int index, std::uint32_t code, char separator, const LineRoom& room);
  std::uint32_t code_at(std::size_t index) const;

  LineBytes text_;  // text form: the line's bytes; decimal form: the cells' codes
  // The flags below take the room the offsets leave at their end: a table holds tens of thousands of
  // lines, each of them one of these.
  [[no_unique_address]] CellOffsets starts_;
  LineEnd end_ = LineEnd::crlf;
  bool decimal_ = false;
  char separator_ = '\0';  // decimal form: the separator of its numbers with decimals ('\0': none yet)
  bool in_block_ = false;
  // A text line that holds no offsets: the delimiter its cells are found by ('\0': offsets held).
  char on_demand_delimiter_ = '\0';
};

static_assert(sizeof(CsvRow) <= 64, "a line of a table takes one cache line");

// Appends the text of a decimal line's cells to out: `count` codes (numbers with decimals in `separator`)
// as the bytes at code_bytes hold them.
void append_decimal_line(std::string& out, const char* code_bytes, std::size_t count, char separator,
                         char delimiter);

}  // namespace platform::csv
