/*
 * Checks the three steps that lead to an envelope class: the limit, the required value and the
 * class itself. The cases sit mostly on or beside the points where a branch changes, so a shifted
 * comparison shows up here.
 */
#include "common/envelope_requirement.h"

#include <gtest/gtest.h>

namespace common {
namespace {

// An area of 500 and a volume of 1000 give r = 0.5 and 0.3 + 0.15 / 0.5 = 0.6; a zero volume takes
// the 1.05 branch.
TEST(EnvelopeRequirement, LimitByKindAndShapeFactor) {
  struct Case {
    bool residential;
    float area, volume, limit;
  } cases[] = {
      {true, 500, 1000, 0.5f},   {false, 200, 1000, 1.05f}, {false, 1000, 1000, 0.45f},
      {false, 500, 1000, 0.6f},  {false, 500, 0, 1.05f},    {false, 1500, 1000, 0.45f},
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(AverageTransmittanceLimit(c.residential, c.area, c.volume), c.limit) << c.area << "/" << c.volume;
}

TEST(EnvelopeRequirement, RequiredValueLoweredToTheLimitAndCorrectedOutside18To22) {
  EXPECT_FLOAT_EQ(RequiredAverageTransmittance(0.62f, 0.5f, 20), 0.5f);
  // Exactly 18 and 22 degrees are still uncorrected.
  EXPECT_FLOAT_EQ(RequiredAverageTransmittance(0.40f, 0.5f, 18), 0.40f);
  EXPECT_FLOAT_EQ(RequiredAverageTransmittance(0.40f, 0.5f, 22), 0.40f);
  // 15 - 4 = 11, so 0.5 rises to about 0.727.
  EXPECT_FLOAT_EQ(RequiredAverageTransmittance(0.5f, 0.5f, 15), 0.5f * 16 / 11);
  EXPECT_FLOAT_EQ(RequiredAverageTransmittance(0.5f, 0.5f, 10), 0.5f * 16 / 6);
}

TEST(EnvelopeRequirement, ClassesEndAtTheirLimits) {
  EXPECT_EQ(EnvelopeClassOf(0.26f, 0.52f), 0);  // exactly 0.5 × Uem,N: A
  EXPECT_EQ(EnvelopeClassOf(0.30f, 0.40f), 1);
  EXPECT_EQ(EnvelopeClassOf(0.50f, 0.50f), 2);  // exactly Uem,N: C
  EXPECT_EQ(EnvelopeClassOf(0.60f, 0.50f), 3);
  EXPECT_EQ(EnvelopeClassOf(1.00f, 0.50f), 4);
  EXPECT_EQ(EnvelopeClassOf(1.25f, 0.50f), 5);
  // The last limit is 2.5 x 0.40 = 1.00, so 1.20 falls through to G.
  EXPECT_EQ(EnvelopeClassOf(1.20f, 0.40f), 6);
  // Limits by hand where the single-precision product lies a hair below the value.
  EXPECT_EQ(EnvelopeClassOf(0.33f, 0.44f), 1);  // 0.75 x 0.44
  EXPECT_EQ(EnvelopeClassOf(0.34f, 0.44f), 2);
  EXPECT_EQ(EnvelopeClassOf(0.66f, 0.44f), 3);  // 1.5 x 0.44
  EXPECT_EQ(EnvelopeClassOf(1.20f, 0.48f), 5);  // 2.5 x 0.48
}

}  // namespace
}  // namespace common
