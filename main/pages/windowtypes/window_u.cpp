/*
 * Turns the inputs of a window type into its Uw and its U at the standard size, with plain
 * functions that keep no state between calls. A stored record goes through WindowUInputsOf into
 * WindowU or StandardSizeU, and the Recalculate functions write the rounded result back. WindowU
 * takes the areas and perimeters as given and checks them against the size, while StandardSizeU
 * takes its own from StandardGeometry. FrameWidthFromArea inverts LayoutGeometry, so a change to
 * one formula needs the matching change in the other.
 */
#include "main/pages/windowtypes/window_u.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "common/number_mask.h"

namespace windowtypes {
namespace {

namespace rec = common::records;

// (c1, c2) of the declared-value conversion by element type.
constexpr double kC1[] = {2.07, 1.89, 2.29, 2.67};

// A finite double above FLT_MAX fails too, because the results are narrowed to float.
bool Finite(double v) { return std::isfinite(v) && std::fabs(v) <= FLT_MAX; }

double Slope(double alpha) { return std::clamp(alpha, 0.0, 90.0); }

// Rounded to two decimals by writing the single-precision value as the page shows it ("######0.00")
// and reading the text back, so a stored type and the page round a halfway hundredth alike.
float TwoDecimals(float v) { return common::ValueThroughMask(v, "######0.00"); }

}  // namespace

FrameGeometry LayoutGeometry(double w, double h, double b, WindowLayout l) {
  const double n = l.sashes, k = l.bars;
  FrameGeometry g;
  g.af = b * (w - 2 * n * b) * (k + 2) + 2 * n * b * h;
  g.ag = w * h - g.af;
  g.lg = 2 * (k + 1) * (w - 2 * n * b) + 2 * n * (h - (k + 2) * b);
  return g;
}

double FrameWidthFromArea(double w, double h, double af, WindowLayout l) {
  const double n = l.sashes, k = l.bars;
  const double p = (k + 2) * w + 2 * n * h;
  const double q = 2 * n * (k + 2);
  const double d = p * p - 4 * q * af;
  const double b = d >= 0 ? (p - std::sqrt(d)) / (2 * q) : p / (2 * q);
  return std::fabs(b);
}

StandardSize StandardSizeOf(int kind) {
  switch (kind) {
    case 0: return {1.23, 1.48};
    case 1: return {1.14, 1.40};
    case 2: return {1.10, 2.20};
    case 3: return {2.50, 2.40};
    default: return {};
  }
}

WindowLayout StandardLayout(int kind, bool secondGlazing) {
  if (kind == 3) return {2, 0};
  return {1, secondGlazing ? 1 : 0};
}

double LimitedFrameShare(double percent) { return std::clamp(percent, 0.0, 100.0); }

double WindowFrameWidth(const FrameInputs& in) {
  const double n = in.layout.sashes, k = in.layout.bars;
  if (!in.percent) {
    double b = in.datum;
    // Compared in single precision, so a difference in the last digits of the doubles does not
    // trigger the limit. The height test then works on the width already limited here: 0.8 in a
    // 1.0 x 1.5 window becomes 0.5, and 2 * 0.5 fits the height.
    if (static_cast<float>(2 * n * b) > static_cast<float>(in.w)) b = in.w / (2 * n);
    if (static_cast<float>((k + 2) * b) > static_cast<float>(in.h)) b = in.h / (k + 2);
    return std::max(b, 0.0);
  }
  const double p = LimitedFrameShare(in.datum);
  if (in.shareOfStandard) {
    const StandardSize s = StandardSizeOf(in.standardKind);
    // Solved on the standard element's layout, not on in.layout: 30 % of 1.23 x 1.48 is 0.54612
    // m2, which gives about 0.1096 m. An unknown kind has size 0 x 0 and gives 0.
    return FrameWidthFromArea(s.w, s.h, s.w * s.h * p / 100, StandardLayout(in.standardKind, in.secondGlazing));
  }
  return FrameWidthFromArea(in.w, in.h, in.w * in.h * p / 100, in.layout);
}

WindowUResult WindowU(const WindowUInputs& in) {
  WindowUResult out;
  double u = 0;
  if (in.method == 0) {
    const double ag2 = in.second ? in.ag2 : 0, ug2 = in.second ? in.ug2 : 0;
    const double lg2 = in.variablePsi ? in.lg2 : 0, psi2 = in.variablePsi ? in.psi2 : 0;
    const double area = in.ag + ag2 + in.af;
    // Stands before the range checks because comparisons with NaN are false and would let it
    // through.
    if (!Finite(area) || !Finite(in.w * in.h)) return {std::nullopt, std::nullopt, true};
    // Only an excess is refused. Parts that sum to less than the window pass, and u is then
    // averaged over their sum, not over w h.
    if (area - in.w * in.h > 0.01) return out;
    if (in.ag < 0 || ag2 < 0 || in.af < 0 || in.lg < 0 || lg2 < 0) return out;
    if (area > 0) u = (ug2 * ag2 + in.ug * in.ag + in.uf * in.af + in.psi * in.lg + psi2 * lg2) / area;
  } else if (in.method == 1) {
    const double aw = in.w * in.h, agd = in.convAg, afd = aw - agd;
    if (!Finite(aw) || !Finite(afd)) return {std::nullopt, std::nullopt, true};
    if (agd < 0 || afd < 0) return out;
    // The share as the single-precision fields give it: a typed 0.69 m2 of a 1 x 1 m window is 0.69, not
    // the hair below it that the double quotient of the float inputs makes of it.
    if (aw > 0) out.smallGlazingShare = static_cast<float>(agd) / static_cast<float>(aw) < 0.69f;
    if (in.declaredU > 0 && agd + afd > 0 && in.standardKind >= 0 && in.standardKind <= 3) {
      const double fg = agd / (agd + afd);
      // c2 - c1 = 1 makes the weights of the two U values sum to 1, so a declared U equal to
      // convUg comes out unchanged. With kind 0, declared 1.2, convUg 1.1 and 1.0 of 2.25 m2
      // glazed, the bracket is 3.684 - 2.277 = 1.407 and u is 1.407 * 0.5556 + 1.1 * 0.4444 =
      // 1.2706.
      const double c1 = kC1[in.standardKind], c2 = c1 + 1;
      u = (c2 * in.declaredU - c1 * in.convUg) * (1 - fg) + fg * in.convUg;
    }
  }
  // Also reached when no branch has set u; the result is then the inclination term alone.
  u += (90 - Slope(in.slope)) * 0.002;
  if (!Finite(u)) return {std::nullopt, out.smallGlazingShare, true};
  out.uw = static_cast<float>(u);
  return out;
}

FrameGeometry StandardGeometry(const WindowUInputs& in) {
  const StandardSize s = StandardSizeOf(in.standardKind);
  // A share without a frame width fixes the area directly; the perimeter is that of one undivided
  // pane, whatever the element type or second glazing.
  if (in.percent && in.frameWidth <= 0) {
    FrameGeometry g;
    g.af = s.w * s.h * LimitedFrameShare(in.frameDatum) / 100;
    g.ag = s.w * s.h - g.af;
    const double t = FrameWidthFromArea(s.w, s.h, g.af, {1, 0});
    g.lg = 2 * (s.w - 2 * t) + 2 * (s.h - 2 * t);
    return g;
  }
  const double b = in.percent ? in.frameWidth : in.frameDatum;
  return LayoutGeometry(s.w, s.h, b, StandardLayout(in.standardKind, in.second));
}

std::optional<float> StandardSizeU(const WindowUInputs& in) {
  double u = 0;
  if (in.method == 1) {
    u = in.declaredU;
  } else if (in.method == 0) {
    const FrameGeometry s = StandardGeometry(in);
    double ug = in.ug, psi = in.psi;
    // The standard geometry has one glazing area, so two glazings are merged by area first: 1.1 on
    // 1.0 m2 and 0.7 on 0.5 m2 count as 0.967. The psi values are merged by length in the same
    // way.
    if (in.second && in.ag + in.ag2 > 0) ug = (in.ug * in.ag + in.ug2 * in.ag2) / (in.ag + in.ag2);
    if (in.variablePsi && in.lg + in.lg2 > 0) psi = (in.psi * in.lg + in.psi2 * in.lg2) / (in.lg + in.lg2);
    if (s.ag + s.af > 0) u = (ug * s.ag + in.uf * s.af + psi * s.lg) / (s.ag + s.af);
  }
  if (!Finite(u)) return std::nullopt;
  return static_cast<float>(u);
}

WindowUInputs WindowUInputsOf(const rec::WindowTypeRecord& r) {
  WindowUInputs in;
  in.method = r.i16("StandardSizeMethod");
  in.standardKind = r.i16("StandardSizeKind");
  in.w = r.f32("Width");
  in.h = r.f32("Height");
  in.slope = r.f32("Slope");
  in.ag = r.f32("Ag");
  in.ug = r.f32("Ug");
  in.af = r.f32("Af");
  in.uf = r.f32("Uf");
  in.lg = r.f32("Lg");
  in.psi = r.f32("PsiG");
  in.second = r.i16("HasSecondGlazing") != 0;
  in.ag2 = r.f32("Ag2");
  in.ug2 = r.f32("Ug2");
  in.variablePsi = r.i16("VariablePsiG") != 0;
  in.lg2 = r.f32("Lg2");
  in.psi2 = r.f32("PsiG2");
  in.convAg = r.f32("ConversionAg");
  in.convUg = r.f32("ConversionUg");
  in.declaredU = r.f32("MakerUw");
  in.percent = r.i16("FramePercentKnown") != 0;
  // Despite its name the field holds the frame width in metres when FramePercentKnown is 0.
  in.frameDatum = r.f32("FramePercent");
  in.frameWidth = in.percent ? r.f32("FrameWidth") / 1000.0 : 0.0;
  return in;
}

bool RecalculateRecordWindowU(rec::WindowTypeRecord& r) {
  const WindowUResult u = WindowU(WindowUInputsOf(r));
  if (!u.uw || u.smallGlazingShare.value_or(false)) return false;
  r.set_f32("Uw", TwoDecimals(*u.uw));
  return true;
}

// A method other than 0 or 1 yields 0, which is stored; only an overflow leaves the old value.
void RecalculateRecordStandardSizeU(rec::WindowTypeRecord& r) {
  if (const auto u = StandardSizeU(WindowUInputsOf(r))) r.set_f32("UwStandard", TwoDecimals(*u));
}

}  // namespace windowtypes
