// Panel temperature, efficiency and inverter models against hand-computed values.
#include "common/solar/pv_production.h"

#include <gtest/gtest.h>

namespace common::solar {
namespace {

TEST(PvPanelTemperature, NominalOperatingCellTemperatureAndSandiaRows) {
  // NOCT 45 at 800 W/m2: 25 K above the air, 16 K more on a construction; no sun gives the air.
  EXPECT_FLOAT_EQ(PvCellTemperatureNoct(kPanelFreelyCooled, 45, 10, 800), 35);
  EXPECT_FLOAT_EQ(PvCellTemperatureNoct(kPanelOnConstruction, 45, 10, 800), 51);
  EXPECT_FLOAT_EQ(PvCellTemperatureNoct(3, 45, 10, 800), 35);
  EXPECT_FLOAT_EQ(PvCellTemperatureNoct(kPanelOnConstruction, 45, -4, 0), -4);
  // G exp(a + b v) + θe + 3 G / 1000 at 800 W/m2, wind 2 m/s, 15 °C, one case per (a, b) row.
  struct Case {
    bool glass_glass;
    int mounting;
    float expected;
  };
  for (const Case& c : {Case{true, kPanelFreelyCooled, 39.5052f}, Case{true, kPanelOnConstruction, 54.3813f},
                        Case{false, kPanelFreelyCooled, 36.9820f}, Case{false, kPanelOnConstruction, 61.3746f}}) {
    EXPECT_NEAR(PvModuleTemperature(c.glass_glass, c.mounting, 2, 15, 800), c.expected, 1e-3)
        << c.glass_glass << " " << c.mounting;
    EXPECT_FLOAT_EQ(PvModuleTemperature(c.glass_glass, c.mounting, 2, 15, 0), 15);
  }
}

TEST(PvPanelEfficiency, TechnologyModelAndKnownLowIrradianceLoss) {
  // At standard conditions every technology gives 1; 20 K warmer with -0.4 %/K gives 0.92.
  EXPECT_NEAR(TechnologyRelativeEfficiency(1, 1000, 25, 1, -0.4f), 1, 1e-9);
  EXPECT_NEAR(TechnologyRelativeEfficiency(1, 1000, 45, 1, -0.4f), 0.92, 1e-6);
  // F G / 1000 = 0.24 and T' = 10 K: each technology's row of coefficients.
  const double by_technology[] = {0.903767, 1.025159, 0.876896, 0.919504};
  for (int t = 1; t <= 4; ++t)
    EXPECT_NEAR(TechnologyRelativeEfficiency(0.8, 300, 35, t, -0.4f), by_technology[t - 1], 1e-6) << t;
  // Unknown technologies depend on the temperature only.
  for (int t : {0, 5}) EXPECT_NEAR(TechnologyRelativeEfficiency(0.8, 300, 35, t, -0.4f), 0.96, 1e-6) << t;
  // Strong negative terms are clamped at 0, never negative.
  EXPECT_EQ(TechnologyRelativeEfficiency(1, 1e-25f, 25, 2, -0.4f), 0.0);
  EXPECT_NEAR(PvOutputFromEfficiency(0.8, 300, 35, 1, -0.4f, 18), 0.903767 * 0.18 * 0.8, 1e-6);
  // A known 5 % loss between 1000 and 200 W/m2: at F G = 200 the factor is 0.95 of the STC value.
  EXPECT_NEAR(PvOutputTempIrradiance(0.8, 250, 25, -0.4f, 18, 5), 0.95 * 0.18 * 0.8, 1e-7);
  EXPECT_NEAR(PvOutputTempIrradiance(1, 1000, 25, -0.4f, 18, 5), 0.18, 1e-7);
  EXPECT_EQ(PvOutputTempIrradiance(1, 1000, 400, -0.5f, 18, 5), 0.0);
}

TEST(PvInverter, SelfConsumptionSearchAndOutput) {
  // Within 0.1 of the maximum: the first candidate; above the maximum: no candidate fits.
  EXPECT_NEAR(InverterSelfConsumption(96, 96, 1000), 0.01, 1e-6);
  EXPECT_NEAR(InverterSelfConsumption(98, 96, 1000), 4.5, 1e-9);
  EXPECT_NEAR(InverterSelfConsumption(98, 96, 2500), 11.25, 1e-9);
  // At the nominal input the output is the maximum efficiency less the AC losses.
  EXPECT_NEAR(PvOutputLinearModel(2, 95, 96, 1000, 1000), 0.96 * 1000 * 0.98, 1e-6);
  EXPECT_EQ(PvOutputLinearModel(2, 96, 96, 0.005, 1000), 0.0);  // below the self-consumption of 0.01 W
  EXPECT_EQ(PvOutputLinearModel(2, 96, 96, 0, 1000), 0.0);
}

}  // namespace
}  // namespace common::solar
