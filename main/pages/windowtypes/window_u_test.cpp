// The window U calculation against worked cases: the layout model and its inverse, Uw by both methods,
// the standard-size U, and the recalculation of a stored type giving what the page gives.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "main/pages/windowtypes/window_u.h"

namespace windowtypes {
namespace {

namespace rec = common::records;

TEST(WindowGeometry, LayoutModelAndItsInverse) {
  struct Case {
    double w, h, b;
    WindowLayout layout;
    double af, ag, lg;
  };
  const Case cases[] = {
      {1.23, 1.48, 0.12, {1, 0}, 0.5928, 1.2276, 4.46},
      {1.23, 1.48, 0.12, {2, 1}, 0.9804, 0.84, 7.48},
      {1.23, 1.48, 0.10, {1, 0}, 0.502, 1.3184, 4.62},
      {1.23, 1.48, 0.10, {1, 1}, 0.605, 1.2154, 6.48},
      {2.50, 2.40, 0.10, {2, 0}, 1.38, 4.62, 13.0},
  };
  for (const Case& c : cases) {
    const FrameGeometry g = LayoutGeometry(c.w, c.h, c.b, c.layout);
    EXPECT_NEAR(g.af, c.af, 1e-9) << c.layout.sashes << "/" << c.layout.bars;
    EXPECT_NEAR(g.ag, c.ag, 1e-9);
    EXPECT_NEAR(g.lg, c.lg, 1e-9);
    EXPECT_NEAR(FrameWidthFromArea(c.w, c.h, g.af, c.layout), c.b, 1e-9);
  }
  // An area beyond the layout gives the vertex width; nothing gives 0.
  EXPECT_NEAR(FrameWidthFromArea(1, 1, 5, {1, 0}), 0.5, 1e-12);
  EXPECT_EQ(FrameWidthFromArea(0, 0, 0, {1, 0}), 0.0);
}

TEST(WindowGeometry, FrameWidthOfTheWindow) {
  FrameInputs share{1.23, 1.48, 30, true, true, 0, false, {1, 0}};
  EXPECT_NEAR(WindowFrameWidth(share), 0.10963, 1e-5);
  EXPECT_NEAR(LayoutGeometry(1.23, 1.48, WindowFrameWidth(share), {1, 0}).af, 0.54612, 1e-4);
  FrameInputs own{1.5, 1.5, 30, true, false, 0, false, {2, 0}};
  EXPECT_NEAR(LayoutGeometry(1.5, 1.5, WindowFrameWidth(own), {2, 0}).af, 0.675, 1e-9);
  EXPECT_NEAR(WindowFrameWidth(own), 0.0808, 1e-4);
  // A share above 100 counts as 100: the frame fills the window.
  FrameInputs full{1.0, 1.5, 250, true, false, 0, false, {1, 0}};
  EXPECT_NEAR(WindowFrameWidth(full), 0.5, 1e-9);
  EXPECT_NEAR(LayoutGeometry(1.0, 1.5, WindowFrameWidth(full), {1, 0}).ag, 0.0, 1e-9);
  // A width entered directly is limited by the window; never negative.
  FrameInputs wide{1.0, 1.5, 0.8, false, false, 0, false, {1, 0}};
  EXPECT_NEAR(WindowFrameWidth(wide), 0.5, 1e-9);
  EXPECT_NEAR(LayoutGeometry(1.0, 1.5, 0.5, {1, 0}).af, 1.5, 1e-9);
  FrameInputs negative{1.0, 1.5, -0.1, false, false, 0, false, {1, 0}};
  EXPECT_EQ(WindowFrameWidth(negative), 0.0);
}

WindowUInputs Detailed(double slope) {
  WindowUInputs in;
  in.w = 1.23, in.h = 1.48, in.ag = 1.228, in.af = 0.593, in.lg = 4.46;
  in.ug = 1.1, in.uf = 1.3, in.psi = 0.04, in.slope = slope;
  return in;
}

TEST(WindowU, ByBothMethods) {
  struct Case {
    const char* what;
    WindowUInputs in;
    std::optional<double> uw;
  };
  WindowUInputs over = Detailed(90);
  over.ag += 0.02;
  WindowUInputs edge = Detailed(90);
  edge.ag += 0.009;  // the parts already exceed 1.23 x 1.48 by 0.0006
  WindowUInputs negativeLg = Detailed(90);
  negativeLg.lg = -1;
  WindowUInputs declared;
  declared.method = 1, declared.w = 1.5, declared.h = 1.5, declared.convAg = 1.0, declared.convUg = 1.1;
  declared.declaredU = 1.2;
  WindowUInputs noDeclared = declared;
  noDeclared.declaredU = 0;
  WindowUInputs tooMuchGlass = declared;
  tooMuchGlass.convAg = 3;
  WindowUInputs noKind = declared;
  noKind.standardKind = -1;
  // A window of no size has no areas: its Uw is the inclination term alone, by either method.
  WindowUInputs noSize;
  noSize.ug = 1.1, noSize.uf = 1.3, noSize.psi = 0.04, noSize.slope = 45;
  WindowUInputs noSizeDeclared = noSize;
  noSizeDeclared.method = 1, noSizeDeclared.convUg = 1.1, noSizeDeclared.declaredU = 1.2;
  const Case cases[] = {
      {"vertical", Detailed(90), 1.2631},
      {"horizontal", Detailed(0), 1.2631 + 0.18},
      {"slope above 90 counts as 90", Detailed(120), 1.2631},
      {"negative slope counts as 0", Detailed(-10), 1.4431},
      {"areas beyond the window", over, std::nullopt},
      {"areas within 0.01", edge, 1.2623},
      {"negative length", negativeLg, std::nullopt},
      {"declared value", declared, 1.2706},
      {"no declared value", noDeclared, 0.0},
      {"glazing larger than the window", tooMuchGlass, std::nullopt},
      {"no element type", noKind, 0.0},
      {"no size at 45 degrees", noSize, 0.09},
      {"no size at 45 degrees, declared value", noSizeDeclared, 0.09},
  };
  for (const Case& c : cases) {
    const WindowUResult r = WindowU(c.in);
    ASSERT_EQ(r.uw.has_value(), c.uw.has_value()) << c.what;
    if (c.uw) EXPECT_NEAR(*r.uw, *c.uw, 5e-4) << c.what;
  }
  EXPECT_EQ(WindowU(declared).smallGlazingShare, true);
  declared.convAg = 0.695 * 2.25;
  EXPECT_EQ(WindowU(declared).smallGlazingShare, false);
  // A share of exactly 0.69 as typed into the fields is not below 0.69.
  const struct {
    float w, h, ag;
  } exact[] = {{1, 1, 0.69f}, {2, 1.5f, 2.07f}};
  for (const auto& e : exact) {
    declared.w = e.w, declared.h = e.h, declared.convAg = e.ag;
    EXPECT_EQ(WindowU(declared).smallGlazingShare, false) << e.w << " x " << e.h;
  }
}

TEST(WindowU, BeyondSinglePrecisionWritesNothing) {
  WindowUInputs huge = Detailed(90);
  huge.w = 1e30, huge.h = 1e30, huge.ag = 1e30, huge.ug = 1e30;
  const WindowUResult r = WindowU(huge);
  EXPECT_FALSE(r.uw);
  EXPECT_TRUE(r.overflow);
}

TEST(WindowU, StandardSize) {
  WindowUInputs in = Detailed(0);  // no inclination term here
  in.frameDatum = 0.10;
  in.uf = 1.3;
  // Plain standard window 1.23 x 1.48 with b = 0.10: Ag 1.3184, Af 0.502, lg 4.62.
  EXPECT_NEAR(*StandardSizeU(in), (1.1 * 1.3184 + 1.3 * 0.502 + 0.04 * 4.62) / 1.8204, 1e-6);
  in.percent = true, in.frameDatum = 30, in.frameWidth = 0;
  const FrameGeometry g = StandardGeometry(in);
  EXPECT_NEAR(g.af, 0.54612, 1e-6);
  EXPECT_NEAR(g.lg, 4.5430, 1e-3);
  in.method = 1, in.declaredU = 1.234;
  EXPECT_NEAR(*StandardSizeU(in), 1.234, 1e-6);
  in.method = 5;
  EXPECT_EQ(*StandardSizeU(in), 0.0f);
}

rec::WindowTypeRecord Stored() {
  auto r = rec::new_window_type_record();
  r.set_f32("Width", 1.23f), r.set_f32("Height", 1.48f), r.set_f32("Slope", 90);
  r.set_f32("Ag", 1.3184f), r.set_f32("Af", 0.502f), r.set_f32("Lg", 4.62f);
  r.set_f32("Ug", 1.1f), r.set_f32("Uf", 1.3f), r.set_f32("PsiG", 0.04f);
  r.set_i16("FramePercentKnown", 0), r.set_f32("FramePercent", 0.1f);
  r.set_f32("Uw", 9), r.set_f32("UwStandard", 9);
  return r;
}

TEST(RecordRecalculation, GivesWhatThePageGives) {
  auto r = Stored();
  ASSERT_TRUE(RecalculateRecordWindowU(r));
  EXPECT_FLOAT_EQ(r.f32("Uw"), 1.26f);
  EXPECT_FLOAT_EQ(r.f32("Uw"), std::round(*WindowU(WindowUInputsOf(r)).uw * 100) / 100);
  RecalculateRecordStandardSizeU(r);
  EXPECT_FLOAT_EQ(r.f32("UwStandard"), 1.26f);

  // A halfway hundredth (1.005 lies a hair below it in single precision) is rounded up as the page's
  // "1,01" shows it, not down by the binary value.
  auto half = Stored();
  half.set_f32("Width", 1), half.set_f32("Height", 1);
  half.set_f32("Ag", 1), half.set_f32("Af", 0), half.set_f32("Lg", 0), half.set_f32("Ug", 1.005f);
  ASSERT_TRUE(RecalculateRecordWindowU(half));
  EXPECT_FLOAT_EQ(half.f32("Uw"), 1.01f);

  // Parts beyond the area by more than 0.01 keep the old Uw; by 0.005 it is recalculated.
  auto over = Stored();
  over.set_f32("Ag", 1.3184f + 0.02f);
  EXPECT_FALSE(RecalculateRecordWindowU(over));
  EXPECT_FLOAT_EQ(over.f32("Uw"), 9);
  over.set_f32("Ag", 1.3184f + 0.005f);
  EXPECT_TRUE(RecalculateRecordWindowU(over));

  // Declared value: a glazing share of 0.68 keeps the old Uw, 0.7141 gives 1.19.
  auto declared = Stored();
  declared.set_i16("StandardSizeMethod", 1);
  declared.set_f32("ConversionUg", 1.1f), declared.set_f32("MakerUw", 1.2f);
  declared.set_f32("ConversionAg", 0.68f * 1.23f * 1.48f);
  EXPECT_FALSE(RecalculateRecordWindowU(declared));
  declared.set_f32("ConversionAg", 1.3f);
  EXPECT_TRUE(RecalculateRecordWindowU(declared));
  EXPECT_FLOAT_EQ(declared.f32("Uw"), 1.19f);
  declared.set_f32("Slope", 45);
  RecalculateRecordStandardSizeU(declared);
  EXPECT_FLOAT_EQ(declared.f32("UwStandard"), 1.2f);

  // A frame share with a stored frame width of 100 mm uses t = 0.1 m; with 0 the percent rule.
  auto share = Stored();
  share.set_i16("FramePercentKnown", 1), share.set_f32("FramePercent", 30), share.set_f32("FrameWidth", 100);
  RecalculateRecordStandardSizeU(share);
  EXPECT_FLOAT_EQ(share.f32("UwStandard"), 1.26f);
  share.set_f32("FrameWidth", 0);
  EXPECT_NEAR(StandardGeometry(WindowUInputsOf(share)).af, 0.54612, 1e-5);
}

}  // namespace
}  // namespace windowtypes
