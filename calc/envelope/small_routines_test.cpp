// Lighting factors and small code look-ups.
#include <gtest/gtest.h>

#include "calc/envelope/lighting_factors.h"
#include "calc/envelope/small_codes.h"

namespace calc {
namespace {

TEST(OccupancyDependencyFactor, BranchesJoinContinuously) {
  const float f_oc = 0.9f;
  EXPECT_FLOAT_EQ(OccupancyDependencyFactor(0.0f, f_oc), 1.0f);
  EXPECT_NEAR(OccupancyDependencyFactor(0.2f, f_oc), f_oc, 1e-6);         // both sides of 0.2 give F_OC
  // Just below a limit the value is already off by a few millionths, hence the wider tolerance
  // here and at 0.89999.
  EXPECT_NEAR(OccupancyDependencyFactor(0.19999f, f_oc), f_oc, 1e-4);
  // Between the two limits the expected value is F_OC + 0.2 - F_A, here 0.9 + 0.2 - 0.5 = 0.6. The
  // same expression gives F_OC at 0.2 and F_OC - 0.7 at 0.9, which is why the branches join.
  EXPECT_NEAR(OccupancyDependencyFactor(0.5f, f_oc), 0.6f, 1e-6);
  EXPECT_NEAR(OccupancyDependencyFactor(0.9f, f_oc), f_oc - 0.7f, 1e-6);   // both sides of 0.9
  EXPECT_NEAR(OccupancyDependencyFactor(0.89999f, f_oc), f_oc - 0.7f, 1e-4);
  EXPECT_NEAR(OccupancyDependencyFactor(1.0f, f_oc), 0.0f, 1e-6);
  EXPECT_FLOAT_EQ(OccupancyDependencyFactor(-0.3f, f_oc), 1.0f);          // limited to 0
  EXPECT_NEAR(OccupancyDependencyFactor(1.5f, f_oc), 0.0f, 1e-6);         // limited to 1
  // The unheated spaces' variant does not limit F_A.
  EXPECT_NEAR(OccupancyDependencyFactor2(1.5f, 0.5f), 1.0f, 1e-6);       // (7 - 5)(0.5)
  // Inside 0..1 the expected value is the same as that of the limited variant above.
  EXPECT_NEAR(OccupancyDependencyFactor2(0.5f, 0.9f), 0.6f, 1e-6);
}

TEST(SmallCodes, Tables) {
  EXPECT_FLOAT_EQ(MonthlyLightingFactor(1), 1.52f);
  EXPECT_FLOAT_EQ(MonthlyLightingFactor(7), 0.65f);
  EXPECT_FLOAT_EQ(MonthlyLightingFactor(12), 1.5f);
  // A month past December gives the neutral factor 1 and no failure.
  EXPECT_FLOAT_EQ(MonthlyLightingFactor(13), 1.0f);
  EXPECT_EQ(OrientationCode(0), "V");
  EXPECT_EQ(OrientationCode(2), "J");
  EXPECT_EQ(OrientationCode(7), "SV");
  EXPECT_EQ(OrientationCode(8), "H");
  EXPECT_EQ(OrientationCode(9), "?");
  // 10 is the first code past the end of the text table.
  EXPECT_FALSE(OrientationCode(10).has_value());
  EXPECT_FLOAT_EQ(FactorByCode(1), 0.83f);
  EXPECT_FLOAT_EQ(FactorByCode(2), 0.54f);
  EXPECT_FLOAT_EQ(FactorByCode(0), 1.0f);
  EXPECT_FLOAT_EQ(DesignExternalTemperature2(-12.0f), -12.0f);
  // -5 lies exactly on the limit and must come back unchanged.
  EXPECT_FLOAT_EQ(DesignExternalTemperature2(-5.0f), -5.0f);
  EXPECT_FLOAT_EQ(DesignExternalTemperature2(0.0f), -15.0f);
}

}  // namespace
}  // namespace calc
