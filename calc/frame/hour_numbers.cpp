/*
 * Keeps the parsed numbers of one table's hour rows in a row-by-row array, with a stamp per column
 * that tells which state of the column was parsed. A read makes room for the column, compares its
 * stamp with the table's and parses the column again when they differ. Numbers parsed elsewhere
 * can be taken over whole.
 */
#include "calc/frame/hour_numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "calc/frame/fatal_error.h"
#include "calc/frame/hourly_file_access.h"

namespace calc {

namespace {

constexpr float kNoNumber = std::numeric_limits<float>::quiet_NaN();

std::size_t Index(int row, int width, int column) {
  return static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(column);
}

}  // namespace

float HourNumbers::Read(const platform::csv::CsvTable& table, int row, int column) {
  if (row < 0 || row >= kRows || column < 0) return CellNumber(table, row, column);
  // Room is made for the full column count of the table at once, so later columns seldom force
  // another copy.
  if (&table != table_ || column >= width_) Hold(table, std::max(column + 1, table.column_count()));
  const std::uint64_t stamp = table.column_stamp(column, 0, kRows - 1);
  if (stamps_[static_cast<std::size_t>(column)] != stamp) Parse(table, column, stamp);
  const float value = values_[Index(row, width_, column)];
  if (std::isnan(value)) return CellNumber(table, row, column);  // stops the run with the cell's message
  return value;
}

void HourNumbers::Adopt(const platform::csv::CsvTable& table, common::HourlyTableNumbers numbers) {
  // Numbers whose sizes disagree are ignored; what was held stays and later reads parse as usual.
  if (numbers.width <= 0 || numbers.values.size() != Index(kRows, numbers.width, 0) ||
      numbers.covered.size() != static_cast<std::size_t>(numbers.width))
    return;
  table_ = &table;
  width_ = numbers.width;
  values_ = std::move(numbers.values);
  stamps_.assign(static_cast<std::size_t>(width_), 0);
  for (int column = 0; column < width_; ++column)  // a column no rule covers is parsed on its first read
    if (numbers.covered[static_cast<std::size_t>(column)])
      stamps_[static_cast<std::size_t>(column)] = table.column_stamp(column, 0, kRows - 1);
}

// Room for `width` columns of the table's numbers; what is held of the same table stays.
void HourNumbers::Hold(const platform::csv::CsvTable& table, int width) {
  if (&table != table_) {
    table_ = &table;
    width_ = 0;
    values_.clear();
    stamps_.clear();
  }
  if (width <= width_) return;
  // The width is part of each position, so rows move one by one: row 2, column 1 is entry 7 at
  // width 3 but entry 11 at width 5.
  std::vector<float> wider(Index(kRows, width, 0), kNoNumber);
  if (width_ > 0)
    for (int row = 0; row < kRows; ++row)
      std::copy_n(values_.begin() + static_cast<std::ptrdiff_t>(Index(row, width_, 0)), width_,
                  wider.begin() + static_cast<std::ptrdiff_t>(Index(row, width, 0)));
  values_ = std::move(wider);
  stamps_.resize(static_cast<std::size_t>(width), 0);  // a column's stamp 0 with NaN numbers reads each cell
  width_ = width;
}

void HourNumbers::Parse(const platform::csv::CsvTable& table, int column, std::uint64_t stamp) {
  for (int row = 0; row < kRows; ++row) {
    float& value = values_[Index(row, width_, column)];
    // A cell that is no number only marks itself here, so it stops the run when it is read itself,
    // not when a neighbour is.
    try {
      value = CellNumber(table, row, column);
    } catch (const FatalError&) {
      value = kNoNumber;
    }
  }
  stamps_[static_cast<std::size_t>(column)] = stamp;
}

}  // namespace calc
