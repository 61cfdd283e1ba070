// Tests of the need-nearby searches on a zone's hourly file.
#include <gtest/gtest.h>

#include "calc/frame/need_nearby.h"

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

}  // namespace
}  // namespace calc
