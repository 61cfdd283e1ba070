// fixed_cell.h: numbers written into the cells of the hourly result tables. Each cell gets the text
// FixedText (or the whole number's digits) would give it, but is handed to the table as a decimal, so a
// result line holds its numbers without making their texts until the table is saved.
#pragma once

#include <cstdint>

#include "platform/csv/csv_table.h"

namespace calc {

// The cell gets FixedText(x, decimals, decimal_separator).
void SetFixedCell(platform::csv::CsvTable& table, int row, int column, float x, int decimals,
                  char decimal_separator);

// The cell gets the whole number's digits (an hour of the year).
void SetWholeCell(platform::csv::CsvTable& table, int row, int column, std::uint32_t number);

}  // namespace calc
