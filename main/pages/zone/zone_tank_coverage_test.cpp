// The coverage pairs of the storage tanks following the sources of the systems.
#include "main/pages/zone/zone_tank_coverage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/form.h"
#include "platform/forms/grid.h"
#include "testsupport/headless_host.h"

namespace pages::zone {
namespace {

class TankCoverageTest : public testsupport::HeadlessTest {
 protected:
  TankCoverageTest() {
    grid.setRows(20);
    grid.setCols(30);
  }
  // Sources by system row (5..13) and the pairs of every tank row, names with shares.
  void Sources(const std::vector<std::pair<int, std::string>>& sources) {
    for (int r = 5; r <= 13; ++r) grid.setTextMatrix(r, 1, "");
    for (const auto& [row, name] : sources) grid.setTextMatrix(row, 1, name);
  }
  void Pairs(const std::vector<std::string>& names) {
    for (int r = 14; r <= 18; ++r)
      for (std::size_t k = 0; k < names.size(); ++k) {
        grid.setTextMatrix(r, static_cast<int>(2 * k + 1), names[k]);
        grid.setTextMatrix(r, static_cast<int>(2 * k + 2), " " + std::to_string(10 * (k + 1)) + " ");
      }
  }
  // "name:share" of the pairs of tank row r, up to the last named one.
  std::string Row(int r) {
    std::string s;
    for (int k = 1; k <= 9; ++k)
      if (!grid.textMatrix(r, 2 * k - 1).empty() || !grid.textMatrix(r, 2 * k).empty())
        s += grid.textMatrix(r, 2 * k - 1) + ":" + grid.textMatrix(r, 2 * k) + " ";
    return s;
  }
  vbf::Form form{rt, "frmTest"};
  vbf::Grid grid{form, "grdTZB"};
};

TEST_F(TankCoverageTest, RemovingAPairClosesUpEveryTankRowAndKeepsTheFlag) {
  Pairs({"A", "B", "C", "D"});
  grid.setTextMatrix(16, 19, "1");
  RemoveCoveragePair(grid, 2);
  for (int r = 14; r <= 18; ++r) EXPECT_EQ(Row(r), "A: 10  C:30 D:40 ") << r;
  EXPECT_EQ(grid.textMatrix(16, 19), "1");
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
    for (int r = 14; r <= 18; ++r)
      for (int col = 1; col <= 18; ++col) grid.setTextMatrix(r, col, "");
    Sources(c.sources);
    Pairs(c.pairs);
    SyncTankSources(grid, c.systems, c.mode, c.name);
    EXPECT_EQ(Row(14), c.row) << c.what;
    EXPECT_EQ(Row(18), Row(14)) << c.what;
  }
}

}  // namespace
}  // namespace pages::zone
