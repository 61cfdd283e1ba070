// glazing_angle_test.cpp: the angular model against values worked out by hand from its formula.
#include "common/solar/glazing_angle.h"

#include <gtest/gtest.h>

namespace common::solar {
namespace {

// Clear glass (q 4), 2 panes, 60 deg: z = 2/3, alpha 8.0, gamma 8.62, b 0.0625:
//   1 - 8 z^8 - 0.0625 z^2 + 7.0625 z^8.62 = 0.87439.
// Unknown coating (q 5), 3 panes, 45 deg: z 0.5, alpha 8.7, gamma 9.69, b 0.05: 0.97680.
TEST(GlazingAngle, KarlssonRoosTable) {
  struct Case {
    int use, panes, coating;
    float theta, expected;
  };
  const Case cases[] = {
      {1, 2, 6, 60.0f, 0.87439f}, {1, 3, 0, 45.0f, 0.97680f}, {1, 3, 42, 45.0f, 0.97680f},
      {1, 2, 6, 0.0f, 1.0f},      {1, 2, 6, 90.0f, 0.0f},     {1, 2, 6, 120.0f, 0.0f},
      {0, 2, 6, 60.0f, 0.9f},     {2, 2, 6, 0.0f, 0.9f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(AngleDependenceFactor(c.use, c.panes, c.coating, c.theta), c.expected, 2e-5)
        << c.use << " " << c.coating << " " << c.theta;
}

TEST(GlazingAngle, CoatingParameters) {
  const double expected[] = {5, 1, 2, 2.5, 3.5, 3.5, 4, 4.5, 6, 10, 10, 10, 5};
  for (int code = 0; code <= 12; ++code) EXPECT_EQ(CoatingParameter(code), expected[code]) << code;
  EXPECT_EQ(CoatingParameter(-1), 5.0);
}

}  // namespace
}  // namespace common::solar
