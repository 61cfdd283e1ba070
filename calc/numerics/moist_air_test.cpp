// Moist air against psychrometric tables (saturation pressure over water and ice, humidity ratio at
// 100 kPa, dew point).
#include "calc/numerics/moist_air.h"

#include <gtest/gtest.h>

#include <cmath>

namespace calc {
namespace {

TEST(MoistAir, SaturationPressureMatchesTables) {
  struct Case {
    double t, p_sat, tolerance;
  };
  // Tabulated saturation pressure of water vapour (over ice below 0 degC).
  const Case cases[] = {{-10, 259.9, 2}, {0, 611.2, 3}, {10, 1228.1, 6}, {20, 2338.8, 6},
                        {30, 4246.0, 15}, {40, 7384.9, 30}};
  for (const Case& c : cases) EXPECT_NEAR(SaturationPressure(c.t), c.p_sat, c.tolerance) << c.t;
}

TEST(MoistAir, HumidityRatioAndDewPoint) {
  // 20 degC, 50 %: p_v = 1169 Pa, x = 0.622 * 1169 / (100000 - 1169) = 7.36 g/kg.
  EXPECT_NEAR(HumidityRatio(20, 50), 0.00736, 0.00005);
  EXPECT_NEAR(HumidityRatio(20, 0), 0.0, 1e-12);
  // Dew points from tables: 20 degC 50 % -> 9.3 degC; 25 degC 80 % -> 21.3 degC; saturated air -> itself.
  EXPECT_NEAR(DewPointTemperature(20, 50), 9.3, 0.1);
  EXPECT_NEAR(DewPointTemperature(25, 80), 21.3, 0.1);
  EXPECT_NEAR(DewPointTemperature(12, 100), 12.0, 1e-9);
}

}  // namespace
}  // namespace calc
