#include "main/catalogues/constructions/construction_u.h"

#include <gtest/gtest.h>

namespace constructions {
namespace {

TEST(OpaqueU, FromLayersSurfacesAndCorrection) {
  struct Case {
    const char* what;
    bool layer, counts;
    float rsi, rse, delta_u, expected;
  } cases[] = {
      {"no layer", false, true, 0.13f, 0.04f, 0, 5.882f},
      {"insulation 0.3 / 0.04", true, true, 0.13f, 0.04f, 0, 0.130f},
      {"with deltaU 0.02", true, true, 0.13f, 0.04f, 0.02f, 0.150f},
      {"layer not counted", true, false, 0.13f, 0.04f, 0, 5.882f},
      {"negative Rsi counts as 0.13", false, true, -1, 0.04f, 0, 5.882f},
      {"no resistance at all gives deltaU", false, true, 0, 0, 0.3f, 0.3f},
  };
  for (const Case& c : cases) {
    std::array<OpaqueLayer, 15> layers{};
    layers[4] = {c.layer, c.counts, 0.3f, 0.04f};
    EXPECT_NEAR(OpaqueU(layers, c.rsi, c.rse, c.delta_u), c.expected, 0.0005f) << c.what;
  }
}

TEST(WindowGeometry, FromOuterSizeAndFrameWidth) {
  WindowFrameInput in;
  in.width = 1.23f, in.height = 1.48f, in.frame = 0.1f;
  WindowGeometry g = ComputeWindowGeometry(in);
  EXPECT_NEAR(g.frame_area, 0.502f, 1e-5f);
  EXPECT_NEAR(g.glazing_perimeter, 4.62f, 1e-5f);
  EXPECT_NEAR(g.glazing_area, 1.3184f, 1e-5f);
  EXPECT_NEAR(g.mean_frame_width, 0.1f, 1e-6f);

  // Two sashes too wide for the frame: b is limited to W / 2n.
  in = {};
  in.width = 1.0f, in.height = 1.5f, in.frame = 0.3f, in.sashes = 2;
  g = ComputeWindowGeometry(in);
  EXPECT_NEAR(g.mean_frame_width, 0.25f, 1e-6f);
  EXPECT_NEAR(g.frame_area, 1.5f, 1e-5f);
  EXPECT_NEAR(g.glazing_area, 0, 1e-5f);
  EXPECT_NEAR(g.glazing_perimeter, 4.0f, 1e-5f);

  // A share above 100 % is 100 %: the whole opening is frame.
  in = {};
  in.width = 1.0f, in.height = 1.0f, in.frame = 150, in.share = true;
  g = ComputeWindowGeometry(in);
  EXPECT_NEAR(g.frame_area, 1.0f, 1e-5f);
  EXPECT_NEAR(g.glazing_area, 0, 1e-5f);

  // A second glazing type that does not fit is dropped.
  in = {};
  in.width = 1.0f, in.height = 1.0f, in.frame = 0.1f, in.second_type = true, in.second_area = 5;
  EXPECT_TRUE(ComputeWindowGeometry(in).drop_second_type);

  // The correction factor falls back to 0.7 only without a usable ratio; a ratio of 0.7 is a ratio.
  in = {};
  in.width = 1.0f, in.height = 1.0f, in.frame = 30, in.share = true;
  g = ComputeWindowGeometry(in);
  EXPECT_FALSE(g.fg_fallback);
  EXPECT_NEAR(g.fg, 0.7f, 1e-6f);
  in.width = 0;
  EXPECT_TRUE(ComputeWindowGeometry(in).fg_fallback);
  EXPECT_EQ(HorizontalMembers(true, -1), 5);
}

TEST(WindowGeometry, FrameShareOfTheStandardOrTheRealSize) {
  // The share of the standard size fixes b: the real size changes only Af and lg.
  WindowFrameInput in;
  in.frame = 30, in.share = true, in.standard = true, in.type = 0;
  in.width = 1.0f, in.height = 1.5f;
  const WindowGeometry small = ComputeWindowGeometry(in);
  in.width = 2.0f, in.height = 2.5f;
  const WindowGeometry large = ComputeWindowGeometry(in);
  EXPECT_FLOAT_EQ(small.mean_frame_width, large.mean_frame_width);
  EXPECT_GT(small.mean_frame_width, 0);
  EXPECT_NE(small.frame_area, large.frame_area);
  in.type = -1;  // no standard size chosen: no frame width
  EXPECT_EQ(ComputeWindowGeometry(in).mean_frame_width, 0);

  // The share of the real size is W x H x share exactly, whatever the sashes and transoms; b and lg follow them.
  in = {};
  in.width = 1.2f, in.height = 1.5f, in.frame = 25, in.share = true;
  const WindowGeometry one = ComputeWindowGeometry(in);
  in.sashes = 3, in.horizontal_members = 4;
  const WindowGeometry three = ComputeWindowGeometry(in);
  EXPECT_FLOAT_EQ(one.frame_area, 1.2f * 1.5f * 25 / 100.0f);
  EXPECT_FLOAT_EQ(three.frame_area, one.frame_area);
  EXPECT_NE(three.mean_frame_width, one.mean_frame_width);
  EXPECT_NE(three.glazing_perimeter, one.glazing_perimeter);
}

TEST(WindowU, ForItsDimensionsWithTheSlopeOnTheWholeUw) {
  WindowComponents c;
  c.width = c.height = 1.5f;
  c.ag = 1.5f, c.ug = 1.1f, c.af = 0.6f, c.uf = 1.3f, c.lg = 5.0f, c.psi = 0.04f;
  EXPECT_NEAR(*WindowUForDimensions(c), 1.2524f, 1e-4f);
  c.slope = 45;
  EXPECT_NEAR(*WindowUForDimensions(c), 1.3424f, 1e-4f);
  c.slope = 120;
  EXPECT_NEAR(*WindowUForDimensions(c), 1.2524f, 1e-4f);
  WindowComponents none;
  none.slope = 0;
  EXPECT_NEAR(*WindowUForDimensions(none), 0.18f, 1e-6f);
  // Areas exceeding the opening by more than 0.01 m2 and negative lengths leave Uw as it was.
  c.slope = 90, c.ag = 1.67f;
  EXPECT_FALSE(WindowUForDimensions(c).has_value());
  c.ag = 1.655f;
  EXPECT_TRUE(WindowUForDimensions(c).has_value());
  c.lg = -1;
  EXPECT_FALSE(WindowUForDimensions(c).has_value());
}

TEST(WindowU, ForTheStandardSizeOfItsType) {
  struct Case {
    int type;
    bool share;
    float frame, mean, expected;
    bool second = false;
  } cases[] = {
      {0, false, 0.12f, 0, 1.5730f},
      {3, false, 0.12f, 0, 1.50f},
      {0, true, 30, 0, 1.56f},
      {0, true, 30, 0.12f, 1.5730f},
      {-1, false, 0.12f, 0, 0},
      // A second glazing type adds a transom: Afs 0.7116, lgs 5.21 (three horizontal glazing edges).
      {0, false, 0.12f, 0, 3.02156f / 1.8204f, true},
      // A share without a derived frame width keeps the one-sash shape, a second type or not.
      {0, true, 30, 0, 1.56f, true},
  };
  for (const Case& c : cases) {
    StandardWindowInput in;
    in.type = c.type, in.share = c.share, in.frame = c.frame, in.mean_frame_width = c.mean;
    in.second_type = c.second;
    in.components.ug = 1.1f, in.components.uf = 1.8f, in.components.psi = 0.1f;
    EXPECT_NEAR(StandardSizeWindowU(in), c.expected, 0.005f) << c.type << " " << c.share << " " << c.mean;
  }
}

CurtainWallInput OneGlazedCell() {
  CurtainWallInput in;
  in.columns = 1, in.rows_choice = 0;
  in.widths = {1.5f, 0, 0};
  in.heights = {0, 3.0f, 0};
  in.bm = in.bt = 0.05f, in.bf = 0.12f;
  in.um = in.ut = 1.8f, in.ug = 1.1f, in.psi_g = 0.06f;
  return in;
}

TEST(CurtainWall, ColumnGeometryByInfill) {
  CurtainWallInput in = OneGlazedCell();
  ColumnGeometry g = CurtainWallColumn(in, 1);
  EXPECT_NEAR(g.a_cw, 4.5f, 1e-5f);
  EXPECT_NEAR(g.a_m, 0.15f, 1e-5f);
  EXPECT_NEAR(g.a_t, 0.0725f, 1e-5f);
  EXPECT_NEAR(g.a_g, 4.2775f, 1e-5f);
  EXPECT_NEAR(g.l_g, 8.8f, 1e-5f);
  EXPECT_NEAR(g.a_ng, 0.2225f, 1e-5f);
  in.cells[1] = Infill::Window;
  g = CurtainWallColumn(in, 1);
  EXPECT_NEAR(g.a_f, 0.9984f, 1e-5f);
  EXPECT_NEAR(g.a_g, 3.2791f, 1e-5f);
  EXPECT_NEAR(g.l_gf, 7.84f, 1e-5f);
  EXPECT_NEAR(g.l_f, 8.8f, 1e-5f);
  in.cells[1] = Infill::Panel;
  g = CurtainWallColumn(in, 1);
  EXPECT_NEAR(g.a_p, 4.2775f, 1e-5f);
  EXPECT_NEAR(g.a_op, 4.5f, 1e-5f);
  EXPECT_NEAR(g.a_g, 0, 1e-6f);
}

TEST(CurtainWall, UByComponentsWithTheSlopeOnTheGlazingOnly) {
  CurtainWallInput in = OneGlazedCell();
  CurtainWallResult r = CurtainWallU(in);
  EXPECT_NEAR(r.u, 1.252f, 0.0005f);
  EXPECT_NEAR(r.transparent_area, 4.5f, 1e-5f);
  EXPECT_NEAR(r.opaque_area, 0, 1e-6f);
  EXPECT_NEAR(r.fg, 0.95f, 0.005f);
  EXPECT_NEAR(r.width, 1.5f, 1e-6f);
  EXPECT_EQ(r.split_choice, 0);
  in.slope = 60;
  EXPECT_NEAR(CurtainWallU(in).u, 1.309f, 0.0005f);

  // A second column with a panel: the opaque part gets its own U, the split derives the glazed one.
  in = OneGlazedCell();
  in.columns = 2, in.widths[1] = 1.5f, in.cells[4] = Infill::Panel, in.up = 0.5f, in.psi_p = 0.1f;
  r = CurtainWallU(in);
  EXPECT_NEAR(r.u, 1.006f, 0.0005f);
  EXPECT_NEAR(*r.opaque_u, 0.760f, 0.0005f);
  EXPECT_EQ(r.split_choice, 1);
  EXPECT_NEAR(r.width, 3.0f, 1e-6f);

  // A negative psi drops its term; a second row of height 0 fails the section.
  in = OneGlazedCell();
  in.psi_g = -0.5f;
  EXPECT_NEAR(CurtainWallU(in).u, (0.27f + 0.1305f + 4.70525f) / 4.5f, 1e-4f);
  in.rows_choice = 1;
  EXPECT_TRUE(CurtainWallU(in).failed);
  // An overflow is no result at all (the fields keep what they show), not a crash.
  in = OneGlazedCell();
  in.widths[0] = 3e38f, in.heights[1] = 3e38f;
  EXPECT_TRUE(CurtainWallU(in).fault);
  WindowComponents huge;
  huge.width = huge.height = 3e38f, huge.ag = 3e38f, huge.ug = 3e38f;
  EXPECT_FALSE(WindowUForDimensions(huge).has_value());
  in.rows_choice = -1;
  EXPECT_TRUE(CurtainWallU(in).failed);
}

TEST(CurtainWall, SplitOfTheSectionU) {
  EXPECT_NEAR(*SplitCurtainWallPart(1.0f, 3, 1, 0.8f, 0), 1.600f, 1e-5f);
  EXPECT_NEAR(*SplitCurtainWallPart(1.0f, 3, 1, 1.5f, 0), -0.500f, 1e-5f);
  EXPECT_NEAR(*SplitCurtainWallPart(1.0f, 3, 1, 1.6f, 1), 0.8f, 1e-5f);
  EXPECT_FALSE(SplitCurtainWallPart(1.0f, 3, 1, 0, 0).has_value());
}

}  // namespace
}  // namespace constructions
