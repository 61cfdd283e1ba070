// Tests of the memo of parsed hour rows: it must never hand out a number the table no longer holds.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>

#include "calc/run/fatal_error.h"
#include "calc/model/hour_numbers.h"
#include "calc/model/hourly_file_access.h"
#include "calc/model/input_value_gate.h"
#include "common/hourly_zone_columns.h"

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
  (void)table.set_cell(5, 40, "7");  // a column past those held widens the memo, the others kept
  EXPECT_FLOAT_EQ(numbers.At(table, 5, 40), 7.0f);
  EXPECT_FLOAT_EQ(numbers.At(table, 6, 3), 2.25f);
  platform::csv::CsvTable other;
  (void)other.set_cell(5, 3, "4");
  EXPECT_FLOAT_EQ(numbers.At(other, 5, 3), 4.0f);  // another table is read afresh
  // Numbers read before the table's first write are not kept past it, whichever column is read next.
  platform::csv::CsvTable fresh;
  EXPECT_FLOAT_EQ(numbers.At(fresh, 2, 0), 0.0f);
  EXPECT_FLOAT_EQ(numbers.At(fresh, 2, 1), 0.0f);
  (void)fresh.set_cell(2, 0, "3");
  EXPECT_FLOAT_EQ(numbers.At(fresh, 2, 1), 0.0f);
  EXPECT_FLOAT_EQ(numbers.At(fresh, 2, 0), 3.0f);
  (void)fresh.set_cell(9, 1, "5");
  EXPECT_FLOAT_EQ(numbers.At(fresh, 2, 0), 3.0f);
  EXPECT_FLOAT_EQ(numbers.At(fresh, 9, 1), 5.0f);
}

// The numbers the input check read stand for the cells: bit for bit what CellNumber reads from each
// of the texts a zone file may hold, and still following later writes.
const char* const kTexts[] = {"0,5", " 2 ", "\"3.25\"", "1e3", "-0", "12,345678901", "0.1", "-250", "16777217"};

// A zone file's text: its additional gains vary from hour to hour, column 16 is 100 in every hour.
std::string ZoneFileText() {
  std::string text;
  for (const std::string_view name : common::kHourlyZoneColumnNames) text += std::string(name) + ";";
  text += "\r\n";
  for (int row = 0; row < HourNumbers::kRows; ++row) {
    text += std::to_string(row + 1) + ";20;26";
    for (int column = 3; column <= common::kSolarCollectorsEntered; ++column) {
      if (column == common::kGainsAdditional)
        text += std::string(";") + kTexts[row % std::size(kTexts)];
      else if (column == common::kUnderpressureInflow)
        text += row % 2 ? ";" : "; ";  // optional: blank reads 0
      else
        text += column == 16 ? ";100" : ";0,25";
    }
    text += "\r\n";
  }
  return text;
}

void LoadZoneTableText(platform::csv::CsvTable& table) {
  table.set_delimiter(';');
  table.set_has_column_names(true);
  table.set_stamp_band_rows(kEvaluatedBlockStart);
  table.load_text(ZoneFileText());
}

TEST(HourNumbers, TakesOverTheNumbersOfTheInputCheckBitForBit) {
  platform::csv::CsvTable table;
  LoadZoneTableText(table);
  HourNumbers numbers;
  CheckZoneInputTable("Zona01.csv", table, &numbers);
  for (int row = 0; row < HourNumbers::kRows; row += 97)
    for (int column = 0; column <= common::kSolarCollectorsEntered; ++column)
      ASSERT_EQ(std::bit_cast<std::uint32_t>(numbers.At(table, row, column)),
                std::bit_cast<std::uint32_t>(CellNumber(table, row, column)))
          << row << " " << column;
  // A held row across columns of one number in every hour and columns that vary: as each cell reads.
  HourNumbers::RowView row_view;
  ASSERT_TRUE(numbers.HeldRow(table, 9, row_view));
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(row_view[common::kGainsAdditional - 2 + i], CellNumber(table, 9, common::kGainsAdditional - 2 + i)) << i;
  (void)table.set_cell(4, common::kGainsAdditional, "8,5");
  EXPECT_FLOAT_EQ(numbers.At(table, 4, common::kGainsAdditional), 8.5f);
  // A column that held one number in every hour and now differs in one of them.
  (void)table.set_cell(4, 16, "50");
  EXPECT_FLOAT_EQ(numbers.At(table, 4, 16), 50.0f);
  EXPECT_FLOAT_EQ(numbers.At(table, 5, 16), 100.0f);
  EXPECT_FLOAT_EQ(numbers.At(table, 4, common::kGainsAdditional), 8.5f);
  EXPECT_FLOAT_EQ(numbers.At(table, 5, 3), 0.25f);
  (void)table.set_cell(4, common::kSolarCollectorsEntered + 1, "3");  // no rule covers it: read when asked
  EXPECT_FLOAT_EQ(numbers.At(table, 4, common::kSolarCollectorsEntered + 1), 3.0f);
}

