// Rounding parts of a whole: a table whose rows and columns each make a written total.
#include "main/certificate/shares.h"

#include <gtest/gtest.h>

namespace certificate {
namespace {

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

TEST(SharesMakingTotal, MakeTheTotalsShareOrEachRoundsAlone) {
  // 25, 6, 5 and 4 of 43.2: one by one 57.9 + 13.9 + 11.6 + 9.3 = 92.7, the total's share 92.6.
  EXPECT_EQ(SharesMakingTotal({25, 6, 5, 4}, 40, 43.2f), (std::vector<long>{579, 139, 116, 92}));
  // Values that do not make the total are rounded each on its own.
  EXPECT_EQ(SharesMakingTotal({25, 6}, 40, 43.2f), (std::vector<long>{579, 139}));
  EXPECT_EQ(SharesMakingTotal({1, 2}, 3, 0), (std::vector<long>{0, 0}));
}

}  // namespace
}  // namespace certificate
