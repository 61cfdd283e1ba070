// shading_monthly_test.cpp: the monthly shading model on the worked cases of the system's description
// (a south window at latitude 50 under an overhang, beside a fin, facing obstacles), entered factors,
// unshaded and horizontal elements, the square of an opaque construction, the southern hemisphere and
// bad dimensions.
#include "calc/envelope/shading_monthly.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calc/envelope/shading_monthly_tables.h"

namespace calc {
namespace {

using common::records::OpaqueRecord;
using common::records::TransparentRecord;

// South window 1.5 m wide, 1.2 m high, shaded by geometry.
TransparentRecord SouthWindow() {
  TransparentRecord w;
  w.set_i16("Orientation", 2);
  w.set_f32("FixedObstacles", 1);
  w.set_i16("DetailedObstacles", 1);
  w.set_f32("Width", 1.5f);
  w.set_f32("Height", 1.2f);
  w.set_f32("Slope", 90);
  return w;
}

TEST(ShadingMonthly, WindowUnderAnOverhangInJuly) {
  TransparentRecord w = SouthWindow();
  w.set_f32("OverhangD", 0.6f);
  w.set_f32("OverhangL", 0.2f);
  const MonthlyShading s = MonthlyWindowShading(w, 7, 50);
  // h_o = −1.2·0.5·((0.045·28.9 − 3.023) + (−0.006·28.9 + 1.285)·0.2/1.2) = 0.922; R = 0.278/1.2.
  EXPECT_NEAR(s.beam, 0.5 * (1.2 - 0.9223) / 1.2, 5e-4);
  EXPECT_NEAR(s.beam, 0.116, 5e-4);
  EXPECT_EQ(s.total, -1.0f);
}

TEST(ShadingMonthly, WindowBesideAFinInJuly) {
  TransparentRecord w = SouthWindow();
  w.set_f32("RightFinD", 0.3f);  // the model's left fin (offset 398)
  w.set_f32("RightFinL", 0.1f);
  // w_f = −1.5·0.2·((0.012·28.9 − 1.175) + (−0.008·28.9 + 0.86)·0.1/1.5) = 0.236, halved for code 2.
  EXPECT_NEAR(MonthlyWindowShading(w, 7, 50).beam, 0.5 * (1.5 - 0.236 / 2) / 1.5, 1e-3);
  EXPECT_NEAR(MonthlyWindowShading(w, 7, 50).beam, 0.461, 1e-3);
}

TEST(ShadingMonthly, WindowFacingObstaclesInJanuary) {
  TransparentRecord w = SouthWindow();
  w.set_f32("SurroundingL", 5);
  w.set_f32("SurroundingD", 10);
  w.set_f32("Segments", 1, 3);  // sector 4
  w.set_f32("Segments", 1, 4);  // sector 5
  // h_b = 0.44 (5 − 10 tan 22.7°) + 0.47 (5 − 10 tan 22.6°) = 0.753 (π = 3.1415).
  EXPECT_NEAR(MonthlyWindowShading(w, 1, 50).beam, 0.75 * (1.2 - 0.753) / 1.2, 1e-3);
  EXPECT_NEAR(MonthlyWindowShading(w, 1, 50).beam, 0.279, 1e-3);
  // In July the sun stands high above the same obstacles: sectors 4 and 5 altitude 74.4, no shadow.
  EXPECT_NEAR(MonthlyWindowShading(w, 7, 50).beam, 0.5, 1e-6);
}

TEST(ShadingMonthly, EnteredFactorsUnshadedAndHorizontal) {
  TransparentRecord w = SouthWindow();
  w.set_i16("DetailedObstacles", 0);
  w.set_f32("ShadingFactorBuildings", 0.9f);
  w.set_f32("ShadingFactorOverhangs", 0.8f);
  w.set_f32("ShadingFactorFins", 0.7f);
  EXPECT_EQ(MonthlyWindowShading(w, 3, 50).beam, -1.0f);
  EXPECT_NEAR(MonthlyWindowShading(w, 3, 50).total, 0.504, 1e-6);

  TransparentRecord open = SouthWindow();
  open.set_f32("FixedObstacles", 0);
  open.set_f32("OverhangD", 2);
  EXPECT_FLOAT_EQ(MonthlyWindowShading(open, 1, 50).beam, 0.75f);

  TransparentRecord roof = SouthWindow();
  roof.set_i16("Orientation", 8);
  roof.set_f32("OverhangD", 2);
  roof.set_f32("SurroundingL", 50);
  roof.set_f32("SurroundingD", 1);
  for (std::size_t k = 0; k < 8; ++k) roof.set_f32("Segments", 1, k);
  EXPECT_FLOAT_EQ(MonthlyWindowShading(roof, 1, 50).beam, MonthlyBeamFraction(1, 8));
}

TEST(ShadingMonthly, OpaqueConstructionWithoutDimensionsIsASquareOfItsArea) {
  OpaqueRecord s;
  s.set_i16("Orientation", 2);
  s.set_i16("ShadedByFixedObstacles", 1);
  s.set_i16("DetailedObstacleInput", 1);
  s.set_f32("NetSurface", 9);
  s.set_f32("Slope", 90);
  s.set_f32("OverhangDimA", 1.0f);
  const ElementShadingInput e = OpaqueShadingInput(s);
  EXPECT_FLOAT_EQ(e.width, 3.0f);
  EXPECT_FLOAT_EQ(e.height, 3.0f);
  // Overhang 1 m deep right at the top edge of a 3 m high wall in July at 50°: h_o = −3·(1/3)·(−1.7225).
  EXPECT_NEAR(MonthlyOpaqueShading(s, 7, 50).beam, 0.5 * (3 - 1.7225) / 3, 1e-3);
}

TEST(ShadingMonthly, SouthernHemisphereUsesTheMirroredRows) {
  // A north-facing window (code 6) at latitude −50 in January faces the sun as a south window does at
  // +50 in July: the same overhang row, x = −1·(−50 − (−20.8)) = 29.2.
  TransparentRecord w = SouthWindow();
  w.set_i16("Orientation", 6);
  w.set_f32("OverhangD", 0.6f);
  w.set_f32("OverhangL", 0.2f);
  const double x = 29.2;
  const double h = -1.2 * 0.5 * ((0.045 * x - 3.023) + (-0.006 * x + 1.285) * 0.2 / 1.2);
  EXPECT_NEAR(MonthlyWindowShading(w, 1, -50).beam, MonthlyBeamFraction(1, 6) * (1.2 - h) / 1.2, 1e-6);
  TransparentRecord e = SouthWindow();
  e.set_i16("Orientation", 1);  // south-east in the south takes the north-west row
  ASSERT_TRUE(OverhangShadingCoefficients(1, 1, 2).has_value());
  EXPECT_FLOAT_EQ(OverhangShadingCoefficients(1, 1, 2)->a2, -0.654f);
  EXPECT_FALSE(OverhangShadingCoefficients(1, 10, 1).has_value());
}

TEST(ShadingMonthly, ZeroOrNegativeDimensionsGiveFiniteUnshadedValues) {
  for (float bad : {0.0f, -1.0f}) {
    for (bool width : {true, false}) {
      const char* field = width ? "width" : "height";
      TransparentRecord w = SouthWindow();
      if (width) {
        w.set_f32("Width", bad);
      } else {
        w.set_f32("Height", bad);
      }
      w.set_f32("OverhangD", 0.6f);
      w.set_f32("RightFinD", 0.3f);
      w.set_f32("SurroundingL", 5);
      w.set_f32("SurroundingD", 10);
      w.set_f32("Segments", 1, 3);
      const MonthlyShading s = MonthlyWindowShading(w, 1, 50);
      EXPECT_TRUE(std::isfinite(s.beam)) << field << " " << bad;
      EXPECT_FLOAT_EQ(s.beam, 0.75f) << field << " " << bad;
    }
    TransparentRecord w = SouthWindow();
    w.set_f32("OverhangD", bad);
    w.set_f32("SurroundingD", bad);
    w.set_f32("SurroundingL", 5);
    w.set_f32("Segments", 1, 3);
    EXPECT_FLOAT_EQ(MonthlyWindowShading(w, 1, 50).beam, 0.75f);
  }
  TransparentRecord flat = SouthWindow();
  flat.set_f32("Slope", 0);  // effective height H sin 0 = 0
  flat.set_f32("OverhangD", 0.6f);
  EXPECT_FLOAT_EQ(MonthlyWindowShading(flat, 1, 50).beam, 0.75f);
}

// A south curtain wall of two sections 0.75 m wide: transparent 1.8 m2 (upper band 1.2 m high) above
// opaque 0.9 m2 (lower band 0.6 m).
common::records::CurtainWallRecord SouthCurtainWall() {
  common::records::CurtainWallRecord c;
  c.set_i16("Orientation", 2);
  c.set_i16("FixedObstacles", 1);
  c.set_i16("DetailedObstacles", 1);
  c.set_f32("SectionWidth", 0.75f);
  c.set_f32("SectionCount", 2);
  c.set_f32("TotalTransparentArea", 1.8f);
  c.set_f32("TotalOpaqueArea", 0.9f);
  c.set_f32("Slope", 90);
  return c;
}

TEST(ShadingMonthly, CurtainWallBandsUnderAnOverhangAndFacingObstacles) {
  common::records::CurtainWallRecord c = SouthCurtainWall();
  c.set_f32("OverhangProjection", 0.6f);
  c.set_f32("OverhangDistance", 0.2f);
  // Upper band: the window case above, F_b = 0.116. Lower band: distance 0.2 + 1.2 = 1.4 m, P = 1,
  // Q = 2.333: -0.6 ((0.045 x 28.9 - 3.023) + (-0.006 x 28.9 + 1.285) 2.333) < 0, so unshaded, F_b = u.
  EXPECT_NEAR(MonthlyCurtainWallUpperShading(c, 7, 50).beam, 0.116, 5e-4);
  EXPECT_FLOAT_EQ(MonthlyCurtainWallLowerShading(c, 7, 50).beam, 0.5f);

  c = SouthCurtainWall();
  c.set_f32("ObstacleHeight", 5);
  c.set_f32("ObstacleDistance", 10);
  c.set_i16("ObstacleSegments", 1, 3);
  c.set_i16("ObstacleSegments", 1, 4);
  // Upper band sees 5 - 0.6 = 4.4 m: h_b = 0.44 (4.4 - 10 tan 22.7) + 0.47 (4.4 - 10 tan 22.6) = 0.2071,
  // F_b = 0.75 (1.2 - 0.2071) / 1.2 = 0.6205. The lower band is covered (h_b 0.753 > 0.6): F_b = 0.
  EXPECT_NEAR(MonthlyCurtainWallUpperShading(c, 1, 50).beam, 0.6205, 5e-4);
  EXPECT_FLOAT_EQ(MonthlyCurtainWallLowerShading(c, 1, 50).beam, 0.0f);
  // Obstacles lower than the lower band: the upper band's reduced height is negative, no obstacle step.
  c.set_f32("ObstacleHeight", 0.5f);
  EXPECT_FLOAT_EQ(MonthlyCurtainWallUpperShading(c, 1, 50).beam, 0.75f);
}

TEST(ShadingMonthly, CurtainWallWithoutWidthIsFinite) {
  common::records::CurtainWallRecord c = SouthCurtainWall();
  c.set_f32("SectionCount", 0);
  c.set_f32("OverhangProjection", 0.6f);
  for (int m = 1; m <= 12; ++m) {
    EXPECT_TRUE(std::isfinite(MonthlyCurtainWallUpperShading(c, m, 50).beam));
    EXPECT_TRUE(std::isfinite(MonthlyCurtainWallLowerShading(c, m, 50).beam));
  }
}

}  // namespace
}  // namespace calc
