// Tests of the zone side of the run's data model: zones allocated as the task touches them, the
// zone-interface matrix sized for the task, the building record by variant, and the run-wide rounding.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "calc/run/recording_progress_view.h"
#include "calc/model/run_context.h"

namespace calc {
namespace {

TEST(ZoneDataModel, ZonesAreAllocatedWhenTouched) {
  ZoneArray zones;
  EXPECT_EQ(zones.AllocatedCount(), 0);
  zones.At(3).Hd = 2.5f;
  zones.At(1).Zahrnout = true;
  EXPECT_EQ(zones.AllocatedCount(), 2);
  const ZoneArray& read = zones;
  EXPECT_EQ(read.At(3).Hd, 2.5f);
  EXPECT_THROW((void)read.At(2), std::logic_error);  // never loaded
  EXPECT_THROW((void)zones.At(0), std::out_of_range);
  EXPECT_THROW((void)zones.At(100), std::out_of_range);
}

TEST(ZoneDataModel, InterfaceMatrixIsSizedForTheTask) {
  ZoneInterfaceMatrix matrix;
  EXPECT_EQ(matrix.Cell(1, 2).Hv, 0.0f);  // never filled: every cell reads zero
  matrix.Reset(3);
  matrix.At(3, 1).Ht = 4.0f;
  EXPECT_EQ(matrix.Cell(3, 1).Ht, 4.0f);
  EXPECT_EQ(matrix.Cell(1, 3).Ht, 0.0f);
  EXPECT_EQ(matrix.Cell(4, 1).Ht, 0.0f);
  EXPECT_THROW((void)matrix.At(4, 1), std::out_of_range);
}

TEST(ZoneDataModel, BuildingRecordByVariant) {
  BuildingResults results;
  EXPECT_EQ(&results.OfVariant(1), &results.EvaluatedBuilding);
  EXPECT_EQ(&results.OfVariant(2), &results.ReferenceBuilding);
  EXPECT_EQ(&results.OfVariant(3), &results.ReferenceBuildingABC);
  EXPECT_THROW((void)results.OfVariant(0), std::out_of_range);
}

TEST(FloatRoundingTest, IntegersRoundToNearestEvenThenUpward) {
  struct Case {
    double value;
    double nearest;
    double upward;
  };
  const Case cases[] = {{2.1, 2, 3}, {-2.9, -3, -2}, {2.5, 2, 3}, {3.5, 4, 4}, {4.0, 4, 4}, {0.4, 0, 1}, {-0.5, -0, -0}};
  for (const Case& c : cases) {
    FloatRounding rounding;
    EXPECT_EQ(rounding.ToInteger(c.value), c.nearest) << c.value;
    rounding.Upward = true;
    EXPECT_EQ(rounding.ToInteger(c.value), c.upward) << c.value;
  }
}

TEST(FloatRoundingTest, SinglesAreStoredUpwardInTheLastPlace) {
  FloatRounding rounding;
  const double value = 0.7;  // not a Single: the nearest Single lies below it
  const float nearest = rounding.ToSingle(value);
  rounding.Upward = true;
  const float upward = rounding.ToSingle(value);
  EXPECT_LT(static_cast<double>(nearest), value);
  EXPECT_GT(static_cast<double>(upward), value);
  EXPECT_EQ(upward, std::nextafter(nearest, 1.0f));
  EXPECT_EQ(rounding.ToSingle(0.5), 0.5f);  // exact values stay
  float sum = 0;
  for (int i = 0; i < 10; ++i) rounding.Add(sum, 0.1);
  EXPECT_GE(static_cast<double>(sum), 1.0);  // never rounded down below the exact sum
}

// The Single above a value from its bits is the library's next one up, at the edges of its sign, of
// the subnormals, of the range, and across the range of either sign.
TEST(FloatRoundingTest, NextSingleUpIsTheLibrarysNextOne) {
  const float inf = std::numeric_limits<float>::infinity();
  std::vector<float> values = {0.0f, -0.0f, std::numeric_limits<float>::denorm_min(),
                               -std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::min(),
                               -std::numeric_limits<float>::min(), std::numeric_limits<float>::max(),
                               -std::numeric_limits<float>::max(), -inf, 1.0f, -1.0f};
  for (std::uint32_t bits = 0; bits < 0x7F800000u; bits += 999983u)
    for (const std::uint32_t sign : {0u, 0x80000000u}) values.push_back(std::bit_cast<float>(bits | sign));
  for (const float x : values)
    EXPECT_EQ(std::bit_cast<std::uint32_t>(FloatRounding::NextSingleUp(x)), std::bit_cast<std::uint32_t>(std::nextafter(x, inf)))
        << x;
}

}  // namespace
}  // namespace calc
