// decimal_block.h: a run of consecutive lines of a table held as decimal cells (decimal_cell.h) in one
// block of memory, each line with room for the same number of cells. A result block of an hourly file is
// written hour by hour, a line at a time: held in one block it takes its room once, not once a line, and
// a cell is put where its line's room already lies.
//
// A line of the block has the cells 0..count-1 (the cells between the written ones empty), like a line of
// its own in decimal form. A line can leave the block for good (a text cell, a number of the other
// separator, a cell beyond the room): from then on the table holds it as a line of its own.
#pragma once

#include <cstddef>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/csv/csv_row.h"
#include "platform/csv/decimal_cell.h"

namespace platform::csv {

class DecimalBlock {
 public:
  static constexpr int kMaxWidth = 254;

  // Lines first_line..first_line+lines-1 with room for `width` cells (1..kMaxWidth) each; numbers with
  // decimals take `separator`. Every line starts without cells. The room is taken, not yet cleared: a
  // line's room is cleared when the line comes to the block (start_line, take_in), just before its cells
  // are written, instead of all of it at once long before.
  DecimalBlock(std::size_t first_line, std::size_t lines, int width, char separator);
  DecimalBlock(const DecimalBlock& other);
  DecimalBlock& operator=(const DecimalBlock& other);
  DecimalBlock(DecimalBlock&&) noexcept = default;
  DecimalBlock& operator=(DecimalBlock&&) noexcept = default;

  std::size_t first_line() const { return first_; }
  std::size_t end_line() const { return first_ + lines_; }
  int width() const { return width_; }
  char separator() const { return separator_; }

  bool covers(std::size_t line) const { return line - first_ < lines_; }  // below first_ wraps round
  // True while the covered line is held here (it has not left the block).
  bool holds(std::size_t line) const { return counts_[line - first_] != kLeft; }

  // Puts the cell's code into a line held here; false (nothing changed) for a column beyond the room
  // or a number this block cannot hold (decimal_fits is the caller's; decimals in the other separator).
  // Inline: the calculation puts millions of cells a run.
  bool put(std::size_t line, int column, const Decimal& value) {
    if (static_cast<unsigned>(column) >= static_cast<unsigned>(width_)) return false;
    if (value.decimals > 0 && value.separator != separator_) return false;
    put_code(line, column, decimal_code(value));
    return true;
  }
  // The same for an empty cell.
  bool put_empty(std::size_t line, int column) {
    if (static_cast<unsigned>(column) >= static_cast<unsigned>(width_)) return false;
    put_code(line, column, kEmptyDecimalCode);
    return true;
  }

  // True when put (or put_empty) takes each of the cells.
  bool takes(std::span<const DecimalCell> cells) const {
    for (const DecimalCell& cell : cells) {
      if (static_cast<unsigned>(cell.column) >= static_cast<unsigned>(width_)) return false;
      if (!cell.empty && !(cell.value.digits <= kMaxDecimalDigits && cell.value.decimals <= kMaxDecimals &&
                           (cell.value.decimals == 0 || cell.value.separator == separator_)))
        return false;
    }
    return true;
  }
  // Puts cells that takes() accepted, with no look at each of them again.
  void put_all(std::size_t line, std::span<const DecimalCell> cells) {
    for (const DecimalCell& cell : cells)
      put_code(line, cell.column, cell.empty ? kEmptyDecimalCode : decimal_code(cell.value));
  }

  // The line's room for writing codes straight into it (width() of them); the line then has at least
  // `cells` cells (cells_written).
  std::uint32_t* codes_for_writing(std::size_t line) { return codes_.get() + (line - first_) * static_cast<std::size_t>(width_); }
  void cells_written(std::size_t line, int cells) {
    std::uint8_t& count = counts_[line - first_];
    if (cells > count) count = static_cast<std::uint8_t>(cells);
  }

  int cell_count(std::size_t line) const { return counts_[line - first_]; }
  // The codes of a line held here (cell_count of them are its cells).
  const std::uint32_t* codes_of_line(std::size_t line) const { return codes_of(line); }
  // The cell of a line held here; DecimalRead::no beyond its cells.
  DecimalRead read(std::size_t line, int column, Decimal& value) const;
  // The cell's text; "" beyond the line's cells.
  std::string text(std::size_t line, int column) const;
  // Appends the line's bytes (without its line end).
  void append_text(std::size_t line, std::string& out, char delimiter) const;

  // Takes in a line of the table: an empty line, or a decimal line whose cells fit the room and whose
  // separator is this block's. False (the line stays the table's own, and leaves the block) otherwise.
  bool take_in(std::size_t line, const CsvRow& row);
  // The line as a line of its own in decimal form, with the given line end; it leaves the block.
  CsvRow take_out(std::size_t line, LineEnd end);
  // The same, the block keeping the line.
  CsvRow copy_out(std::size_t line, LineEnd end) const {
    return CsvRow::of_codes(codes_of(line), holds(line) ? cell_count(line) : 0, separator_, end);
  }
  // A line of the table added within the block's lines: held here, without cells.
  void start_line(std::size_t line) {
    counts_[line - first_] = 0;
    std::uint32_t* const codes = codes_for_writing(line);
    std::fill(codes, codes + width_, kEmptyDecimalCode);
  }

 private:
  static constexpr std::uint8_t kLeft = 0xFF;

  void put_code(std::size_t line, int column, std::uint32_t code) {
    const std::size_t row = line - first_;
    codes_[row * static_cast<std::size_t>(width_) + static_cast<std::size_t>(column)] = code;
    std::uint8_t& count = counts_[row];
    if (column >= count) count = static_cast<std::uint8_t>(column + 1);  // the cells skipped are empty already
  }
  const std::uint32_t* codes_of(std::size_t line) const {
    return codes_.get() + (line - first_) * static_cast<std::size_t>(width_);
  }
  std::size_t code_count() const { return lines_ * static_cast<std::size_t>(width_); }

  std::size_t first_;
  std::size_t lines_;
  int width_;
  char separator_;
  // [line * width_ + column]; the room beyond a line's cells always holds empty cells, from the line's
  // coming to the block on (before it, the room holds anything).
  std::unique_ptr<std::uint32_t[]> codes_;
  std::vector<std::uint8_t> counts_;  // by line: its cells, or kLeft
};

}  // namespace platform::csv
