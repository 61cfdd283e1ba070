// Shared formulas: reference U cap, ground penetration depth (EN ISO 13370 table), annual mean, fan
// part-load curves, interpolation, bridge coefficient and illuminance maximum.
#include "calc/envelope/shared_formulas.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace calc {
namespace {

TEST(LimitedReferenceU, CapByGlazingShare) {
  // F = 1 (fR 1, e1 1), glazing share 0.4: cap 1.5.
  EXPECT_NEAR(LimitedReferenceU(false, 1.0f, 1.0f, 100.0f, 40.0f, 2.0f), 1.5f, 1e-6);
  EXPECT_NEAR(LimitedReferenceU(false, 1.0f, 1.0f, 100.0f, 40.0f, 1.2f), 1.2f, 1e-6);
  // No vertical envelope: cap F * 1.9.
  EXPECT_NEAR(LimitedReferenceU(false, 1.0f, 1.0f, 0.0f, 0.0f, 3.0f), 1.9f, 1e-6);
  // Fixed factor 0.7 with e1 = 1: 0.7 * 0.3.
  EXPECT_NEAR(LimitedReferenceU(true, 0.2f, 1.0f, 100.0f, 0.0f, 0.3f), 0.21f, 1e-6);
}

TEST(PeriodicPenetrationDepth, MatchesTheGroundTableOfTheStandard) {
  // EN ISO 13370, Table 7, the two ground categories of volumetric heat capacity 2.0e6 J/(m3 K) that
  // the formula assumes: sand or gravel 2.0 -> 3.2 m, homogeneous rock 3.5 -> 4.2 m.
  EXPECT_NEAR(PeriodicPenetrationDepth(2.0f), 3.2f, 0.05f);
  EXPECT_NEAR(PeriodicPenetrationDepth(3.5f), 4.2f, 0.05f);
}

TEST(AnnualMeanExternalTemperature, WeighsMonthsByDays) {
  std::array<float, 12> equal;
  equal.fill(7.5f);
  EXPECT_NEAR(AnnualMeanExternalTemperature(equal), 7.5f, 1e-5);
  std::array<float, 12> february{};
  february[1] = 365.0f;  // only February: 365 * 28 / 365
  EXPECT_NEAR(AnnualMeanExternalTemperature(february), 28.0f, 1e-4);
}

TEST(FanPowerPartLoadFactor, CurvesAndPolyline) {
  const std::array<float, 8> y = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f};
  EXPECT_EQ(FanPowerPartLoadFactor(2, 1000.0f, 0.0f, y), 0.0f);   // no flow: 0, not the value at 0.2
  EXPECT_EQ(FanPowerPartLoadFactor(2, 0.0f, 100.0f, y), 0.0f);
  EXPECT_EQ(FanPowerPartLoadFactor(0, 1000.0f, 300.0f, y), 1.0f);
  for (int kind = 1; kind <= 3; ++kind) EXPECT_NEAR(FanPowerPartLoadFactor(kind, 1000.0f, 1000.0f, y), 1.0f, 1e-4);
  // Kind 2 at r = 0.1 is taken at 0.2: 0.5765 - 0.3006 + 0.106228 - 0.0058336 = 0.3762944.
  EXPECT_NEAR(FanPowerPartLoadFactor(2, 1000.0f, 100.0f, y), 0.3762944f, 1e-6);
  EXPECT_NEAR(FanPowerPartLoadFactor(5, 1000.0f, 250.0f, y), 0.15f, 1e-6);  // halfway between y1 and y2
  EXPECT_NEAR(FanPowerPartLoadFactor(5, 1000.0f, 950.0f, y), 0.9f, 1e-6);   // last segment to (1, 1)
  EXPECT_NEAR(FanPowerPartLoadFactor(5, 1000.0f, 2000.0f, y), 1.0f, 1e-6);  // r limited to 1
}

TEST(InterpolateLinear, ExtrapolatesAndGuardsEqualAbscissae) {
  EXPECT_FLOAT_EQ(InterpolateLinear(-7, 2, 2.5f, 3.4f, -2), 3.0f);
  EXPECT_FLOAT_EQ(InterpolateLinear(0, 10, 0, 100, 15), 150.0f);
  EXPECT_FLOAT_EQ(InterpolateLinear(7, 7, 4.0f, 9.0f, 100), 4.0f);
}

TEST(ZoneBridgeValue, ByVariant) {
  ZoneBridgeCoefficients zone{false, 10, 2, 3, 7, 8};
  EXPECT_FLOAT_EQ(ZoneBridgeValue(1, zone), 15.0f);
  zone.VazbyPriblizne = true;
  EXPECT_FLOAT_EQ(ZoneBridgeValue(1, zone), 10.0f);
  EXPECT_FLOAT_EQ(ZoneBridgeValue(2, zone), 7.0f);
  EXPECT_FLOAT_EQ(ZoneBridgeValue(3, zone), 8.0f);
}

TEST(MaxRequiredIlluminance, NegativeCellsNeverCount) {
  EXPECT_EQ(MaxRequiredIlluminance(std::vector<float>{-5, -1}), 0.0f);
  EXPECT_EQ(MaxRequiredIlluminance(std::vector<float>{0, 300, 500, 200}), 500.0f);
}

}  // namespace
}  // namespace calc
