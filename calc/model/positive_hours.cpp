/*
 * Remembers, for a table column and row offset, which of the 8760 hours hold a positive number,
 * another number or none. A lookup tries a small array of recent keys before the full map, and the
 * cells are read again only when the stamp of those rows has changed. Reading again also clears
 * the derived values, which must not outlive the cells.
 */
#include "calc/model/positive_hours.h"

#include "calc/run/fatal_error.h"
#include "calc/model/hourly_file_access.h"

namespace calc {

PositiveHours::Hours& PositiveHours::Of(const platform::csv::CsvTable& table, int column, int row_of_hour_0,
                                        HourNumbers* numbers) {
  constexpr int kHours = 8760;
  const Key key{&table, column, row_of_hour_0};
  const std::size_t hash = KeyHash()(key);
  Recent& recent = recent_[(hash ^ (hash >> 6) ^ (hash >> 20)) % recent_.size()];
  if (recent.column == nullptr || !(recent.key == key)) recent = {key, &columns_[key]};
  Column& memo = *recent.column;
  const std::uint64_t stamp = table.column_stamp(column, row_of_hour_0 + 1, row_of_hour_0 + kHours);
  Hours& hours = memo.hours;
  if (!hours.cells.empty() && memo.stamp == stamp) return hours;
  hours.cells.assign(kHours + 1, Cell::NotPositive);
  hours.all_numbers = true;
  hours.derived.clear();
  for (int n = 1; n <= kHours; ++n) {
    try {
      const int row = row_of_hour_0 + n;
      // The numbers already read serve only when hour 1 is in row 0, that is, at an offset of -1.
      const float value = numbers != nullptr && row_of_hour_0 == -1 ? numbers->At(table, row, column)
                                                                    : CellNumber(table, row, column);
      if (value > 0.0f) hours.cells[static_cast<std::size_t>(n)] = Cell::Positive;
    } catch (const FatalError&) {
      hours.cells[static_cast<std::size_t>(n)] = Cell::NotANumber;
      hours.all_numbers = false;
    }
  }
  memo.stamp = stamp;
  return hours;
}

}  // namespace calc
