/*
 * Calculates U-values, areas and junction lengths for opaque constructions, windows and curtain
 * walls from plain input structs, without touching a form or keeping state. A window goes through
 * in two stages: the geometry turns a frame width or share into areas and a glazing perimeter,
 * then the U functions weight the component values with them. A curtain wall is measured cell by
 * cell, summed over its columns and then divided by the section area. Unusable input comes back as
 * an empty optional, a flag or zero, depending on the function.
 */
#include "main/catalogues/constructions/construction_u.h"

#include <algorithm>
#include <cmath>

namespace constructions {
namespace {

// A vertical window (90) adds nothing, a slope of 30 adds 0.12 and a horizontal one 0.18; angles
// outside 0..90 count as the nearer limit.
float SlopeTerm(float slope) { return 0.002f * (90.0f - std::clamp(slope, 0.0f, 90.0f)); }

// The smaller root of 2nk b^2 - (kW + 2nH) b + Af = 0, as a width (a rounding-negative discriminant is 0).
float FrameWidthFromArea(float w, float h, int n, int k, float af) {
  const float p = static_cast<float>(k) * w + 2.0f * static_cast<float>(n) * h;
  const float disc = std::max(0.0f, p * p - 8.0f * static_cast<float>(n * k) * af);
  return std::fabs((p - std::sqrt(disc)) / (4.0f * static_cast<float>(n * k)));
}

struct FrameShape {
  float af, lg;
};

// The 2n uprights run the full height and the k horizontal members only the clear width between
// them, so corners count once. With 1.23 x 1.48 m, n = 1, k = 2 and b = 0.1, clear is 1.03, the
// frame area 0.502 m2 and the glazing perimeter 4.62 m.
FrameShape RealWindowFrame(float w, float h, int n, int k, float b) {
  const float clear = w - 2.0f * static_cast<float>(n) * b;
  return {b * (static_cast<float>(k) * clear + 2.0f * static_cast<float>(n) * h),
          2.0f * static_cast<float>(k - 1) * clear + 2.0f * static_cast<float>(n) * (h - static_cast<float>(k) * b)};
}

// Without a type the size is 0 x 0 and the width comes out as 0.
float FrameWidthOfStandard(const WindowFrameInput& in, float share) {
  const Size s = StandardWindowSize(in.type);
  const float af = s.width * s.height * share / 100.0f;
  if (in.type == 3) return FrameWidthFromArea(s.width, s.height, 2, 2, af);
  if (in.second_type) return FrameWidthFromArea(s.width, s.height, 1, 3, af);
  return FrameWidthFromArea(s.width, s.height, 1, 2, af);
}

}  // namespace

float OpaqueU(const std::array<OpaqueLayer, 15>& layers, float rsi, float rse, float delta_u) {
  float r = 0;
  for (const OpaqueLayer& l : layers)
    if (l.present && l.counts && l.d > 0 && l.lambda > 0) r += l.d / l.lambda;
  // Only negative resistances are replaced; an entered 0 stays 0, which is why the total is
  // checked before dividing.
  if (rsi < 0) rsi = 0.13f;
  if (rse < 0) rse = 0.04f;
  const float total = rsi + r + rse;
  const float u0 = total > 0 ? 1.0f / total : 0.0f;
  return u0 + delta_u;
}

Size StandardWindowSize(int type) {
  switch (type) {
    case 0: return {1.23f, 1.48f};
    case 1: return {1.14f, 1.40f};
    case 2: return {1.10f, 2.20f};
    case 3: return {2.50f, 2.40f};
    default: return {};
  }
}

int HorizontalMembers(bool bars, int bar_list_index) {
  if (!bars) return 2;
  if (bar_list_index == 0) return 3;
  if (bar_list_index == 1) return 4;
  return 5;
}

// Takes one of three routes to the frame: a share of the standard size gives a width that is
// applied to the real size, a share of the real size gives the area directly, and an entered width
// is first limited to what fits.
WindowGeometry ComputeWindowGeometry(const WindowFrameInput& in) {
  const float w = in.width, h = in.height;
  const int n = std::clamp(in.sashes, 1, 4), k = in.horizontal_members;
  WindowGeometry g;
  float b = 0;
  FrameShape frame{};
  if (in.share) {
    const float x = std::clamp(in.frame, 0.0f, 100.0f);
    if (in.standard) {
      b = FrameWidthOfStandard(in, x);
      frame = RealWindowFrame(w, h, n, k, b);
    } else {
      frame.af = w * h * x / 100.0f;
      b = FrameWidthFromArea(w, h, n, k, frame.af);
      // Only the perimeter is taken from the derived width; the frame area stays exactly the
      // entered share.
      frame.lg = RealWindowFrame(w, h, n, k, b).lg;
    }
  } else {
    b = in.frame;
    // Uprights and horizontal members may at most fill the window: with w = 1 and one sash, an
    // entered 0.6 becomes 0.5.
    if (2.0f * static_cast<float>(n) * b > w) b = w / (2.0f * static_cast<float>(n));
    if (static_cast<float>(k) * b > h) b = h / static_cast<float>(k);
    if (b < 0) b = 0;
    frame = RealWindowFrame(w, h, n, k, b);
  }
  const float whole = w * h;
  if (in.second_type) {
    const float ag = whole - frame.af - in.second_area;
    g.glazing_area = ag;
    // With 1.8 m2 in all, 0.5 of frame and 1.5 of second type, -0.2 would remain, so the second
    // type is dropped and the glazing becomes 1.3.
    if (ag < 0) {
      g.glazing_area = whole - frame.af;
      g.drop_second_type = true;
    }
  } else {
    g.glazing_area = whole - frame.af;
  }
  g.frame_area = frame.af;
  g.glazing_perimeter = frame.lg;
  g.mean_frame_width = b;
  if (whole > 0) {
    const std::optional<float> fg = GlazingCorrectionFactor(
        whole, frame.af, in.second_type && !g.drop_second_type && in.second_is_panel, in.second_area);
    g.fg_fallback = !fg;
    if (fg) g.fg = *fg;
  }
  return g;
}

std::optional<float> GlazingCorrectionFactor(float whole, float af, bool second_is_panel, float ag2) {
  float fg = (whole - af) / whole;
  if (second_is_panel) {
    fg = (whole - af - ag2) / whole;
    // Written as a negated comparison so that a NaN also becomes 0.3.
    if (!(fg > 0)) fg = 0.3f;
  }
  if (fg < 0 || fg > 1 || !std::isfinite(fg)) return std::nullopt;
  return fg;
}

std::optional<float> WindowUForDimensions(const WindowComponents& c) {
  const float areas = c.ag2 + c.ag + c.af;
  // Only an excess is refused. Smaller areas are accepted, and the sum below is divided by the
  // entered areas, not by W x H.
  if (areas - c.width * c.height > 0.01f) return std::nullopt;
  if (c.ag < 0 || c.ag2 < 0 || c.af < 0 || c.lg < 0 || c.lg2 < 0) return std::nullopt;
  float uw = 0;
  if (areas > 0) uw = (c.ug2 * c.ag2 + c.ug * c.ag + c.uf * c.af + c.psi * c.lg + c.psi2 * c.lg2) / areas;
  const float result = uw + SlopeTerm(c.slope);
  if (!std::isfinite(result)) return std::nullopt;
  return result;
}

float StandardSizeWindowU(const StandardWindowInput& in) {
  const Size s = StandardWindowSize(in.type);
  const float w = s.width, h = s.height, x = in.frame;
  float af = 0, lg = 0;
  // The share is used directly only while no effective width is known; otherwise that width is
  // applied to the standard size.
  const bool from_share = in.share && in.mean_frame_width <= 0;
  if (from_share) {
    const float p = std::min(x, 100.0f);
    af = w * h * p / 100.0f;
    // Width of an even frame around a single pane, the smaller root of 4t^2 - 2(w + h)t + af = 0.
    const float t = std::fabs(((w + h) - std::sqrt(std::max(0.0f, (w + h) * (w + h) - 4.0f * af))) / 4.0f);
    lg = 2.0f * (w - 2.0f * t) + 2.0f * (h - 2.0f * t);
  } else {
    const float b = in.share ? in.mean_frame_width : x;
    if (in.type == 3) {
      af = 2 * b * (w - 4 * b) + 4 * b * h;
      lg = 2 * (w - 4 * b) + 4 * (h - 2 * b);
    } else if (in.second_type) {
      af = 3 * b * (w - 2 * b) + 2 * b * h;
      lg = 3 * (w - 2 * b) + 2 * (h - 3 * b);
    } else {
      af = 2 * b * (w - 2 * b) + 2 * b * h;
      lg = 2 * (w - 2 * b) + 2 * (h - 2 * b);
    }
  }
  const float ag = w * h - af;
  const WindowComponents& c = in.components;
  float ug = c.ug;
  // The two glazings keep the proportion of the real window: 1.0 m2 at 1.1 and 0.5 m2 at 0.8 give
  // 1.0. The psi values are weighted by length in the same way.
  if (in.second_type && c.ag + c.ag2 > 0) ug = (c.ag * c.ug + c.ag2 * c.ug2) / (c.ag + c.ag2);
  float psi = c.psi;
  if (in.varying_psi && c.lg + c.lg2 > 0) psi = (c.lg * c.psi + c.lg2 * c.psi2) / (c.lg + c.lg2);
  if (ag + af <= 0) return 0;
  const float uws = (ug * ag + c.uf * af + psi * lg) / (ag + af);
  return std::isfinite(uws) ? uws : 0.0f;
}

ColumnGeometry CurtainWallColumn(const CurtainWallInput& in, int column) {
  ColumnGeometry g;
  static constexpr int kRows[3][4] = {{1, 2}, {2, 2, 3}, {3, 1, 2, 3}};  // count, rows used
  if (in.rows_choice < 0 || in.rows_choice > 2) return g;
  const int* rows = kRows[in.rows_choice];
  const float s = in.widths[static_cast<std::size_t>(column - 1)];
  float total = 0;
  bool bad_height = false;
  for (int i = 1; i <= rows[0]; ++i) {
    const float v = in.heights[static_cast<std::size_t>(rows[i] - 1)];
    total += v;
    if (v <= 0) bad_height = true;
  }
  g.a_cw = s * total;
  // A zero area marks the column as unusable, and CurtainWallU then fails the whole section, even
  // if the other columns are sound.
  if (g.a_cw < 0 || (rows[0] > 1 && bad_height)) g.a_cw = 0;
  for (int i = 1; i <= rows[0]; ++i) {
    const int r = rows[i];
    const float v = in.heights[static_cast<std::size_t>(r - 1)];
    const float w = s - in.bm, h = v - in.bt;
    // Each cell carries one mullion over its full height and one transom between mullions. For s =
    // 1.2, v = 1.5 and both members 0.05, that is 0.075 and 0.0575 m2, leaving 1.6675 m2 of
    // infill.
    const float a_in = s * v - in.bm * v - w * in.bt;
    g.a_m += in.bm * v;
    g.a_t += w * in.bt;
    switch (in.cells[static_cast<std::size_t>(3 * (column - 1) + (r - 1))]) {
      case Infill::Glazing:
        g.a_g += a_in;
        g.l_g += 2 * w + 2 * h;
        g.a_ng += in.bm * v + w * in.bt;
        break;
      case Infill::Panel:
        g.a_p += a_in;
        g.l_p += 2 * w + 2 * h;
        // A panel makes its entire cell opaque, members included; a_mo and a_to keep those members
        // apart for the opaque U.
        g.a_op += s * v;
        g.a_mo += in.bm * v;
        g.a_to += w * in.bt;
        break;
      case Infill::Window: {
        const float a_fc = 2 * in.bf * (w - 2 * in.bf) + 2 * in.bf * h;
        g.a_f += a_fc;
        g.a_g += a_in - a_fc;
        g.l_gf += 2 * (w - 2 * in.bf) + 2 * (h - 2 * in.bf);
        g.l_f += 2 * w + 2 * h;
        g.a_ng += in.bm * v + w * in.bt + a_fc;
        break;
      }
    }
  }
  return g;
}

namespace {

// A field added to ColumnGeometry must be added here too, or it stays 0 in the section total.
void Add(ColumnGeometry& sum, const ColumnGeometry& g) {
  sum.a_cw += g.a_cw, sum.a_m += g.a_m, sum.a_t += g.a_t, sum.a_g += g.a_g, sum.a_p += g.a_p, sum.a_f += g.a_f;
  sum.l_g += g.l_g, sum.l_gf += g.l_gf, sum.l_f += g.l_f, sum.l_p += g.l_p;
  sum.a_op += g.a_op, sum.a_ng += g.a_ng, sum.a_mo += g.a_mo, sum.a_to += g.a_to;
}

// A term of the sums counts only when both of its factors are positive.
float Term(float a, float b) { return a > 0 && b > 0 ? a * b : 0.0f; }

}  // namespace

CurtainWallResult CurtainWallU(const CurtainWallInput& in) {
  CurtainWallResult r;
  ColumnGeometry sum;
  bool marked = false;
  for (int c = 1; c <= std::clamp(in.columns, 1, 3); ++c) {
    const ColumnGeometry g = CurtainWallColumn(in, c);
    if (g.a_cw <= 0) marked = true;
    Add(sum, g);
  }
  if (sum.a_cw <= 0 || marked || sum.a_m < 0 || sum.a_t < 0 || sum.a_g < 0 || sum.a_p < 0 || sum.a_f < 0 ||
      sum.a_op < 0) {
    r.failed = true;
    return r;
  }
  r.transparent_area = std::max(0.0f, sum.a_cw - sum.a_op);
  r.opaque_area = sum.a_op;
  // a_ng holds the members and window frames of the non-panel cells, so this is the glass share of
  // the transparent part alone.
  r.fg = r.transparent_area > 0 ? (r.transparent_area - sum.a_ng) / r.transparent_area : 0.0f;
  const float ug_sloped = in.ug + SlopeTerm(in.slope);
  const float n = Term(in.um, sum.a_m) + Term(in.ut, sum.a_t) + Term(ug_sloped, sum.a_g) + Term(in.up, sum.a_p) +
                  Term(in.uf, sum.a_f) + Term(in.psi_g, sum.l_g) + Term(in.psi_gf, sum.l_gf) +
                  Term(in.psi_f, sum.l_f) + Term(in.psi_p, sum.l_p);
  r.u = n / sum.a_cw;
  if (!std::isfinite(r.u) || !std::isfinite(r.fg) || !std::isfinite(r.transparent_area)) {
    // Cleared before the flag is set, so no infinite or NaN value leaves with the result.
    r = CurtainWallResult{};
    r.fault = true;
    return r;
  }
  if (r.transparent_area > 0 && sum.a_op > 0 && r.u >= 0) {
    const float uo = (Term(in.um, sum.a_mo) + Term(in.ut, sum.a_to) + Term(in.up, sum.a_p) + Term(in.psi_p, sum.l_p)) /
                     sum.a_op;
    r.opaque_u = std::max(0.0f, uo);
    r.split_choice = 1;
  } else if (r.transparent_area > 0 && r.u >= 0) {
    r.split_choice = 0;
  } else if (sum.a_op > 0 && r.u >= 0) {
    r.split_choice = 1;
  }
  r.width = in.widths[0] + (in.columns >= 2 ? in.widths[1] : 0) + (in.columns >= 3 ? in.widths[2] : 0);
  return r;
}

// With U = 1.2, At = 6, Ao = 4 and Ut = 1.4 entered, Uo is (12 - 8.4) / 4 = 0.9. Both areas must
// be positive too. An entered value too high for the total gives a negative result, which is
// returned as it is: Ut = 2.5 gives -0.75.
std::optional<float> SplitCurtainWallPart(float u, float at, float ao, float entered, int choice) {
  if (entered <= 0 || at <= 0 || ao <= 0) return std::nullopt;
  const float derived = choice == 0 ? (u * (at + ao) - entered * at) / ao : (u * (at + ao) - entered * ao) / at;
  if (!std::isfinite(derived)) return std::nullopt;
  return derived;
}

}  // namespace constructions
