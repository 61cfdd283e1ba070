/*
 * Replaces sloping partial areas by uniform thicknesses of equal heat transmission and averages
 * them into one layer by area. CheckTaperInput has to pass before ComputeTaperPart runs, since the
 * formulas divide by the conductivity, the slope's resistance and, for three heights, a difference
 * of resistances.
 */
#include "main/pages/constructiontypes/tapered_layer.h"

#include <cmath>

namespace constructiontypes {
namespace {

constexpr double kSurfaceResistances = 0.14;

// The logarithm of a single-precision argument, kept in double: each shape's U is worked out in double
// and only then stored as a single-precision value.
double Ln(float x) { return std::log(static_cast<double>(x)); }

}  // namespace

TaperInputFault CheckTaperInput(const TaperInput& in) {
  if (!(in.b > 0) || !(in.h > 0) || !(in.d0 > 0) || !(in.d1 > 0) || !(in.lambda > 0))
    return TaperInputFault::NotPositive;
  if (in.shape == TaperShape::TriangleThreeHeights) {
    if (!(in.d2 > 0)) return TaperInputFault::NotPositive;
    // Strict, because ComputeTaperPart divides by r2 - r1.
    if (!(in.d2 > in.d1)) return TaperInputFault::SecondSlopeNotAboveFirst;
  }
  return TaperInputFault::None;
}

TaperPart ComputeTaperPart(const TaperInput& in) {
  const float r2 = in.d2 / in.lambda;
  const float r1 = in.d1 / in.lambda;
  const float r0 = static_cast<float>(in.d0 / in.lambda + kSurfaceResistances);
  const double l1 = Ln(1 + r1 / r0);
  float area = in.b * in.h / 2;
  double u = 0;
  switch (in.shape) {
    case TaperShape::RectangleMonoPitch:
      area = in.b * in.h;
      // With d0 = d1 = 0.1 and λ = 0.04, r0 is 2.64, r1 is 2.5 and u is about 0.2665; the
      // thickness comes out near 0.144, a little under the mean of 0.15.
      u = (1 / r1) * l1;
      break;
    case TaperShape::TriangleApexHigh: u = (2 / r1) * ((1 + r0 / r1) * l1 - 1); break;
    case TaperShape::TriangleApexLow: u = (2 / r1) * (1 - (r0 / r1) * l1); break;
    case TaperShape::TriangleThreeHeights:
      u = 2 * (r0 * r1 * Ln(1 + r2 / r0) - r0 * r2 * Ln(1 + r1 / r0) + r1 * r2 * Ln((r0 + r2) / (r0 + r1))) /
          (r1 * r2 * (r2 - r1));
      break;
  }
  const float u_stored = static_cast<float>(u);
  const float r_eff = static_cast<float>(1 / u_stored - kSurfaceResistances);
  return {area, r_eff * in.lambda, in.lambda};
}

std::optional<TaperLayer> ComputeTaperLayer(const std::vector<TaperPart>& parts) {
  float sum_a = 0, sum_ar = 0, sum_alambda = 0;
  for (const TaperPart& p : parts) {
    // A part without thickness or conductivity adds its area but no resistance, so it lowers the
    // mean.
    const float r = p.lambda > 0 && p.thickness > 0 ? p.thickness / p.lambda : 0.0f;
    sum_a += p.area;
    sum_ar += p.area * r;
    sum_alambda += p.area * p.lambda;
  }
  float r_m = sum_ar, lambda = sum_alambda;
  // Skipped when there are no parts, where it would be 0 / 0; d is then 0 and no layer is
  // returned.
  if (sum_a > 0) {
    r_m = sum_ar / sum_a;
    lambda = sum_alambda / sum_a;
  }
  const float d = lambda * r_m;
  if (!(d > 0) || !(lambda > 0)) return std::nullopt;
  return TaperLayer{d, lambda};
}

}  // namespace constructiontypes
