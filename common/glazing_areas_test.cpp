#include "common/glazing_areas.h"

#include <gtest/gtest.h>

namespace {

// A 1,2 x 1,5 m opening (1,8 m²): the frame takes the rest; glazings too large give way in order.
TEST(GlazingAreas, TheFrameTakesTheRestAndTheGlazingsGiveWayInTurn) {
  struct Case {
    double glazing, second, frame, glazing_after, second_after;
    bool glazing_changed, second_changed;
  };
  const Case cases[] = {
      {1.0, 0.5, 0.3, 1.0, 0.5, false, false},  // both fit
      {1.0, 0.8, 0.0, 1.0, 0.8, false, false},  // exactly the opening
      {1.5, 0.5, 0.0, 1.3, 0.5, true, false},   // the first glazing gives way
      {0.4, 2.0, 0.0, 0.0, 1.8, true, true},    // the second alone exceeds the opening
  };
  for (const Case& c : cases) {
    const auto s = common::ShareAreaWithSecondGlazing(1.8, c.glazing, c.second);
    EXPECT_NEAR(s.frame, c.frame, 1e-12) << c.glazing << " " << c.second;
    EXPECT_NEAR(s.glazing, c.glazing_after, 1e-12) << c.glazing << " " << c.second;
    EXPECT_NEAR(s.second_glazing, c.second_after, 1e-12) << c.glazing << " " << c.second;
    EXPECT_EQ(s.glazing_changed, c.glazing_changed) << c.glazing << " " << c.second;
    EXPECT_EQ(s.second_glazing_changed, c.second_changed) << c.glazing << " " << c.second;
  }
}

}  // namespace
