#include "common/rounded_parts.h"

#include <gtest/gtest.h>

#include <vector>

namespace common {
namespace {

TEST(PartsMakingTotalTest, PartsAsWrittenMakeTheTotalAsWritten) {
  struct Case {
    std::vector<float> parts;
    float total;
    int decimals;
    std::vector<float> expected;
  };
  const Case cases[] = {
      // Two halves of the last place: rounded on their own they would make one unit too many.
      {{193.095f, 91.125f, 36.0f}, 320.22f, 2, {193.10f, 91.12f, 36.0f}},
      // Monthly shares of a year: 100,1 % on their own, 100,0 % as one set (the larger remainders go up).
      {{33.36f, 33.36f, 33.28f}, 100.0f, 1, {33.4f, 33.3f, 33.3f}},
      // A part on a half of the last place as its seven digits read, although its single lies a hair
      // below, keeps the rounding it has on its own when nothing has to move: a neighbour whose binary
      // remainder is larger but below the half does not take its unit.
      {{1234.565f, 0.004995f}, 1234.57f, 2, {1234.57f, 0.0f}},
      // A total of 10^7 units and more is written in seven digits, further from the parts than the units
      // the parts can give: the small part keeps its own figure.
      {{12345678.0f, 1.0f}, 12345679.0f, 2, {12345678.0f, 1.0f}},
      // Parts that do not make the total stay as they are.
      {{1.04f, 2.04f}, 5.0f, 1, {1.04f, 2.04f}},
  };
  for (const Case& c : cases) {
    const std::vector<float> shown = PartsMakingTotal(c.parts, c.total, c.decimals);
    ASSERT_EQ(shown.size(), c.expected.size());
    for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_FLOAT_EQ(shown[i], c.expected[i]) << c.total << " " << i;
  }
}

TEST(RoundToTargetTest, MissingUnitsGoToTheLargestRemaindersAndASurplusLeavesTheSmallest) {
  EXPECT_EQ(RoundToTarget({1.2, 2.7, 3.5}, 8), (std::vector<long>{1, 3, 4}));
  EXPECT_EQ(RoundToTarget({1.2, 2.7, 3.5}, 5), (std::vector<long>{0, 2, 3}));
}

TEST(RoundTableToTotals, RowsAndColumnsMakeTheirTotalsOrNothingIsReturned) {
  // Each cell rounded on its own makes rows of 1231 and 134 and a first column of 864.
  const std::vector<std::vector<double>> exact = {{835.92, 394.54}, {17.88, 0.96}, {9.65, 1.52}};
  const auto cells = RoundTableToTotals(exact, {1230, 19, 11}, {863, 397});
  ASSERT_TRUE(cells.has_value());
  EXPECT_EQ(*cells, (std::vector<std::vector<long>>{{836, 394}, {18, 1}, {9, 2}}));

  // Negative cells and whole cells: a whole cell never moves.
  const auto signed_cells = RoundTableToTotals({{-462.77, 12.0}, {10.5, 0.5}}, {-451, 11}, {-452, 12});
  ASSERT_TRUE(signed_cells.has_value());
  EXPECT_EQ(*signed_cells, (std::vector<std::vector<long>>{{-463, 12}, {11, 0}}));

  // Totals that the cells cannot make by moving each at most one unit.
  EXPECT_FALSE(RoundTableToTotals({{1.5, 2.5}}, {6}, {2, 4}).has_value());
  EXPECT_FALSE(RoundTableToTotals({{1.5, 2.5}}, {4}, {1, 2}).has_value());
  EXPECT_FALSE(RoundTableToTotals({{1.0, 2.0}}, {3}, {2, 1}).has_value());
}

TEST(RoundListedTwice, ColumnsTakeTheRowsSumsWhereBothTotalsCannotBeMade) {
  // Two carriers under shares of 83,3 and 16,7 % and four purposes under 66,7, 16,7, 10,0 and 6,6 %:
  // the first row cannot make 83,3 from 66,7 and 16,7, so the columns become what the rows make.
  const std::vector<std::vector<double>> exact = {{666.67, 166.67, 0, 0}, {0, 0, 100, 66.67}};
  std::vector<long> columns = {667, 167, 100, 66};
  const auto cells = RoundListedTwice(exact, {833, 167}, {666.67, 166.67, 100, 66.67}, columns);
  ASSERT_TRUE(cells.has_value());
  EXPECT_EQ(*cells, (std::vector<std::vector<long>>{{667, 166, 0, 0}, {0, 0, 100, 67}}));
  EXPECT_EQ(columns, (std::vector<long>{667, 166, 100, 67}));

  // Rows that do not hold the whole of a column (a carrier without a row) leave its figure alone.
  std::vector<long> partial = {667, 167, 100, 66};
  EXPECT_FALSE(RoundListedTwice(exact, {833, 167}, {666.67, 266.67, 100, 66.67}, partial).has_value());
  EXPECT_EQ(partial, (std::vector<long>{667, 167, 100, 66}));

  // Tables that both totals can round keep the columns as given.
  std::vector<long> kept = {863, 397};
  ASSERT_TRUE(RoundListedTwice({{835.92, 394.54}, {17.88, 0.96}, {9.65, 1.52}}, {1230, 19, 11},
                               {863.45, 397.02}, kept).has_value());
  EXPECT_EQ(kept, (std::vector<long>{863, 397}));
}

}  // namespace
}  // namespace common