// Holders of the same rows share their numbers (a zone alike, the run beside): a write into one
// holder's table changes what that holder reads, never what the others read, whether the column held
// its numbers row by row or once for every hour.
TEST(HourNumbers, AWriteIntoOneHoldersTableLeavesTheOthersNumbers) {
  constexpr int kVarying = common::kGainsAdditional;
  constexpr int kSame = 16;
  platform::csv::CsvTable tables[3];
  HourNumbers numbers[3];
  for (auto& table : tables) LoadZoneTableText(table);
  CheckZoneInputTable("Zona01.csv", tables[0], &numbers[0]);
  const float varying = numbers[0].At(tables[0], 4, kVarying);
  numbers[1].AdoptHeld(tables[1], numbers[0].HeldCopy());
  numbers[2].AdoptHeld(tables[2], numbers[0].HeldCopy());
  (void)tables[0].set_cell(4, kVarying, "8,5");
  (void)tables[1].set_cell(4, kSame, "50");
  EXPECT_FLOAT_EQ(numbers[0].At(tables[0], 4, kVarying), 8.5f);
  EXPECT_FLOAT_EQ(numbers[0].At(tables[0], 4, kSame), 100.0f);
  EXPECT_FLOAT_EQ(numbers[1].At(tables[1], 4, kSame), 50.0f);
  EXPECT_FLOAT_EQ(numbers[1].At(tables[1], 4, kVarying), varying);
  HourNumbers::RowView row;
  ASSERT_TRUE(numbers[2].HeldRow(tables[2], 4, row));
  EXPECT_FLOAT_EQ(row[kVarying], varying);
  EXPECT_FLOAT_EQ(row[kSame], 100.0f);
  for (int n = 0; n < 3; ++n)
    for (int r = 0; r < HourNumbers::kRows; r += 101)
      for (const int column : {kVarying, kSame})
        ASSERT_EQ(numbers[n].At(tables[n], r, column), CellNumber(tables[n], r, column)) << n << " " << r;
}

// Columns that differ by the hour, given their rows' room one after another as they are first read
// (the rows' room grows ahead of them): each reads its own numbers, the columns held before keep theirs,
// and a holder sharing the numbers from before keeps what it had.
TEST(HourNumbers, ColumnsGivenRoomOneAfterAnotherKeepEveryNumber) {
  constexpr int kFirst = common::kSolarCollectorsEntered + 1;
  constexpr int kAdded = 40;
  platform::csv::CsvTable table, beside;
  LoadZoneTableText(table);
  LoadZoneTableText(beside);
  HourNumbers numbers, shared;
  CheckZoneInputTable("Zona01.csv", table, &numbers);
  shared.AdoptHeld(beside, numbers.HeldCopy());
  const auto text = [](int row, int column) { return std::to_string(row % 7 + column) + ",5"; };
  for (int row = 0; row < HourNumbers::kRows; ++row)
    for (int column = kFirst; column < kFirst + kAdded; ++column) (void)table.set_cell(row, column, text(row, column));
  for (int column = kFirst; column < kFirst + kAdded; ++column) ASSERT_FLOAT_EQ(numbers.At(table, 3, column), 3.5f + column);
  EXPECT_TRUE(numbers.HoldEveryCell(table));
  for (int row = 0; row < HourNumbers::kRows; row += 37)
    for (int column = common::kGainsAdditional; column < kFirst + kAdded; ++column)
      ASSERT_EQ(numbers.At(table, row, column), CellNumber(table, row, column)) << row << " " << column;
  HourNumbers::RowView view;
  ASSERT_TRUE(numbers.HeldRow(table, 11, view));
  EXPECT_FLOAT_EQ(view[kFirst + kAdded - 1], 4.5f + kFirst + kAdded - 1);
  for (int row = 0; row < HourNumbers::kRows; row += 101)
    ASSERT_EQ(shared.At(beside, row, common::kGainsAdditional), CellNumber(beside, row, common::kGainsAdditional));
}

}  // namespace
}  // namespace calc
