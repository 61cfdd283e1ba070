#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "calc/energy/zone_result_writes.h"
#include "calc/model/fixed_cell.h"

namespace calc {
namespace {

// Gathered writes applied later end as the same cells written straight away, in a table whose rows lie
// in a decimal block and in one without: runs of writes on one row, rows coming back, a text amid the
// numbers, a column written twice, a number only a text holds and a cell beyond the block's room. Each
// column written also changes its stamp, so readers that keep numbers of a column see the new cells.
TEST(ZoneResultWrites, AppliedEndsAsWrittenStraightAway) {
  struct Cell {
    int row;
    int column;
    float x;
    int decimals;  // -1: the text "0"
  };
  const std::vector<Cell> cells = {
      {1, 16, 1.5f, 3},  {1, 17, -0.25f, 2}, {1, 16, 2.0f, 3}, {1, 18, 0.0f, -1}, {1, 19, 12.5f, 3},
      {2, 16, 3.0f, 3},  {2, 30, 1e9f, 3},   {2, 20, -0.0f, 3}, {1, 21, 7.125f, 3}, {3, 45, 4.0f, 3},
      {3, 16, 0.004f, 3}, {4, 41, 99.5f, 2},
  };
  for (const bool block : {false, true}) {
    platform::csv::CsvTable straight;
    platform::csv::CsvTable applied;
    for (platform::csv::CsvTable* t : {&straight, &applied}) {
      if (block) t->reserve_decimal_rows(1, 4, 42, ',');
      ASSERT_TRUE(t->set_cell(0, 0, "Hour"));
    }
    std::vector<std::uint64_t> before;
    for (int column = 0; column < 46; ++column) before.push_back(applied.column_stamp(column));
    ZoneResultWrites writes;
    for (const Cell& c : cells) {
      if (c.decimals < 0) {
        ASSERT_TRUE(straight.set_cell(c.row, c.column, "0"));
        writes.Text(c.row, c.column, "0");
      } else {
        SetFixedCell(straight, c.row, c.column, c.x, c.decimals, ',');
        writes.Fixed(c.row, c.column, c.x, c.decimals, ',');
      }
    }
    writes.ApplyTo(applied);
    EXPECT_TRUE(writes.empty());
    EXPECT_EQ(applied.save_text(), straight.save_text()) << block;
    for (const Cell& c : cells)
      EXPECT_NE(applied.column_stamp(c.column), before[static_cast<std::size_t>(c.column)]) << c.column;
  }
}

// The pass swaps a zone's gathered writes with those of the day before and empties a list by assigning
// a fresh one: a list moved from or emptied gathers and applies anew, past the room it first had.
TEST(ZoneResultWrites, GathersAgainAfterBeingMovedFrom) {
  ZoneResultWrites first;
  for (int row = 1; row <= 40; ++row)
    for (int column = 16; column < 42; ++column) first.Fixed(row, column, 0.5f * row + column, 3, ',');
  ZoneResultWrites moved(std::move(first));
  EXPECT_TRUE(first.empty());  // NOLINT(bugprone-use-after-move): what is looked at
  platform::csv::CsvTable straight;
  platform::csv::CsvTable applied;
  for (int row = 1; row <= 40; ++row)
    for (int column = 16; column < 42; ++column) {
      SetFixedCell(straight, row, column, 0.25f * row - column, 3, ',');
      first.Fixed(row, column, 0.25f * row - column, 3, ',');
    }
  first.ApplyTo(applied);
  EXPECT_EQ(applied.save_text(), straight.save_text());
  moved = ZoneResultWrites{};
  EXPECT_TRUE(moved.empty());
}

}  // namespace
}  // namespace calc
