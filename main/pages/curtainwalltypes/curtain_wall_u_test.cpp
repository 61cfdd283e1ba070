// The component method against worked cases: the areas of one column by field kinds and transom
// counts, the section U with its parts, and the split of an entered section U.
#include <gtest/gtest.h>

#include "main/pages/curtainwalltypes/curtain_wall_u.h"

namespace curtainwalltypes {
namespace {

SectionGrid OneColumn(int transoms, std::array<double, 3> heights, std::array<int, 9> kinds) {
  SectionGrid g;
  g.transomIndex = transoms;
  g.rowHeight = heights;
  g.columnWidth = {1.2, 0, 0};
  g.kind = kinds;
  g.mullionWidth = 0.05, g.transomWidth = 0.05, g.frameWidth = 0.12;
  return g;
}

TEST(ColumnAreas, ByFieldKinds) {
  struct Case {
    const char* what;
    SectionGrid grid;
    SectionAreas expected;
  };
  SectionAreas glazing;
  glazing.acw = 3.6, glazing.am = 0.15, glazing.at = 0.0575, glazing.ag = 3.3925, glazing.lGT = 8.2;
  glazing.aFrameTransparent = 0.2075;
  SectionAreas mixed;
  mixed.acw = 2.76, mixed.am = 0.115, mixed.at = 0.115, mixed.af = 0.5664, mixed.ag = 1.1011, mixed.ap = 0.8625;
  mixed.lGF = 4.24, mixed.lFT = 5.2, mixed.lPT = 3.8, mixed.aOpaque = 0.96, mixed.aFrameTransparent = 0.6989;
  mixed.amOpaque = 0.04, mixed.atOpaque = 0.0575;
  SectionAreas zeroHeight = mixed;
  const Case cases[] = {
      {"glazing, 2 transoms: the other rows are ignored", OneColumn(0, {9, 3.0, 9}, {0, 0, 0}), glazing},
      {"window over panel, 3 transoms", OneColumn(1, {0, 1.5, 0.8}, {0, 2, 1}), mixed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SectionAreas a = ColumnAreas(c.grid, 0);
    const SectionAreas& e = c.expected;
    const std::pair<double, double> pairs[] = {
        {a.acw, e.acw}, {a.am, e.am}, {a.at, e.at}, {a.ag, e.ag}, {a.ap, e.ap}, {a.af, e.af},
        {a.lGT, e.lGT}, {a.lGF, e.lGF}, {a.lFT, e.lFT}, {a.lPT, e.lPT}, {a.aOpaque, e.aOpaque},
        {a.aFrameTransparent, e.aFrameTransparent}, {a.amOpaque, e.amOpaque}, {a.atOpaque, e.atOpaque}};
    for (std::size_t i = 0; i < std::size(pairs); ++i) EXPECT_NEAR(pairs[i].first, pairs[i].second, 1e-6) << i;
    EXPECT_NEAR(a.am + a.at + a.ag + a.ap + a.af, a.acw, 1e-9);
  }
  // A height of 0 with several rows gives no column area; the components are still computed.
  const SectionAreas zero = ColumnAreas(OneColumn(1, {0, 1.5, 0}, {0, 2, 1}), 0);
  EXPECT_EQ(zero.acw, 0);
  EXPECT_GT(zero.at, 0);
  // A frame wider than half the opening is not clamped.
  SectionGrid wide = OneColumn(0, {0, 1.5, 0}, {0, 2, 0});
  wide.frameWidth = 0.7;
  const SectionAreas w = ColumnAreas(wide, 0);
  EXPECT_NEAR(w.af, 1.68, 1e-9);
  EXPECT_NEAR(w.ag, -0.0125, 1e-9);
  EXPECT_NEAR(w.lGF, -0.4, 1e-9);
}

SectionGrid WorkedSection() {
  SectionGrid g;
  g.transomIndex = 0;
  g.rowHeight = {0, 2.5, 0};
  g.columnWidth = {2.0, 7, 7};  // columns 1 and 2 are not in use
  g.mullionWidth = 0.1, g.transomWidth = 0.1;
  return g;
}

TEST(SectionU, ComponentMethod) {
  ComponentValues v;
  v.um = 1.5, v.ut = 1.5, v.ug = 0.9, v.psiGT = 0.12;
  SectionU s = ComputeSectionU(WorkedSection(), v);
  ASSERT_TRUE(s.valid);
  EXPECT_NEAR(s.ucw, 1.1592, 1e-4);
  EXPECT_NEAR(s.atr, 5.0, 1e-9);
  EXPECT_EQ(s.aop, 0);
  EXPECT_NEAR(s.fg, 0.912, 1e-9);
  EXPECT_NEAR(s.width, 2.0, 1e-9);
  EXPECT_EQ(s.option, 0);
  EXPECT_FALSE(s.uop);
  v.tilt = 0;
  EXPECT_NEAR(ComputeSectionU(WorkedSection(), v).ucw, 1.323, 1e-3);
  v.tilt = 120;
  EXPECT_NEAR(ComputeSectionU(WorkedSection(), v).ucw, 1.1592, 1e-4);
  // A negative psi or a U of 0 leaves its term out.
  v.tilt = 90, v.psiGT = -0.5, v.um = 0;
  EXPECT_NEAR(ComputeSectionU(WorkedSection(), v).ucw, (0.19 * 1.5 + 4.56 * 0.9) / 5.0, 1e-9);
  // A column in use without width makes the section incomplete.
  SectionGrid two = WorkedSection();
  two.mullionIndex = 1, two.columnWidth[1] = 0;
  EXPECT_FALSE(ComputeSectionU(two, v).valid);
  // Panels only: the opaque part takes the section U.
  SectionGrid panels = WorkedSection();
  panels.kind[1] = 1;
  v = {}, v.um = 1.5, v.ut = 1.5, v.up = 0.3, v.psiPT = 0.2;
  s = ComputeSectionU(panels, v);
  EXPECT_EQ(s.atr, 0);
  EXPECT_EQ(s.fg, 0);
  EXPECT_EQ(s.option, 1);
  // Beyond single precision nothing is written.
  SectionGrid huge = WorkedSection();
  huge.columnWidth[0] = 1e30, huge.rowHeight[1] = 1e30;
  EXPECT_TRUE(ComputeSectionU(huge, v).overflow);
}

TEST(SectionU, DistributionOntoTheParts) {
  Distribution d = DistributeSectionU(1.2, 3, 1, 0, 1.0);
  EXPECT_NEAR(d.uop, 1.8, 1e-9);
  EXPECT_FALSE(d.derivedNotPositive);
  d = DistributeSectionU(1.2, 3, 1, 0, 1.7);
  EXPECT_NEAR(d.uop, -0.3, 1e-9);
  EXPECT_TRUE(d.derivedNotPositive);
  d = DistributeSectionU(1.2, 3, 1, 1, 1.8);
  EXPECT_NEAR(d.utr, 1.0, 1e-9);
  d = DistributeSectionU(1.2, 0, 2, 0, 0);
  EXPECT_TRUE(d.copiesSectionU);
  EXPECT_EQ(d.uop, 1.2);
  EXPECT_EQ(d.utr, 0);
}

}  // namespace
}  // namespace curtainwalltypes
