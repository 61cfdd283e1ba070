#include "calc/model/fixed_cell.h"

#include <algorithm>

#include "calc/model/protocol_texts.h"

namespace calc {

void SetFixedCell(platform::csv::CsvTable& table, int row, int column, float x, int decimals,
                  char decimal_separator) {
  if (platform::csv::Decimal value; FixedDecimal(x, decimals, decimal_separator, value)) {
    table.set_decimal_cell(row, column, value);
    return;
  }
  table.set_cell(row, column, FixedText(x, decimals, decimal_separator));
}

void SetWholeCell(platform::csv::CsvTable& table, int row, int column, std::uint32_t number) {
  table.set_decimal_cell(row, column, platform::csv::Decimal{number, 0, false, '.'});
}

void FixedCellLine::TakeRoom() {
  room_ = table_.decimal_row_room(row_);
  room_.width = std::min(room_.width, platform::csv::CsvTable::kWrittenColumnsWidth);
}

void FixedCellLine::Add(const platform::csv::DecimalCell& cell) {
  if (cells_.size() == kGatheredCells) Write();
  if (cells_.capacity() == 0) cells_.reserve(kGatheredCells);
  cells_.push_back(cell);
  room_.width = 0;  // the cells after it are gathered too, to reach the table in the order given
}

void FixedCellLine::FixedAsText(int column, float x, int decimals, char decimal_separator) {
  Text(column, FixedText(x, decimals, decimal_separator));
}

void FixedCellLine::Text(int column, std::string_view text) {
  Write();  // those before it first, so that the cells are set in the order given
  (void)table_.set_cell(row_, column, text);
  TakeRoom();  // a text takes the line out of its block
}

void FixedCellLine::WriteRoom() {
  if (written_ == 0) return;
  table_.decimal_row_written(row_, written_);
  written_ = 0;
}

void FixedCellLine::WriteGathered() {
  if (cells_.empty()) return;
  table_.set_decimal_cells(row_, cells_);
  cells_.clear();
  TakeRoom();  // a cell beyond the room takes the line out of its block
}

void FixedCellLine::Write() {
  WriteRoom();
  WriteGathered();
}

}  // namespace calc
