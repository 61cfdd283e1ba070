// fixed_cell.h: numbers written into the cells of the hourly result tables. Each cell gets the text
// FixedText (or the whole number's digits) would give it, but is handed to the table as a decimal, so a
// result line holds its numbers without making their texts until the table is saved.
#pragma once

#include <array>
#include <cstdint>

#include "platform/csv/csv_table.h"

namespace calc {

// The cell gets FixedText(x, decimals, decimal_separator).
void SetFixedCell(platform::csv::CsvTable& table, int row, int column, float x, int decimals,
                  char decimal_separator);

// The cell gets the whole number's digits (an hour of the year).
void SetWholeCell(platform::csv::CsvTable& table, int row, int column, std::uint32_t number);

// The cells of one result line, gathered and then handed to the table in one go (a line of a decimal
// block takes them with one look-up). Each cell ends as SetFixedCell, SetWholeCell or an empty set_cell
// would leave it; a number only its text can hold is written as SetFixedCell writes it.
class FixedCellLine {
 public:
  FixedCellLine(platform::csv::CsvTable& table, int row) : table_(table), row_(row) {}
  FixedCellLine(const FixedCellLine&) = delete;
  FixedCellLine& operator=(const FixedCellLine&) = delete;
  ~FixedCellLine() { Write(); }

  void Fixed(int column, float x, int decimals, char decimal_separator);
  void Whole(int column, std::uint32_t number);
  void Empty(int column);
  // Writes what was gathered (the destructor does it too).
  void Write();

 private:
  void Add(const platform::csv::DecimalCell& cell);

  platform::csv::CsvTable& table_;
  int row_;
  std::array<platform::csv::DecimalCell, 32> cells_{};
  std::size_t count_ = 0;
};

}  // namespace calc
