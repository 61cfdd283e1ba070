#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "calc/model/fixed_cell.h"
#include "calc/model/hourly_file_access.h"
#include "calc/model/protocol_texts.h"

namespace calc {
namespace {

// A number written as a decimal must give the bytes FixedText gives and read back as that text reads:
// the edges of the quick rounding, signed zeros, values beyond the decimal form (exponent notation, too
// many digits, four decimals, not finite) and a sweep over the range the results hold.
TEST(FixedCell, WritesTheTextFixedTextGives) {
  const float special[] = {0.0f, -0.0f, 0.5f, 0.0005f, 0.0015f, -0.0004f, 99.9995f, 16777.216f, 16777.217f,
                           268435.45f, 268435.47f, 999999.94f, 9999999.0f, 1e7f, 3e38f,
                           std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()};
  int differences = 0;
  auto check = [&](float v, int decimals, char separator) {
    platform::csv::CsvTable table;
    SetFixedCell(table, 0, 1, v, decimals, separator);
    const std::string expected = FixedText(v, decimals, separator);
    platform::csv::CsvTable loaded;
    loaded.load_text(";" + expected + "\r\n");
    const bool same_text = table.cell(0, 1) == expected && table.save_text() == ";" + expected + "\r\n";
    bool same_value = true;
    try {
      same_value = std::bit_cast<std::uint32_t>(CellNumber(table, 0, 1)) ==
                   std::bit_cast<std::uint32_t>(CellNumber(loaded, 0, 1));
    } catch (const std::exception&) {  // "inf", "nan": no number either way
    }
    if ((!same_text || !same_value) && ++differences < 10)
      ADD_FAILURE() << v << " with " << decimals << " decimals: " << table.cell(0, 1) << " against " << expected;
  };
  for (const float x : special)
    for (int decimals = 0; decimals <= 4; ++decimals)
      for (const float v : {x, -x}) check(v, decimals, ',');
  for (std::uint32_t bits = std::bit_cast<std::uint32_t>(1e-6f); bits < std::bit_cast<std::uint32_t>(2e7f);
       bits += 40009) {
    const float x = std::bit_cast<float>(bits);
    for (int decimals : {2, 3})
      for (const float v : {x, -x}) check(v, decimals, '.');
  }
  EXPECT_EQ(differences, 0);
}

// A line gathered and written in one go ends as the same cells written one by one: in a row of a
// decimal block and in a row of its own, with a number only a text holds amid the others, a column
// written twice, more cells than the line gathers at once, and a cell beyond the block's room.
TEST(FixedCell, LineInOneGoEndsAsCellByCell) {
  const auto write = [](platform::csv::CsvTable& table, bool in_one_go) {
    const auto cells = [&](auto&& fixed, auto&& whole, auto&& empty) {
      whole(0, 17u);
      fixed(1, -2.5f, 2);
      empty(2);
      for (int column = 5; column < 45; ++column) fixed(column, 0.125f * static_cast<float>(column), 3);
      fixed(3, 12.0f, 3);
      fixed(3, 1e7f, 3);  // beyond the decimal form: its text, after the number gathered for the column
      fixed(4, 5e8f, 3);
    };
    if (in_one_go) {
      FixedCellLine line(table, 1);
      cells([&](int c, float x, int d) { line.Fixed(c, x, d, ','); }, [&](int c, std::uint32_t n) { line.Whole(c, n); },
            [&](int c) { line.Empty(c); });
    } else {
      cells([&](int c, float x, int d) { SetFixedCell(table, 1, c, x, d, ','); },
            [&](int c, std::uint32_t n) { SetWholeCell(table, 1, c, n); },
            [&](int c) { ASSERT_TRUE(table.set_cell(1, c, "")); });
    }
  };
  platform::csv::CsvTable expected;
  write(expected, false);
  for (const int room : {0, 42, 64}) {
    platform::csv::CsvTable table;
    if (room > 0) table.reserve_decimal_rows(1, 2, room, ',');
    write(table, true);
    EXPECT_EQ(table.save_text(), expected.save_text()) << room;
  }
}

// A line of more cells than it notes at once, put into its block's room: every cell arrives, and the
// stamp of every column written changes (a reader that keeps a column's numbers sees the new ones).
TEST(FixedCell, LongLineInRoomReachesEveryColumn) {
  constexpr int kCells = 150;
  platform::csv::CsvTable table;
  table.reserve_decimal_rows(0, 2, kCells, '.');
  std::vector<std::uint64_t> before;
  for (int column = 0; column < kCells; ++column) before.push_back(table.column_stamp(column));
  {
    FixedCellLine line(table, 1);
    for (int column = 0; column < kCells; ++column) line.Fixed(column, 0.5f * static_cast<float>(column), 2, '.');
  }
  for (int column = 0; column < kCells; ++column) {
    EXPECT_EQ(table.cell(1, column), FixedText(0.5f * static_cast<float>(column), 2, '.')) << column;
    EXPECT_NE(table.column_stamp(column), before[static_cast<std::size_t>(column)]) << column;
  }
}

}  // namespace
}  // namespace calc
