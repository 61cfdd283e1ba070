// The annual means a variant forms at its end: the cogeneration means of the building that the results
// file reports, and the means of a source that never ran.
#include <gtest/gtest.h>

#include "calc/run/recording_progress_view.h"
#include "calc/hourly/variant_sequence.h"

namespace calc {
namespace {

class VariantMeansTest : public ::testing::Test {
 protected:
  UiThread ui;
  RecordingProgressView view;
  RunContext rc{[] {
                  CommandLine line;
                  line.ZoneCount = 1;
                  return line;
                }(),
                ui, view};
};

// Two units, 50 % thermal / 80 % total and 40 % / 90 %: heat 500 + 400 kWh, fuel 1000 + 1000 kWh by
// the thermal efficiency and 625 + 444.4 kWh by the total one; fuel factors 1.1 / 0.22 and 1.3 / 0.3.
TEST_F(VariantMeansTest, CogenerationMeansOfTheBuilding) {
  BuildingHourPools& p = rc.carriers.pools;
  p.ChpHeatTotal = 900;
  p.ChpFuelByThermalEff = 2000;
  p.ChpFuelByTotalEff = 625.0f + 400.0f / 0.9f;
  p.ChpFuelTotal = 2000;
  p.ChpFuelNpeTotal = 1100 + 1300;
  p.ChpFuelCo2Total = 220 + 300;
  SetBuildingChpMeans(rc);
  const ChpResultFigures& f = rc.carriers.chpResults;
  EXPECT_NEAR(f.HeatShare, 45.0f, 1e-4f);
  EXPECT_NEAR(f.TotalEfficiency, 100.0f * 900.0f / (625.0f + 400.0f / 0.9f), 1e-4f);
  EXPECT_NEAR(f.ElectricEfficiency, f.TotalEfficiency - 45.0f, 1e-4f);
  EXPECT_NEAR(f.PrimaryFactorOwnUse, 1.2f, 1e-6f);
  EXPECT_NEAR(f.CO2FactorOwnUse, 0.26f, 1e-6f);
}

TEST_F(VariantMeansTest, NoCogenerationLeavesTheMeansAtZero) {
  rc.carriers.pools.ChpFuelTotal = 100;  // fuel without factors: nothing to weigh
  SetBuildingChpMeans(rc);
  const ChpResultFigures& f = rc.carriers.chpResults;
  EXPECT_EQ(f.HeatShare, 0.0f);
  EXPECT_EQ(f.TotalEfficiency, 0.0f);
  EXPECT_EQ(f.ElectricEfficiency, 0.0f);
  EXPECT_EQ(f.PrimaryFactorOwnUse, 0.0f);
  EXPECT_EQ(f.CO2FactorOwnUse, 0.0f);
}

}  // namespace
}  // namespace calc
