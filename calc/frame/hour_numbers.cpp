#include "calc/frame/hour_numbers.h"

#include <cmath>
#include <limits>

#include "calc/frame/fatal_error.h"
#include "calc/frame/hourly_file_access.h"

namespace calc {

namespace {

constexpr int kRows = 8760;

}  // namespace

float HourNumbers::At(const platform::csv::CsvTable& table, int row, int column) {
  if (row < 0 || row >= kRows || column < 0) return CellNumber(table, row, column);
  const auto index = static_cast<std::size_t>(column);
  if (index >= columns_.size()) columns_.resize(index + 1);
  Column& memo = columns_[index];
  const std::uint64_t stamp = table.column_stamp(column, 0, kRows - 1);
  if (memo.table != &table || memo.stamp != stamp || memo.values.empty()) {
    memo.values.resize(kRows);
    for (int r = 0; r < kRows; ++r) {
      try {
        memo.values[static_cast<std::size_t>(r)] = CellNumber(table, r, column);
      } catch (const FatalError&) {
        memo.values[static_cast<std::size_t>(r)] = std::numeric_limits<float>::quiet_NaN();
      }
    }
    memo.table = &table;
    memo.stamp = stamp;
  }
  const float value = memo.values[static_cast<std::size_t>(row)];
  if (std::isnan(value)) return CellNumber(table, row, column);  // stops the run with the cell's message
  return value;
}

}  // namespace calc
