#include "main/hourly/direct_production.h"

#include <gtest/gtest.h>

#include <vector>

#include "main/hourly/zone_hourly_test_support.h"

namespace main_hourly {
namespace {

using namespace main_hourly::test;

class DirectProductionTest : public HourlyTaskTest {
 protected:
  void SetUp() override { builder.write(); }
};

TEST_F(DirectProductionTest, ColumnUnderItsHeaderAndEveryOtherCellKept) {
  HourlyZoneTask page = task();
  page.create_missing_file = true;
  std::vector<float> pv(8760, 0.0f), collectors(8760, 0.0f);
  pv[0] = 12.5f;
  pv[8759] = 3;
  collectors[4000] = 250;
  WriteDirectProductionColumn(page, 1, 67, std::span<const float, 8760>(pv.data(), 8760));
  {
    auto t = table();
    (void)t.set_column_name(68, "older name");
    ASSERT_TRUE(SaveHourlyTable(t, hourly()));
  }
  WriteDirectProductionColumn(page, 1, 68, std::span<const float, 8760>(collectors.data(), 8760));
  const auto t = table();
  EXPECT_EQ(at(t, 1, 67), "12,5");
  EXPECT_EQ(at(t, 8760, 67), "3");
  EXPECT_EQ(at(t, 2, 67), "0");
  EXPECT_EQ(at(t, 4001, 68), "250");
  EXPECT_EQ(t.column_name(68), "Solar collectors: Directly entered production [Wh]");
  EXPECT_EQ(at(t, 1, 1), "");
}

}  // namespace
}  // namespace main_hourly
