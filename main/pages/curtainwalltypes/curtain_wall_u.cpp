/*
 * Computes the U of a curtain-wall section from its grid and splits a given section U onto the
 * transparent and opaque parts. ComputeSectionU sums the areas and joint lengths that ColumnAreas
 * collects field by field for the columns in use, then divides the heat flow by the total area. A
 * column area of 0 is the sign by which an unusable column makes the whole section incomplete.
 * DistributeSectionU stands apart and needs just the section U, the two areas and the given part's
 * U. The functions share no state.
 */
#include "main/pages/curtainwalltypes/curtain_wall_u.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace curtainwalltypes {
namespace {

// Results must fit a float, so a finite double beyond FLT_MAX is rejected too.
bool Finite(double v) { return std::isfinite(v) && std::fabs(v) <= FLT_MAX; }

// What one field of width w and height h gives its column.
SectionAreas Field(const SectionGrid& g, double w, double h, int kind) {
  SectionAreas f;
  // The mullion takes the full field height and the transom just the width beside it, so their
  // crossing is not counted twice. For 1.2 x 3.0 with profiles of 0.05 that is 0.15 and 1.15 x
  // 0.05 = 0.0575.
  const double w0 = w - g.mullionWidth, h0 = h - g.transomWidth, b = g.frameWidth;
  const double amf = g.mullionWidth * h, atf = w0 * g.transomWidth;
  f.am = amf;
  f.at = atf;
  switch (kind) {
    case 0:
      f.ag = w * h - amf - atf;
      f.lGT = 2 * w0 + 2 * h0;
      f.aFrameTransparent = amf + atf;
      break;
    case 1:
      f.ap = w * h - amf - atf;
      f.lPT = 2 * w0 + 2 * h0;
      f.aOpaque = w * h;
      f.amOpaque = amf;
      f.atOpaque = atf;
      break;
    default:
      // The upright frame members run the full clear height and the horizontal ones fit between
      // them: for 1.2 x 1.5 with a frame of 0.12, 0.24 x 0.91 + 0.24 x 1.45 = 0.5664.
      f.af = 2 * b * (w0 - 2 * b) + 2 * b * h0;
      f.ag = w * h - amf - atf - f.af;
      f.lGF = 2 * (w0 - 2 * b) + 2 * (h0 - 2 * b);
      f.lFT = 2 * w0 + 2 * h0;
      f.aFrameTransparent = amf + atf + f.af;
      break;
  }
  return f;
}

// The sum of the terms whose two factors are both positive.
double PositiveTerms(std::initializer_list<std::pair<double, double>> terms) {
  double sum = 0;
  for (const auto& [a, b] : terms)
    if (a > 0 && b > 0) sum += a * b;
  return sum;
}

}  // namespace

SectionAreas& SectionAreas::operator+=(const SectionAreas& o) {
  acw += o.acw, am += o.am, at += o.at, ag += o.ag, ap += o.ap, af += o.af;
  lGT += o.lGT, lGF += o.lGF, lFT += o.lFT, lPT += o.lPT;
  aOpaque += o.aOpaque, aFrameTransparent += o.aFrameTransparent, amOpaque += o.amOpaque, atOpaque += o.atOpaque;
  return *this;
}

// The numbers are positions in rowHeight: a single row uses the middle one, and the top one joins
// last.
std::vector<int> ActiveRows(int transomIndex) {
  switch (transomIndex) {
    case 0: return {1};
    case 1: return {1, 2};
    case 2: return {0, 1, 2};
    default: return {};
  }
}

int ActiveColumns(int mullionIndex) { return mullionIndex == 1 ? 2 : mullionIndex == 2 ? 3 : 1; }

