// hour_numbers.h: the numbers in the hour rows 0..8759 of an hourly table's columns, parsed once per
// column and kept for as long as those rows of the column are unchanged (the table's range stamps).
// The passes read the same input cells (set points, flows, gains, shares, climate) in every pass and
// variant; parsing them anew on every read was the largest single cost of a run.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/csv/csv_table.h"

namespace calc {

class HourNumbers {
 public:
  // The number in the cell, as CellNumber reads it, with its stop on a cell that is no number.
  float At(const platform::csv::CsvTable& table, int row, int column);

 private:
  struct Column {
    const platform::csv::CsvTable* table = nullptr;
    std::uint64_t stamp = 0;
    std::vector<float> values;  // by row; NaN marks a cell that is no number
  };
  std::vector<Column> columns_;
};

}  // namespace calc
