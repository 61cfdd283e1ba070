// The coverage pairs of the storage tanks following the sources of the systems.
#include "main/pages/zone/zone_tank_coverage.h"
#include "main/pages/zone/zone_tank_shares.h"

#include <gtest/gtest.h>

#include <array>

#include <string>
#include <vector>

#include "platform/forms/form.h"
#include "platform/forms/grid.h"
#include "testsupport/headless_host.h"

namespace pages::zone {
namespace {

// Holds a bare grid that the cases fill through Sources and Pairs and read back through Row as one
// string. The form is declared before the grid because the grid is constructed on it.
class TankCoverageTest : public testsupport::HeadlessTest {
 protected:
  TankCoverageTest() {
    // The size takes in tank row 18 and column 19, the flag column behind the nine pairs.
    grid.setRows(20);
    grid.setCols(30);
  }
  // Sources by system row (5..13) and the pairs of every tank row, names with shares.
  void Sources(const std::vector<std::pair<int, std::string>>& sources) {
    // Blanking all nine source rows first keeps one case's sources out of the next.
    for (int r = 5; r <= 13; ++r) grid.setTextMatrix(r, 1, "");
    for (const auto& [row, name] : sources) grid.setTextMatrix(row, 1, name);
  }
  void Pairs(const std::vector<std::string>& names) {
    for (int r = 14; r <= 18; ++r)
      for (std::size_t k = 0; k < names.size(); ++k) {
        grid.setTextMatrix(r, static_cast<int>(2 * k + 1), names[k]);
        // Shares of 10, 20, 30 and so on tell the pairs apart, and the blanks around them show
        // whether a pair was moved: moving trims the text, staying put does not.
        grid.setTextMatrix(r, static_cast<int>(2 * k + 2), " " + std::to_string(10 * (k + 1)) + " ");
      }
  }
  // "name:share" of the pairs of tank row r, up to the last named one.
  std::string Row(int r) {
    std::string s;
    // A pair is skipped only when both cells are empty, so a share without a name still appears,
    // as in ":30 ".
    for (int k = 1; k <= 9; ++k)
      if (!grid.textMatrix(r, 2 * k - 1).empty() || !grid.textMatrix(r, 2 * k).empty())
        s += grid.textMatrix(r, 2 * k - 1) + ":" + grid.textMatrix(r, 2 * k) + " ";
    return s;
  }
  vbf::Form form{rt, "frmTest"};
  vbf::Grid grid{form, "grdTZB"};
};

TEST_F(TankCoverageTest, RemovingAPairClosesUpEveryTankRowAndKeepsTheFlag) {
  // Pair A lies before the removed one and keeps its blanks; C and D move up and come out trimmed.
  Pairs({"A", "B", "C", "D"});
  grid.setTextMatrix(16, 19, "1");
  RemoveCoveragePair(grid, 2);
  for (int r = 14; r <= 18; ++r) EXPECT_EQ(Row(r), "A: 10  C:30 D:40 ") << r;
  EXPECT_EQ(grid.textMatrix(16, 19), "1");
  // Pair 9 has no later pair to move up, so the removal only empties columns 17 and 18.
  Pairs({"1", "2", "3", "4", "5", "6", "7", "8", "9"});
  RemoveCoveragePair(grid, 9);
  EXPECT_EQ(grid.textMatrix(18, 17) + grid.textMatrix(18, 18), "");
}

TEST_F(TankCoverageTest, PairsFollowTheSourcesOfTheSystemsInUse) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, std::string>> sources;
    std::vector<std::string> pairs;
    int systems;
    CoverageSync mode;
    const char* name;
    const char* row;  // tank row 14 afterwards
  };
  // Rows 5, 8 and 11 are the first source rows of systems 1, 2 and 3. With one system only rows 5
  // to 7 count, so B in row 8 and C in row 11 lose their pairs while A keeps its share of 10.
  const Case cases[] = {
      {"the same name in other case and blanks adds nothing", {{5, "Kotel"}}, {"Kotel"}, 1, CoverageSync::AddSource,
       "  KOTEL ", "Kotel: 10  "},
      {"Czech letters in other case are the same source", {{5, "Čerpadlo č. 1"}}, {"Čerpadlo č. 1"}, 1,
       CoverageSync::AddSource, "ČERPADLO Č. 1", "Čerpadlo č. 1: 10  "},
      {"a new source gets share 0 at the end", {{5, "Kotel"}, {6, "TČ"}}, {"Kotel"}, 1, CoverageSync::AddSource, "TČ",
       "Kotel: 10  TČ:0 "},
      {"a tenth source finds no pair",
       {{5, "1"}, {6, "2"}, {7, "3"}, {8, "4"}, {9, "5"}, {10, "6"}, {11, "7"}, {12, "8"}, {13, "9"}},
       {"1", "2", "3", "4", "5", "6", "7", "8", "9"}, 3, CoverageSync::AddSource, "X",
       "1: 10  2: 20  3: 30  4: 40  5: 50  6: 60  7: 70  8: 80  9: 90  "},
      {"one system left: sources of systems 2 and 3 leave", {{5, "A"}, {8, "B"}, {11, "C"}}, {"A", "B", "C"}, 1,
       CoverageSync::SystemsChanged, "", "A: 10  "},
      {"three systems again: their sources come back at the end", {{5, "A"}, {8, "B"}, {11, "C"}}, {"A"}, 3,
       CoverageSync::SystemsChanged, "", "A: 10  B:0 C:0 "},
      {"a source of two systems keeps its pair", {{5, "A"}, {8, "A"}}, {"A"}, 2, CoverageSync::SourceRemoved, "",
       "A: 10  "},
      {"no source left: no pair", {}, {"A", "B"}, 3, CoverageSync::SourceRemoved, "", ""},
  };
  for (const Case& c : cases) {
    // Pairs writes only as many pairs as it is given, so the leftovers of a longer earlier case
    // must go first.
    for (int r = 14; r <= 18; ++r)
      for (int col = 1; col <= 18; ++col) grid.setTextMatrix(r, col, "");
    Sources(c.sources);
    Pairs(c.pairs);
    SyncTankSources(grid, c.systems, c.mode, c.name);
    EXPECT_EQ(Row(14), c.row) << c.what;
    // The last tank row must match the first, which shows that the change was carried through to
    // the end of the tank rows.
    EXPECT_EQ(Row(18), Row(14)) << c.what;
  }
}

