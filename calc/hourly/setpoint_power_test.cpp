// Tests of the power to the set point: the interpolation between the free state and the trial state.
#include "calc/hourly/setpoint_power.h"

#include <gtest/gtest.h>

namespace calc {
namespace {

// 1000 W lift 15 -> 25 degC, 20 degC wanted: half the trial; cooling -1000 W 30 -> 20, 26 wanted: 4/10
// of it; a trial that changes nothing: the trial times 100000.
TEST(InterpolatedPower, LinearToTheSetPointOrHundredThousandTimesTheTrial) {
  EXPECT_DOUBLE_EQ(InterpolatedPower(1000, 15, 25, 20), 500);
  EXPECT_DOUBLE_EQ(InterpolatedPower(-1000, 30, 20, 26), -400);
  EXPECT_DOUBLE_EQ(InterpolatedPower(1000, 15, 15, 20), 1e8);
}

}  // namespace
}  // namespace calc
