// The daily loop over a year of one zone with lighting of 10 Wh in every hour of the need pass and no
// other use: column 39 holds 10 Wh in every hour (Qfuel 87.6 kWh a year), columns 16 and 20 the text
// "0" in the evaluated block only, the captions in the block's caption row, and no whole-building file.
#include "calc/energy/daily_loop.h"

#include <gtest/gtest.h>

#include "calc/energy/daily_loop_test_fixture.h"
#include "calc/energy/lighting_delivered.h"
#include "common/records/record_file.h"

namespace calc {
namespace {

TEST(DailyLoop, AYearOfOneZoneByVariant) {
  for (int variant : {1, 2}) {
    testing::DeliveredEnergyFixture f;
    std::vector<common::records::ZoneRecord> records(1);
    records[0].set_u8("SpotrebiceJenZisky", 1);
    ASSERT_TRUE(common::records::write_records<common::records::ZoneRecordLayout>(f.Prefix() + "DT2", records));
    for (int n = 1; n <= 8760; ++n) f.Result(1, variant, n, kLightingColumn, 10.0f);
    DeliveredEnergyRoutines nothing_else;
    DeliveredEnergyCalculation(*f.rc, f.rc->hourly, variant, DailyLoopSettings{0, '.'}, nothing_else);
    EXPECT_EQ(f.Cell(1, variant, 0, kTotalColumn), kTotalCaption);
    for (int n : {1, 4000, 8760}) EXPECT_EQ(f.Cell(1, variant, n, kTotalColumn), "10.000") << n;
    EXPECT_NEAR(f.rc->Zones.At(1).Qfuel[0], 87.6, 0.01);
    EXPECT_EQ(f.Cell(1, variant, 8760, 16), variant == 1 ? "0" : "");
    EXPECT_EQ(f.Cell(1, variant, 8760, 20), variant == 1 ? "0" : "");
    EXPECT_EQ(f.rc->hourly.BuildingCsv.row_count(), 0);
  }
}

}  // namespace
}  // namespace calc
