#include "calc/model/fixed_cell.h"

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

void FixedCellLine::Add(const platform::csv::DecimalCell& cell) {
  if (count_ == cells_.size()) Write();
  cells_[count_++] = cell;
}

void FixedCellLine::Fixed(int column, float x, int decimals, char decimal_separator) {
  if (platform::csv::Decimal value; FixedDecimal(x, decimals, decimal_separator, value)) {
    Add({column, value, false});
    return;
  }
  Write();  // those gathered first, so that the cells are set in the order given
  table_.set_cell(row_, column, FixedText(x, decimals, decimal_separator));
}

void FixedCellLine::Whole(int column, std::uint32_t number) { Add({column, {number, 0, false, '.'}, false}); }

void FixedCellLine::Empty(int column) { Add({column, {}, true}); }

void FixedCellLine::Write() {
  if (count_ == 0) return;
  table_.set_decimal_cells(row_, std::span<const platform::csv::DecimalCell>(cells_.data(), count_));
  count_ = 0;
}

}  // namespace calc
