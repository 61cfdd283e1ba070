// Tests of the memo of parsed hour rows: it must never hand out a number the table no longer holds.
#include <gtest/gtest.h>

#include "calc/frame/fatal_error.h"
#include "calc/frame/hour_numbers.h"
#include "calc/frame/hourly_file_access.h"

namespace calc {
namespace {

TEST(HourNumbers, FollowsWritesToTheHourRowsAndStopsOnNoNumber) {
  platform::csv::CsvTable table;
  table.set_stamp_band_rows(kEvaluatedBlockStart);
  (void)table.set_cell(5, 3, "1,5");
  HourNumbers numbers;
  EXPECT_FLOAT_EQ(numbers.At(table, 5, 3), 1.5f);
  EXPECT_FLOAT_EQ(numbers.At(table, 6, 3), 0.0f);  // missing cell
  (void)table.set_cell(kEvaluatedBlockStart + 5, 3, "9");  // another block: the memo stays
  (void)table.set_cell(6, 3, "2.25");
  EXPECT_FLOAT_EQ(numbers.At(table, 6, 3), 2.25f);
  (void)table.set_cell(7, 3, "x");
  EXPECT_FLOAT_EQ(numbers.At(table, 5, 3), 1.5f);  // a bad cell elsewhere stops only where it is read
  EXPECT_THROW((void)numbers.At(table, 7, 3), FatalError);
  platform::csv::CsvTable other;
  (void)other.set_cell(5, 3, "4");
  EXPECT_FLOAT_EQ(numbers.At(other, 5, 3), 4.0f);  // another table is read afresh
}

}  // namespace
}  // namespace calc