SectionAreas ColumnAreas(const SectionGrid& g, int column) {
  SectionAreas out;
  const std::vector<int> rows = ActiveRows(g.transomIndex);
  if (rows.empty()) return out;
  const double w = g.columnWidth[static_cast<std::size_t>(column)];
  double height = 0;
  bool nonPositive = false;
  for (int r : rows) {
    height += g.rowHeight[static_cast<std::size_t>(r)];
    nonPositive = nonPositive || g.rowHeight[static_cast<std::size_t>(r)] <= 0;
  }
  SectionAreas fields;
  for (int r : rows) {
    const int kind = g.kind[static_cast<std::size_t>(3 * column + r)];
    if (kind < 0 || kind > 2) break;  // a field of no kind ends the column
    fields += Field(g, w, g.rowHeight[static_cast<std::size_t>(r)], kind);
  }
  out = fields;
  out.acw = w * height;
  // With several rows, one row without height voids the column even if the others add up to a
  // positive height.
  if (out.acw < 0 || (rows.size() > 1 && nonPositive)) out.acw = 0;
  return out;
}

SectionU ComputeSectionU(const SectionGrid& g, const ComponentValues& v) {
  SectionU out;
  SectionAreas s;
  bool incomplete = false;
  for (int c = 0; c < ActiveColumns(g.mullionIndex); ++c) {
    const SectionAreas column = ColumnAreas(g, c);
    incomplete = incomplete || !(column.acw > 0);
    s += column;
  }
  // A frame too wide for its field gives a negative glazing area, which ends here as an incomplete
  // section.
  if (incomplete || !(s.acw > 0) || s.am < 0 || s.at < 0 || s.ag < 0 || s.ap < 0 || s.af < 0 || s.aOpaque < 0)
    return out;
  // The glazing U grows by 0.002 per degree below vertical: at tilt 0, 0.9 becomes 1.08. Tilts
  // above 90 count as 90.
  const double ugTilted = v.ug + 0.002 * (90 - std::clamp(v.tilt, 0.0, 90.0));
  const double sum = PositiveTerms({{s.am, v.um}, {s.at, v.ut}, {s.ag, ugTilted}, {s.ap, v.up}, {s.af, v.uf},
                                    {s.lGT, v.psiGT}, {s.lGF, v.psiGF}, {s.lFT, v.psiFT}, {s.lPT, v.psiPT}});
  out.ucw = sum / s.acw;
  out.atr = std::max(s.acw - s.aOpaque, 0.0);
  out.aop = s.aOpaque;
  out.fg = out.atr > 0 ? (out.atr - s.aFrameTransparent) / out.atr : 0;
  if (out.atr > 0 && out.aop > 0) {
    // Takes in just the panel fields' own profiles, panels and joints, so it can differ from the
    // section U.
    const double uop = PositiveTerms({{s.amOpaque, v.um}, {s.atOpaque, v.ut}, {s.ap, v.up}, {s.lPT, v.psiPT}}) / out.aop;
    out.uop = std::max(uop, 0.0);
    out.option = 1;
  } else {
    out.option = out.atr > 0 ? 0 : 1;
  }
  for (int c = 0; c < ActiveColumns(g.mullionIndex); ++c) out.width += g.columnWidth[static_cast<std::size_t>(c)];
  if (!Finite(out.ucw) || !Finite(out.fg) || !Finite(out.uop.value_or(0)) || !Finite(out.width) || !Finite(s.acw)) {
    SectionU overflow;
    overflow.overflow = true;
    return overflow;
  }
  out.valid = true;
  return out;
}

Distribution DistributeSectionU(double ucw, double atr, double aop, int option, double given) {
  Distribution d;
  // With both areas but a section U of 0, the transparent branch below is taken and both parts end
  // at 0.
  if (!(atr > 0 && aop > 0 && ucw > 0)) {
    if (atr > 0 && ucw >= 0) {
      d.utr = ucw;
      d.copiesSectionU = true;
    } else if (aop > 0 && ucw >= 0) {
      d.uop = ucw;
      d.copiesSectionU = true;
    }
    return d;
  }
  const double a = atr + aop;
  if (option == 0) {
    d.utr = given;
    if (given > 0) {
      // The parts weighted by area must give back the section U: (1.2 x 4 - 1.0 x 3) / 1 = 1.8. A
      // given 1.7 yields -0.3, which is kept and flagged.
      d.uop = (ucw * a - given * atr) / aop;
      d.derivedNotPositive = !(d.uop > 0);
    }
  } else {
    d.uop = given;
    if (given > 0) {
      d.utr = (ucw * a - given * aop) / atr;
      d.derivedNotPositive = !(d.utr > 0);
    }
  }
  return d;
}

}  // namespace curtainwalltypes