// A tank row that does not add up to 100 is rewritten in proportion, or with the demand's shares when
// it holds none; the last named pair takes what the rounded others leave.
TEST_F(TankCoverageTest, TankSharesAreMadeWholeInProportionOrByTheDemand) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> pairs;  // tank 1's pairs: name, share
    // Left at zeros where the row has shares of its own, because defaults count only when the sum
    // is not above zero.
    std::array<float, 9> defaults;
    TankShareState state;
    const char* row;
  };
  // 50 + 49.9995 misses 100 by 0.0005 and stays as typed; 49.99 misses by 0.01 and is rewritten.
  // Three shares of 30 scale to 33.33 each: two round to 33.3 and the last takes 33.4. With the
  // unnamed 30 the sum is 50, so A becomes 10 * 100 / 50 = 20 and B, the last named, takes the
  // remaining 80.
  const Case cases[] = {
      {"within a thousandth of 100", {{"A", "50"}, {"B", "49.9995"}}, {}, TankShareState::Balanced, "A:50 B:49.9995 "},
      {"a hundredth short", {{"A", "50"}, {"B", "49.99"}}, {}, TankShareState::Rewritten, "A:50.0 B:50.0 "},
      {"three equal thirds", {{"A", "30"}, {"B", "30"}, {"C", "30"}}, {}, TankShareState::Rewritten,
       "A:33.3 B:33.3 C:33.4 "},
      {"a single pair", {{"A", "40"}}, {}, TankShareState::Rewritten, "A:100.0 "},
      {"all zero: the demand's shares", {{"A", "0"}, {"B", "0"}}, {80, 20}, TankShareState::Rewritten,
       "A:80.0 B:20.0 "},
      {"an unnamed share counts in the sum, pairs after the last name stay",
       {{"A", "10"}, {"B", "10"}, {"", "30"}}, {}, TankShareState::Rewritten, "A:20.0 B:80.0 :30 "},
      {"no source named", {{"", "30"}}, {}, TankShareState::NoSource, ":30 "},
  };
  for (const Case& c : cases) {
    for (int col = 1; col <= 19; ++col) grid.setTextMatrix(14, col, "");
    for (std::size_t k = 0; k < c.pairs.size(); ++k) {
      grid.setTextMatrix(14, static_cast<int>(2 * k + 1), c.pairs[k].first);
      grid.setTextMatrix(14, static_cast<int>(2 * k + 2), c.pairs[k].second);
    }
    EXPECT_EQ(BalanceTankShares(grid, 1, c.defaults, '.'), c.state) << c.what;
    EXPECT_EQ(Row(14), c.row) << c.what;
  }
}

