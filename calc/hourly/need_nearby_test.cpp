// Tests of the need-nearby searches on a zone's hourly file.
#include <gtest/gtest.h>

#include <set>

#include "calc/run/fatal_error.h"
#include "calc/hourly/need_nearby.h"

namespace calc {
namespace {

class NeedNearbyTest : public ::testing::Test {
 protected:
  HourlyFiles files;
  NeedNearbyTest() {
    files.ZoneCsv[0] = std::make_unique<platform::csv::CsvTable>();
    files.ZoneCsv[0]->set_has_column_names(true);
  }
  void HeatingAt(int n) { (void)files.ZoneCsv[0]->set_cell(kReferenceBlockStart + n, 11, "100"); }
  void HotWaterAt(int n) { (void)files.ZoneCsv[0]->set_cell(n - 1, 9, "0,01"); }
};

TEST_F(NeedNearbyTest, DistanceBetweenTheNearestNeedsBeforeAndAfter) {
  // Day 10, hour 12 is hour 228.
  EXPECT_FALSE(HeatingNeedNearby(files, 2, 1, 10, 12));  // nothing: 48 apart
  HeatingAt(218);                                          // 10 before, none after: 34
  EXPECT_FALSE(HeatingNeedNearby(files, 2, 1, 10, 12));
  HeatingAt(243);                                          // 15 after: 25
  EXPECT_FALSE(HeatingNeedNearby(files, 2, 1, 10, 12));
  HeatingAt(242);                                          // 14 after: 24
  EXPECT_TRUE(HeatingNeedNearby(files, 2, 1, 10, 12));
  EXPECT_FALSE(HeatingNeedNearby(files, 1, 1, 10, 12));  // another variant's block is empty
  EXPECT_FALSE(CoolingNeedNearby(files, 2, 1, 10, 12));
}

TEST_F(NeedNearbyTest, SearchesWrapAroundTheYear) {
  HeatingAt(8750);  // 12 hours before day 1, hour 2 (hour 2 - 12 + 8760)
  HeatingAt(12);
  EXPECT_TRUE(HeatingNeedNearby(files, 2, 1, 1, 2));      // 12 + 10 apart
  EXPECT_TRUE(HeatingNeedNearby(files, 2, 1, 365, 24));   // hour 8760 is hour 1
  EXPECT_TRUE(HeatingNeedNearby(files, 2, 1, 0, 24));
  HotWaterAt(8759);
  EXPECT_TRUE(HotWaterUseNearby(files, 1, 365, 23));      // at the hour itself
  EXPECT_FALSE(HotWaterUseNearby(files, 1, 100, 1));
}


// The rule written out by distances: the nearest need at or before the hour and the nearest at or after
// it, each at most 24 hours away across the turn of the year, lie less than 25 hours apart.
bool NearbyByDistances(const std::set<int>& needs, int n) {
  auto need = [&](int m) { return needs.count(m < 1 ? m + 8760 : m > 8760 ? m - 8760 : m) > 0; };
  int back = -1, ahead = -1;
  for (int k = 0; k <= 24 && back < 0; ++k)
    if (need(n - k)) back = k;
  for (int k = 0; k <= 24 && ahead < 0; ++k)
    if (need(n + k)) ahead = k;
  return back >= 0 && ahead >= 0 && back + ahead < 25;
}

TEST_F(NeedNearbyTest, EveryHourOfTheYearFollowsTheRuleAndFollowsChanges) {
  std::set<int> needs = {1, 3, 30, 54, 55, 100, 8740, 8759};
  for (int n = 200; n < 8700; n += 29 + n % 17) needs.insert(n);
  for (int n : needs) HeatingAt(n);
  auto expect_every_hour = [&] {
    for (int day = 1; day <= 365; ++day)
      for (int hour = 1; hour <= 24; ++hour) {
        const int n = 24 * (day - 1) + hour;
        ASSERT_EQ(HeatingNeedNearby(files, 2, 1, day, hour), NearbyByDistances(needs, n == 8760 ? 1 : n))
            << "day " << day << ", hour " << hour;
      }
  };
  expect_every_hour();
  HeatingAt(77);  // a need written after the answers were read must count at once
  needs.insert(77);
  expect_every_hour();
}

TEST_F(NeedNearbyTest, ACellThatIsNoNumberStopsTheRunOnlyWhereTheSearchMeetsIt) {
  (void)files.ZoneCsv[0]->set_cell(kReferenceBlockStart + 300, 11, "abc");
  HeatingAt(290);
  EXPECT_FALSE(HeatingNeedNearby(files, 2, 1, 10, 12));  // hours 204..252 only
  EXPECT_THROW((void)HeatingNeedNearby(files, 2, 1, 13, 12), FatalError);  // hour 300 itself
  EXPECT_TRUE(HeatingNeedNearby(files, 2, 1, 13, 2));  // hour 290 is found before the search reaches 300
}

}  // namespace
}  // namespace calc
