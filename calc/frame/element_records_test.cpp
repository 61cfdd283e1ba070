// Tests of the run-wide rounding: nearest with halves to even before the zones are loaded, upward after.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "calc/frame/element_records.h"

namespace calc {
namespace {

TEST(RunRounding, RoundsToIntegersByTheRunsMode) {
  struct Case {
    double x;
    int32_t nearest;
    int32_t upward;
  };
  // Hand table: halves go to the even neighbour; upward takes the next integer for any fraction.
  const Case cases[] = {{2.5, 2, 3},  {3.5, 4, 4},   {-2.5, -2, -2}, {2.1, 2, 3}, {-2.9, -3, -2},
                        {2.0, 2, 2},  {0.6, 1, 1},   {0.4, 0, 1},    {0.0, 0, 0}, {-0.5, 0, 0},
                        {1e12, std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max()}};
  for (const Case& c : cases) {
    EXPECT_EQ(RoundToInteger(c.x, RoundingMode::Nearest), c.nearest) << c.x;
    EXPECT_EQ(RoundToInteger(c.x, RoundingMode::Upward), c.upward) << c.x;
  }
  EXPECT_EQ(RoundToInteger(std::nan(""), RoundingMode::Upward), 0);
}

TEST(RunRounding, StoresSinglesUpwardOnlyInTheUpwardMode) {
  const double third = 1.0 / 3.0;
  const float nearest = StoreSingle(third, RoundingMode::Nearest);
  const float upward = StoreSingle(third, RoundingMode::Upward);
  EXPECT_EQ(nearest, static_cast<float>(third));
  EXPECT_GE(static_cast<double>(upward), third);
  EXPECT_LT(static_cast<double>(std::nextafter(upward, 0.0f)), third);
  // An exact Single stays as it is.
  EXPECT_EQ(StoreSingle(0.25, RoundingMode::Upward), 0.25f);
  const float minus_tenth = StoreSingle(-0.1, RoundingMode::Upward);
  EXPECT_GE(static_cast<double>(minus_tenth), -0.1);
  EXPECT_LT(static_cast<double>(std::nextafter(minus_tenth, -1.0f)), -0.1);
}

}  // namespace
}  // namespace calc
