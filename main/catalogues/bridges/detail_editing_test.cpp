// The quick editor's operations on a detail in memory and the scheme's transform and hit test.
#include <gtest/gtest.h>

#include "main/catalogues/bridges/detail_drawing.h"
#include "main/catalogues/bridges/detail_editing.h"

namespace bridges {
namespace {

DetailRegion Region(float x, float y, float w, float h) { return {RegionName("R"), x, y, w, h, 1, 1, 3}; }

// Three columns 0.1, 0.2 and 0.3 m wide under one region spanning them, a fourth beyond.
EditedDetail Columns() {
  EditedDetail d;
  d.model.regions = {Region(0, 0, 0.1f, 0.5f), Region(0.1f, 0, 0.2f, 0.5f), Region(0.3f, 0, 0.3f, 0.5f),
                     Region(0, 0.5f, 0.6f, 0.1f), Region(0.6f, 0, 0.2f, 0.6f)};
  d.model.conditions = {{0.8f, 0, 0.8f, 0.6f, 2, 23, -15, 20, 84}, {0, 0.6f, 0.6f, 0.6f, 0, 8, 20, 10, 50},
                        {0.1f, 0, 0.5f, 0, 0, 8, 20, 10, 50}};
  d.points = {{0.8f, 0.3f}, {0.3f, 0.6f}};
  EXPECT_EQ(BuildDetailMesh(d.model), MeshResult::Built);
  return d;
}

TEST(DetailEditing, LinkedChangeStretchesInsideAndMovesBeyond) {
  EditedDetail d = Columns();
  DimensionChange c{1.2f, 0.1f, true};
  ASSERT_EQ(ApplyRegionDimensions(d, 3, c), DimensionResult::Applied);
  const auto& r = d.model.regions;
  EXPECT_FLOAT_EQ(r[0].width, 0.2f);
  EXPECT_FLOAT_EQ(r[1].x, 0.2f);
  EXPECT_FLOAT_EQ(r[1].width, 0.4f);
  EXPECT_FLOAT_EQ(r[2].width, 0.6f);
  EXPECT_FLOAT_EQ(r[3].width, 1.2f);
  EXPECT_FLOAT_EQ(r[4].x, 1.2f);  // beyond: moved by 0.6
  EXPECT_FLOAT_EQ(d.model.conditions[0].x1, 1.4f);
  EXPECT_FLOAT_EQ(d.model.conditions[1].x2, 1.2f);  // inside: stretched
  EXPECT_FLOAT_EQ(d.model.conditions[2].x1, 0.2f);
  EXPECT_FLOAT_EQ(d.model.conditions[2].x2, 1.0f);
  EXPECT_FLOAT_EQ(d.points[0].x, 1.4f);  // the points move with their axes
  EXPECT_FLOAT_EQ(d.points[1].x, 0.6f);
  EXPECT_FLOAT_EQ(d.points[1].y, 0.6f);
  // The height was given unchanged: nothing moves along y.
  const EditedDetail start = Columns();
  for (std::size_t i = 0; i < r.size(); ++i) {
    EXPECT_FLOAT_EQ(r[i].y, start.model.regions[i].y);
    EXPECT_FLOAT_EQ(r[i].height, start.model.regions[i].height);
  }
  EXPECT_EQ(d.model.axisY, start.model.axisY);
}

TEST(DetailEditing, FreeChangeMovesOnlyTheRegionOrShiftsTheDetail) {
  EditedDetail d = Columns();
  DimensionChange grow{0.4f, 0.5f, false, /*widthKeepsX=*/false, true};  // "vpravo": X + Width stays
  ASSERT_EQ(ApplyRegionDimensions(d, 0, grow), DimensionResult::Applied);
  EXPECT_FLOAT_EQ(d.model.regions[0].x, 0);  // shifted back to 0 ...
  EXPECT_FLOAT_EQ(d.model.regions[0].width, 0.4f);
  EXPECT_FLOAT_EQ(d.model.regions[1].x, 0.4f);  // ... and everything else moved by the growth
  EXPECT_FLOAT_EQ(d.model.conditions[0].x1, 1.1f);
  EXPECT_FLOAT_EQ(d.points[0].x, 0.8f);  // points and axes are not shifted
  DimensionChange up{0.4f, 0.3f, false, true, true};
  ASSERT_EQ(ApplyRegionDimensions(d, 0, up), DimensionResult::Applied);
  EXPECT_FLOAT_EQ(d.model.regions[0].height, 0.3f);
  EXPECT_FLOAT_EQ(d.model.regions[0].y, 0);
}

TEST(DetailEditing, RefusalsChangeNothing) {
  EditedDetail d = Columns();
  const DetailModel before = d.model;
  for (DimensionChange c : {DimensionChange{0, 0.5f}, DimensionChange{-1, 0.5f}, DimensionChange{0.1f, 31}})
    EXPECT_EQ(ApplyRegionDimensions(d, 0, c), DimensionResult::Refused);
  EXPECT_FALSE(StoreRegionMaterial(d, 0, "X", 0, 1, 2));
  EXPECT_FALSE(StoreRegionMaterial(d, 0, "X", 1, -1, 2));
  EXPECT_EQ(d.model.regions[0].name, before.regions[0].name);
  EXPECT_FLOAT_EQ(d.model.regions[0].width, before.regions[0].width);
  ASSERT_TRUE(StoreRegionMaterial(d, 0, "  Cihla plná pálená, zdivo  ", 0.8f, 8, 4));
  EXPECT_EQ(d.model.regions[0].name, "Cihla plná pálená, z");
  EXPECT_EQ(d.model.regions[0].colorIndex, 4);
}

TEST(DetailEditing, IterationKeepsTheChosenRegion) {
  EditedDetail d = Columns();
  // Widening the bottom-spanning region 3 would widen column 1; keep column 1's width.
  std::vector<int> passes;  // the window shows each pass as it starts
  const IterationResult r = IterateKeptRegion(d, 3, 1, DimensionChange{0.9f, 0.1f, true}, true, false,
                                              [&passes](bool alongWidth, int pass) {
                                                EXPECT_TRUE(alongWidth);
                                                passes.push_back(pass);
                                              });
  ASSERT_FALSE(passes.empty());
  for (std::size_t i = 0; i < passes.size(); ++i) EXPECT_EQ(passes[i], static_cast<int>(i + 1));
  EXPECT_EQ(r.result, DimensionResult::Applied);
  EXPECT_FALSE(r.inexact);
  EXPECT_NEAR(d.model.regions[3].width, 0.9f, 1e-4);
  EXPECT_NEAR(d.model.regions[1].width, 0.2f, 1e-4);
  EXPECT_TRUE(IterateKeptRegion(d, 3, 3, DimensionChange{0.9f, 0.1f, true}, true, false).sameRegion);
  // A kept region beyond the edited one's x span only moves: no pass runs.
  EditedDetail beyond = Columns();
  int passCount = 0;
  const IterationResult b = IterateKeptRegion(beyond, 3, 4, DimensionChange{0.9f, 0.1f, true}, true, false,
                                              [&passCount](bool, int) { ++passCount; });
  EXPECT_EQ(passCount, 0);
  EXPECT_FALSE(b.inexact);
  EXPECT_NEAR(beyond.model.regions[4].width, 0.2f, 1e-6);
  EXPECT_NEAR(beyond.model.regions[4].x, 0.9f, 1e-6);
}

TEST(DetailEditing, IterationThatCannotHoldIsToldAfterItsLastPass) {
  // Region 3 spans column 1: it cannot shrink below column 1's kept width, so the width passes
  // run out and that is told once, right after the last width pass.
  EditedDetail d = Columns();
  std::vector<std::string> events;
  const IterationResult r = IterateKeptRegion(
      d, 3, 1, DimensionChange{0.1f, 0.1f, true}, true, true,
      [&events](bool alongWidth, int pass) { events.push_back((alongWidth ? "w" : "h") + std::to_string(pass)); },
      [&events](bool alongWidth) { events.push_back(alongWidth ? "inexact width" : "inexact height"); });
  ASSERT_NE(r.result, DimensionResult::Refused);
  EXPECT_EQ(r.inexact, 1);
  ASSERT_EQ(events.size(), 1001u);
  EXPECT_EQ(events[999], "w1000");
  EXPECT_EQ(events[1000], "inexact width");
}

TEST(DetailEditing, ConditionGroupsByEqualValues) {
  EditedDetail d = Columns();
  EXPECT_EQ(GroupBoundaryConditions(d.model), 2);
  EXPECT_EQ(d.model.conditions[0].group, 0);
  EXPECT_EQ(d.model.conditions[1].group, 1);
  EXPECT_EQ(d.model.conditions[2].group, 1);
}

TEST(DetailScheme, TransformAndHitTest) {
  DetailModel one;
  one.regions = {Region(0, 0, 0.3f, 0.2f)};
  const auto t = SchemeTransform::Of(one);
  ASSERT_TRUE(t);
  const SchemeBox b = t->box(one.regions[0]);
  EXPECT_NEAR(b.width, 2700, 1e-6);  // the longer side fills 2700, centred in 2900
  EXPECT_NEAR(b.left, 100, 1e-6);
  EXPECT_NEAR(b.top, (2900 - 1800) / 2.0, 1e-3);
  EXPECT_EQ(HitTestRegion(one, b.left, b.top), 0);  // on the border
  EXPECT_EQ(HitTestRegion(one, 50, 50), -1);

  DetailModel two;
  two.regions = {Region(0, 0, 1, 1), Region(0.5f, 0.5f, 0.5f, 0.5f)};
  const auto t2 = SchemeTransform::Of(two);
  EXPECT_NEAR(t2->px(0), 2800, 1e-6);  // the smallest x at the right-hand edge
  EXPECT_EQ(HitTestRegion(two, 1000, 1000), 1);  // the higher index where they overlap
  EXPECT_EQ(HitTestRegion(two, 2000, 2000), 0);

  DetailModel flat;
  flat.regions = {Region(0, 0, 0, 0.2f)};
  EXPECT_FALSE(SchemeTransform::Of(flat));
  EXPECT_EQ(HitTestRegion(flat, 1450, 1450), -1);
  platform::draw::Canvas canvas;
  EXPECT_FALSE(DrawRegions(canvas, flat, 0));
  EXPECT_TRUE(DrawRegions(canvas, two, 1));
}

}  // namespace
}  // namespace bridges
