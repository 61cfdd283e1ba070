// The thermal resistance of a composition with an unheated space and a reduction, and ΔR from ΔU.
#include "main/calculators/thermalresistance/thermal_resistance.h"

#include <gtest/gtest.h>

#include <cmath>

namespace calculators {
namespace {

// 0.3/0.5 + 0.1/0.04 = 0.6 + 2.5 = 3.1, the base on which the expected values of the cases below
// are built.
ThermalResistanceInput TwoLayers() {
  ThermalResistanceInput in;
  in.layers[0] = {true, 0.3f, 0.5f};
  in.layers[1] = {true, 0.1f, 0.04f};
  return in;
}

// The second case gives 3.1 + 0.2 - 0.15 = 3.15. In the OtherSpace case the divisor is 2 * 50 +
// 0.99 * 60 = 159.4, and its roof kind 3 must have no effect.
TEST(ThermalResistance, SumsIncludedLayersWithUnheatedSpaceAndReduction) {
  struct Case {
    UnheatedSpaceKind space;
    int roof;
    float ai, ae, v, deltaR, expected;
  } cases[] = {
      {UnheatedSpaceKind::None, 0, 0, 0, 0, 0, 3.1f},
      {UnheatedSpaceKind::RoofSpace, 1, 0, 0, 0, 0.15f, 3.15f},
      {UnheatedSpaceKind::RoofSpace, 0, 0, 0, 0, 0, 3.16f},
      {UnheatedSpaceKind::RoofSpace, 2, 0, 0, 0, 0, 3.4f},
      {UnheatedSpaceKind::RoofSpace, 3, 0, 0, 0, 0, 3.4f},
      {UnheatedSpaceKind::OtherSpace, 3, 20, 50, 60, 0, 3.1f + 20 / 159.4f},
      {UnheatedSpaceKind::None, 0, 0, 0, 0, 5, 0},  // a reduction beyond R leaves 0
  };
  for (const Case& c : cases) {
    ThermalResistanceInput in = TwoLayers();
    in.space = c.space;
    in.roofKind = c.roof;
    in.ai = c.ai, in.ae = c.ae, in.volume = c.v, in.deltaR = c.deltaR;
    const ThermalResistanceResult r = CalculateResistance(in);
    EXPECT_FALSE(r.inputError);
    EXPECT_NEAR(r.r, c.expected, 1e-5f) << static_cast<int>(c.space) << " " << c.roof;
  }
}

TEST(ThermalResistance, RefusesIncludedEmptyRowsMissingAreasAndOverflowButIgnoresExcludedRows) {
  ThermalResistanceInput in = TwoLayers();
  in.layers[5] = {false, -1, 0};  // excluded: never read
  EXPECT_FALSE(CalculateResistance(in).inputError);
  // The same row once included: its thickness -1 and its λ of 0 are each enough to raise the flag.
  in.layers[5].included = true;
  EXPECT_TRUE(CalculateResistance(in).inputError);
  in = TwoLayers();
  // Areas and volume are still 0 here, so the layers are valid and the flag can come only from the
  // space.
  in.space = UnheatedSpaceKind::OtherSpace;
  EXPECT_TRUE(CalculateResistance(in).inputError);
  in = TwoLayers();
  // Both values are positive and pass the layer checks, but their quotient exceeds the float
  // range. This exercises the check on the finished sum, which must replace infinity by 0.
  in.layers[2] = {true, 3e38f, 1e-30f};
  const ThermalResistanceResult huge = CalculateResistance(in);
  EXPECT_TRUE(huge.inputError);
  EXPECT_TRUE(std::isfinite(huge.r));
  EXPECT_EQ(CalculateResistance(ThermalResistanceInput{}).r, 0.0f);
}

TEST(ThermalResistance, ReductionForACorrectionOfU) {
  // Compared exactly, not within a tolerance: without a correction, the way through 1/3.17 and
  // back must end in a reduction of 0.
  EXPECT_EQ(ReductionForCorrection(3.0f, 0.13f, 0.04f, 0), std::optional<float>(0.0f));
  const auto delta = ReductionForCorrection(3.0f, 0.13f, 0.04f, 0.05f);
  ASSERT_TRUE(delta);
  EXPECT_NEAR(*delta, 3.0f - (1 / (1 / 3.17f + 0.05f) - 0.17f), 1e-5f);
  EXPECT_FALSE(ReductionForCorrection(0, 0, 0, 0.1f));         // no total resistance
  // 1/1.2 - 2 is about -1.17, so there is no resistance that would correspond to it.
  EXPECT_FALSE(ReductionForCorrection(1.0f, 0.1f, 0.1f, -2));  // corrected U not positive
}

}  // namespace
}  // namespace calculators
