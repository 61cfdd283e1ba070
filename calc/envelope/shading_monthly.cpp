// shading_monthly.cpp: the monthly shading model of an element (see the header).
#include "calc/envelope/shading_monthly.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "calc/envelope/shading_monthly_tables.h"

namespace calc {
namespace {

using common::records::OpaqueRecord;
using common::records::TransparentRecord;

// The monthly model's own value of π.
constexpr double kPiMonthly = 3.1415;

// How the pair of fins splits one regression width. The two shares of a row add up to 1, so two
// equal fins together shade as much as the regression gives for one: with code 1 in the north the
// left fin gets a quarter and the right fin three quarters.
struct FinFactor {
  float left, right;
};
// Share of each fin's shadow by code (rows 0..9), northern / southern hemisphere.
constexpr std::array<FinFactor, 10> kFinNorth = {{{0, 1}, {0.25f, 0.75f}, {0.5f, 0.5f}, {0.75f, 0.25f}, {1, 0},
                                                  {1, 0}, {0.5f, 0.5f}, {0, 1}, {0.5f, 0.5f}, {0.5f, 0.5f}}};
constexpr std::array<FinFactor, 10> kFinSouth = {{{1, 0}, {1, 0}, {0.5f, 0.5f}, {0, 1}, {0, 1},
                                                  {0.25f, 0.75f}, {0.5f, 0.5f}, {0.75f, 0.25f}, {0.5f, 0.5f},
                                                  {0.5f, 0.5f}}};

// −H P ((a1 x + a2) + (b1 x + b2) Q) with P = depth/H, Q = distance/H, clipped to 0..H.
double RegressionShadow(const ShadingCoefficients& c, double x, double size, double depth, double distance) {
  // Both ratios divide by the size, and clamp needs an upper limit that is not below 0, so callers
  // check that the size is positive before they come here.
  const double p = depth / size, q = distance / size;
  // The bracket is normally negative, hence the leading minus. A large distance can turn it
  // positive; h then falls below 0 and the clamp makes it no shadow.
  const double h = -size * p * ((c.a1 * x + c.a2) + (c.b1 * x + c.b2) * q);
  return std::clamp(h, 0.0, size);
}

// Shadow width of one fin: the regression is run on the element's width, not its height, and the
// result is then cut to this fin's share.
double FinShadow(const ElementShadingInput& e, int month, int hemisphere, double x, float depth, float distance,
                 bool left) {
  // Written as !(x > 0) so that a NaN is turned away together with zero and negative values.
  if (e.code == 8 || !(depth > 0) || !(e.width > 0) || !(e.height > 0)) return 0;
  const auto c = FinShadingCoefficients(month, e.code, hemisphere);
  if (!c) return 0;
  const double w = RegressionShadow(*c, x, e.width, depth, distance);
  if (e.code < 0 || e.code > 9) return w;
  const FinFactor f = (hemisphere == 1 ? kFinNorth : kFinSouth)[static_cast<std::size_t>(e.code)];
  return w * (left ? f.left : f.right);
}

// Adds up weighted shadow heights over the flagged sectors, unlike the hourly model, which takes
// the largest. The weights of a code may add up to more than 1 (1.94 for code 2 in winter), so the
// sum can exceed the obstacle's own height and the caller has to cap it.
double ObstacleShadow(const ElementShadingInput& e, int month) {
  if (e.code == 8 || !(e.obstacle_height > 0) || !(e.obstacle_distance > 0) || !(e.width > 0) || !(e.height > 0))
    return 0;
  double sum = 0;
  for (int k = 1; k <= 8; ++k) {
    if (!e.sectors[static_cast<std::size_t>(k - 1)]) continue;
    const double theta = ObstacleSectorAltitude(month, k, e.code) * kPiMonthly / 180;
    // Limited per sector, before weighting, so that a sector whose sun clears the obstacles does
    // not cancel the shadow of another. Obstacles 5 m high at 10 m with the sun at 74.4° give 5 −
    // 35.8, which counts as 0.
    const double c = std::max(0.0, e.obstacle_height - std::tan(theta) * e.obstacle_distance);
    sum += c * ObstacleSectorWeight(month, k, e.code);
  }
  return sum;
}

}  // namespace

MonthlyShading MonthlyElementShading(const ElementShadingInput& e, int month, float latitude) {
  const float u = MonthlyBeamFraction(month, e.code);
  if (!e.shaded) return {u, -1};
  // Tested before the horizontal code and the dimensions, so entered factors also apply to a
  // horizontal element or one without a size. The product is not limited to 0..1.
  if (e.by_factors) return {-1, e.factors[0] * e.factors[1] * e.factors[2]};
  if (e.code == 8) return {u, -1};
  // Vertical projection of a tilted element: 2 m at 30° counts as 1 m. Overhang and obstacles work
  // on this height, the fins on the unprojected width.
  const double h = e.tilt != 90 ? e.height * std::sin(e.tilt * kPiMonthly / 180) : e.height;
  // Guards the divisions by h and by the width further down.
  if (!(h > 0) || !(e.width > 0)) return {u, -1};
  // Latitude 0 counts as southern here and in the sign of x below; the two tests must stay alike,
  // or coefficients and x would belong to different hemispheres.
  const int hemisphere = latitude > 0 ? 1 : 2;
  const double x = (latitude > 0 ? 1 : -1) * (static_cast<double>(latitude) - MonthlyDeclination(month));
  double overhang = 0;
  if (e.overhang_depth > 0) {
    if (const auto c = OverhangShadingCoefficients(month, e.code, hemisphere)) {
      overhang = RegressionShadow(*c, x, h, e.overhang_depth, e.overhang_distance);
    }
  }
  // min is given its type explicitly because the shadow is a double and the width a float.
  const double left = std::min<double>(FinShadow(e, month, hemisphere, x, e.left_fin_depth, e.left_fin_distance, true), e.width);
  const double right = std::min<double>(FinShadow(e, month, hemisphere, x, e.right_fin_depth, e.right_fin_distance, false), e.width);
  const double obstacles = std::min(ObstacleShadow(e, month), h);
  // The overhang shades from the top and the obstacles from the bottom, so their shadows add.
  // Where they overlap the difference is negative: 1.2 − 0.753 − 0.922 becomes 0.
  const double free_height = std::max(0.0, h - obstacles - std::min(overhang, h));
  const double free_width = std::max(0.0, e.width - left - right);
  // Share of the area left in the sun, 0..1. With 1.5 of 2 m free in height and 3 of 4 m in width
  // it is 4.5 / 8 = 0.5625.
  const double r = free_height * free_width / (h * e.width);
  return {static_cast<float>(u * r), -1};
}

ElementShadingInput WindowShadingInput(const TransparentRecord& w) {
  ElementShadingInput e;
  e.code = w.i16("Orientation");
  // This flag is stored as a float, so it is rounded before the comparison: 0.9 still counts as
  // set.
  e.shaded = std::lround(w.f32("FixedObstacles")) == 1;
  e.by_factors = w.i16("DetailedObstacles") == 0;
  e.factors = {w.f32("ShadingFactorBuildings"), w.f32("ShadingFactorOverhangs"), w.f32("ShadingFactorFins")};
  e.width = w.f32("Width");
  e.height = w.f32("Height");
  e.tilt = w.f32("Slope");
  e.overhang_depth = w.f32("OverhangD");
  e.overhang_distance = w.f32("OverhangL");
  e.left_fin_depth = w.f32("RightFinD");  // offsets 398, 402: the model's left fin
  e.left_fin_distance = w.f32("RightFinL");
  e.right_fin_depth = w.f32("LeftFinD");  // offsets 416, 420: the model's right fin
  e.right_fin_distance = w.f32("LeftFinL");
  // The letters change meaning here: L is the obstacles' height and D their distance, while for
  // overhang and fins D is the depth and L the distance.
  e.obstacle_height = w.f32("SurroundingL");
  e.obstacle_distance = w.f32("SurroundingD");
  // Element k holds sector k + 1; ObstacleShadow relies on the same shift.
  for (std::size_t k = 0; k < 8; ++k) e.sectors[k] = std::lround(w.f32("Segments", k)) == 1;
  return e;
}

ElementShadingInput OpaqueShadingInput(const OpaqueRecord& s) {
  ElementShadingInput e;
  e.code = s.i16("Orientation");
  e.shaded = s.i16("ShadedByFixedObstacles") == 1;
  e.by_factors = s.i16("DetailedObstacleInput") == 0;
  e.factors = {s.f32("ShadingFactorFh"), s.f32("ShadingFactorFf"), s.f32("ShadingFactorFc")};
  if (s.i16("SurfaceInputMethod") == 1) {
    e.width = s.f32("TotalWidth");
    e.height = s.f32("TotalHeight");
  } else {
    const float area = s.f32("NetSurface");
    // An area that is not positive gives sides of 0 instead of the root of a negative number, and
    // MonthlyElementShading then returns the plain beam share.
    e.width = e.height = area > 0 ? std::sqrt(area) : 0.0f;
  }
  e.tilt = s.f32("Slope");
  e.overhang_depth = s.f32("OverhangDimA");
  e.overhang_distance = s.f32("OverhangDimB");
  e.left_fin_depth = s.f32("LeftWallDimA");
  e.left_fin_distance = s.f32("LeftWallDimB");
  e.right_fin_depth = s.f32("RightWallDimA");
  e.right_fin_distance = s.f32("RightWallDimB");
  // A is a depth for the overhang and the side walls but a height here; B is a distance
  // throughout.
  e.obstacle_height = s.f32("SurroundingDimA");
  e.obstacle_distance = s.f32("SurroundingDimB");
  for (std::size_t k = 0; k < 8; ++k) e.sectors[k] = std::lround(s.f32("SurroundingSectors", k)) == 1;
  return e;
}

ElementShadingInput CurtainWallShadingInput(const common::records::CurtainWallRecord& c, CurtainWallBand band) {
  ElementShadingInput e;
  e.code = c.i16("Orientation");
  e.shaded = c.i16("FixedObstacles") == 1;
  e.by_factors = c.i16("DetailedObstacles") == 0;
  e.factors = {c.f32("ShadingFactorBuildings"), c.f32("ShadingFactorOverhangs"), c.f32("ShadingFactorFins")};
  e.width = c.f32("SectionWidth") * c.f32("SectionCount");
  const bool has_width = e.width > 0;
  // Both heights are worked out whichever band is asked for, since each band's obstacle or
  // overhang input depends on the height of the other.
  const float upper = has_width ? c.f32("TotalTransparentArea") / e.width : 0.0f;
  const float lower = has_width ? c.f32("TotalOpaqueArea") / e.width : 0.0f;
  e.height = band == CurtainWallBand::Upper ? upper : lower;
  e.tilt = c.f32("Slope");
  e.overhang_depth = c.f32("OverhangProjection");
  e.overhang_distance = c.f32("OverhangDistance") + (band == CurtainWallBand::Lower ? upper : 0.0f);
  e.left_fin_depth = c.f32("LeftFinProjection");
  e.left_fin_distance = c.f32("LeftFinDistance");
  e.right_fin_depth = c.f32("RightFinProjection");
  e.right_fin_distance = c.f32("RightFinDistance");
  // A reduced height that is not positive skips the obstacle step.
  e.obstacle_height = c.f32("ObstacleHeight") - (band == CurtainWallBand::Upper ? lower : 0.0f);
  e.obstacle_distance = c.f32("ObstacleDistance");
  for (std::size_t k = 0; k < 8; ++k) e.sectors[k] = c.i16("ObstacleSegments", k) == 1;
  return e;
}

// The result refers to the upper band's own area; the two bands are not combined here.
MonthlyShading MonthlyCurtainWallUpperShading(const common::records::CurtainWallRecord& wall, int month,
                                              float latitude) {
  return MonthlyElementShading(CurtainWallShadingInput(wall, CurtainWallBand::Upper), month, latitude);
}

MonthlyShading MonthlyCurtainWallLowerShading(const common::records::CurtainWallRecord& wall, int month,
                                              float latitude) {
  return MonthlyElementShading(CurtainWallShadingInput(wall, CurtainWallBand::Lower), month, latitude);
}

// The inputs are read from the record again on each call, so nothing is carried over from one
// month to the next.
MonthlyShading MonthlyWindowShading(const TransparentRecord& window, int month, float latitude) {
  return MonthlyElementShading(WindowShadingInput(window), month, latitude);
}

MonthlyShading MonthlyOpaqueShading(const OpaqueRecord& construction, int month, float latitude) {
  return MonthlyElementShading(OpaqueShadingInput(construction), month, latitude);
}

}  // namespace calc
