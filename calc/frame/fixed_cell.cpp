/*
 * Hands a number to the table as a decimal when the decimal form can hold it and as finished text
 * otherwise, so both routes must agree on digits and separator.
 */
#include "calc/frame/fixed_cell.h"

#include "calc/frame/protocol_texts.h"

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

}  // namespace calc
