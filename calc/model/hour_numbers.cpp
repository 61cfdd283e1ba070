#include "calc/model/hour_numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "calc/run/fatal_error.h"
#include "calc/model/hourly_file_access.h"

namespace calc {

namespace {

constexpr float kNoNumber = std::numeric_limits<float>::quiet_NaN();
// The stamp of a column with no numbers held: no table hands it out, so its first read parses it.
constexpr std::uint64_t kNothingHeld = std::numeric_limits<std::uint64_t>::max();

std::size_t Index(int row, int width, int column) {
  return static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(column);
}

}  // namespace

float HourNumbers::Read(const platform::csv::CsvTable& table, int row, int column) {
  if (row < 0 || row >= kRows || column < 0) return CellNumber(table, row, column);
  if (&table != table_ || column >= width_) Hold(table, std::max(column + 1, table.column_count()));
  if (const std::uint64_t rows = table.rows_stamp(0, kRows - 1); rows != rows_stamp_) {
    Revalidate(table);
    rows_stamp_ = rows;
  }
  const std::uint64_t stamp = table.column_stamp(column, 0, kRows - 1);
  if (stamps_[static_cast<std::size_t>(column)] != stamp) Parse(table, column, stamp);
  const float value = values_[Index(row, width_, column)];
  if (std::isnan(value)) return CellNumber(table, row, column);  // stops the run with the cell's message
  return value;
}

void HourNumbers::Adopt(const platform::csv::CsvTable& table, common::HourlyTableNumbers numbers) {
  if (numbers.width <= 0 || numbers.values.size() != Index(kRows, numbers.width, 0) ||
      numbers.covered.size() != static_cast<std::size_t>(numbers.width))
    return;
  table_ = &table;
  width_ = numbers.width;
  values_ = std::move(numbers.values);
  stamps_.assign(static_cast<std::size_t>(width_), kNothingHeld);
  rows_stamp_ = table.rows_stamp(0, kRows - 1);
  for (int column = 0; column < width_; ++column)  // a column no rule covers (NaN) is parsed on its first read
    if (numbers.covered[static_cast<std::size_t>(column)])
      stamps_[static_cast<std::size_t>(column)] = table.column_stamp(column, 0, kRows - 1);
}

void HourNumbers::Revalidate(const platform::csv::CsvTable& table) {
  for (int column = 0; column < width_; ++column) {
    const std::uint64_t held = stamps_[static_cast<std::size_t>(column)];
    if (held != kNothingHeld && held != table.column_stamp(column, 0, kRows - 1)) Forget(column);
  }
}

void HourNumbers::Forget(int column) {
  for (int row = 0; row < kRows; ++row) values_[Index(row, width_, column)] = kNoNumber;
  stamps_[static_cast<std::size_t>(column)] = kNothingHeld;
}

// Room for `width` columns of the table's numbers; what is held of the same table stays.
void HourNumbers::Hold(const platform::csv::CsvTable& table, int width) {
  if (&table != table_) {
    table_ = &table;
    rows_stamp_ = 0;
    width_ = 0;
    values_.clear();
    stamps_.clear();
  }
  if (width <= width_) return;
  std::vector<float> wider(Index(kRows, width, 0), kNoNumber);
  if (width_ > 0)
    for (int row = 0; row < kRows; ++row)
      std::copy_n(values_.begin() + static_cast<std::ptrdiff_t>(Index(row, width_, 0)), width_,
                  wider.begin() + static_cast<std::ptrdiff_t>(Index(row, width, 0)));
  values_ = std::move(wider);
  stamps_.resize(static_cast<std::size_t>(width), kNothingHeld);
  width_ = width;
}

void HourNumbers::Parse(const platform::csv::CsvTable& table, int column, std::uint64_t stamp) {
  for (int row = 0; row < kRows; ++row) {
    float& value = values_[Index(row, width_, column)];
    try {
      value = CellNumber(table, row, column);
    } catch (const FatalError&) {
      value = kNoNumber;
    }
  }
  stamps_[static_cast<std::size_t>(column)] = stamp;
}

}  // namespace calc