// The demand's shares of tank 1's named pairs: each source weighted by its system's share, hot water
// given by temperature by its part of the rise from where the system's previous source stopped.
TEST_F(TankCoverageTest, DefaultSharesFollowTheSystemsAndTheirSources) {
  struct Cell {
    int row, col;
    const char* text;
  };
  struct Case {
    const char* what;
    CoverageDemand demand;
    std::vector<Cell> cells;  // source rows 5..13 and the pair names of row 14
    // Only the first two pairs are compared, as no case names more.
    std::array<float, 2> shares;
  };
  // Column 2 is a share in percent, but for hot water by temperature it is the mode, and 1 makes
  // column 4 the temperature reached. From 10 to 35 source A covers 25 of 45 degrees, and B the
  // other 20 up to 55. With hot and cold both at 10 the rise falls back to 45, and A's 9 degrees
  // give 20 percent.
  const Case cases[] = {
      {"two systems at 80 and 20", {1, {80, 20, 0}},
       {{5, 1, "A"}, {5, 2, "100"}, {8, 1, "B"}, {8, 2, "100"}, {14, 1, "A"}, {14, 3, "B"}}, {80, 20}},
      {"one system counts whole whatever its share field", {0, {30, 70, 0}},
       {{5, 1, "A"}, {5, 2, "100"}, {8, 1, "B"}, {8, 2, "100"}, {14, 1, "A"}, {14, 3, "B"}}, {100, 0}},
      {"the third system's rows are ignored with two systems", {1, {50, 50, 0}},
       {{5, 1, "A"}, {5, 2, "100"}, {11, 1, "A"}, {11, 2, "100"}, {14, 1, "A"}}, {50, 0}},
      {"a negative share counts as 0", {0},
       {{5, 1, "A"}, {5, 2, "-100"}, {6, 1, "B"}, {6, 2, "100"}, {14, 1, "A"}, {14, 3, "B"}}, {0, 100}},
      {"no systems chosen", {-1}, {{5, 1, "A"}, {5, 2, "100"}, {14, 1, "A"}}, {0, 0}},
      {"hot water by temperature ranges", {0, {100, 0, 0}, true, 10, 55},
       {{5, 1, "A"}, {5, 2, "1"}, {5, 4, "35"}, {6, 1, "B"}, {6, 2, "1"}, {6, 4, "55"}, {14, 1, "A"}, {14, 3, "B"}},
       {100.0f * 25 / 45, 100.0f * 20 / 45}},
      {"hot water not above cold water: a rise of 45 K", {0, {100, 0, 0}, true, 10, 10},
       {{5, 1, "A"}, {5, 2, "1"}, {5, 4, "19"}, {14, 1, "A"}}, {20, 0}},
  };
  for (const Case& c : cases) {
    for (int r = 5; r <= 14; ++r)
      for (int col = 1; col <= 19; ++col) grid.setTextMatrix(r, col, "");
    for (const Cell& cell : c.cells) grid.setTextMatrix(cell.row, cell.col, cell.text);
    const auto d = DefaultCoverageShares(grid, c.demand, '.');
    EXPECT_NEAR(d[0], c.shares[0], 1e-3) << c.what;
    EXPECT_NEAR(d[1], c.shares[1], 1e-3) << c.what;
  }
}

}  // namespace
}  // namespace pages::zone
