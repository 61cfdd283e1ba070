/*
 * Classifies each of the 8760 hour rows of a table column as positive, not positive or not a
 * number, and keeps the result per table, column and start row until the column's stamp changes.
 */
#include "calc/frame/positive_hours.h"

#include "calc/frame/fatal_error.h"
#include "calc/frame/hourly_file_access.h"

namespace calc {

const std::vector<PositiveHours::Cell>& PositiveHours::Of(const platform::csv::CsvTable& table, int column,
                                                           int row_of_hour_0) {
  constexpr int kHours = 8760;
  Column& memo = columns_[{&table, column, row_of_hour_0}];
  const std::uint64_t stamp = table.column_stamp(column, row_of_hour_0 + 1, row_of_hour_0 + kHours);
  // An entry the lookup has just created has no cells, so its stamp is not consulted.
  if (!memo.cells.empty() && memo.stamp == stamp) return memo.cells;
  // Index 0 is filler, so hour n sits at index n.
  memo.cells.assign(kHours + 1, Cell::NotPositive);
  for (int n = 1; n <= kHours; ++n) {
    try {
      if (CellNumber(table, row_of_hour_0 + n, column) > 0.0f) memo.cells[static_cast<std::size_t>(n)] = Cell::Positive;
    } catch (const FatalError&) {
      memo.cells[static_cast<std::size_t>(n)] = Cell::NotANumber;
    }
  }
  memo.stamp = stamp;
  return memo.cells;
}

}  // namespace calc
