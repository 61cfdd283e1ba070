/*
 * Adds up d/λ of the included layers, adds the resistance of an unheated space and takes off the
 * reduction. Unusable inputs are flagged and replaced by positive numbers so that the sum can be
 * finished; a caller must therefore look at inputError before using r. ReductionForCorrection
 * supplies a value for deltaR from a correction of U.
 */
#include "main/calculators/thermalresistance/thermal_resistance.h"

#include <cmath>

namespace calculators {

float RoofSpaceResistance(int roofKind) {
  if (roofKind == 0) return 0.06f;
  if (roofKind == 1) return 0.2f;
  return 0.3f;
}

ThermalResistanceResult CalculateResistance(const ThermalResistanceInput& in) {
  ThermalResistanceResult result;
  float r = 0;
  for (const ResistanceLayerValues& layer : in.layers) {
    if (!layer.included) continue;
    float d = layer.d;
    float lambda = layer.lambda;
    // Written as a negated comparison so that NaN is refused together with zero and negative
    // values.
    if (!(d > 0)) {
      result.inputError = true;
      d = 0.0001f;
    }
    if (!(lambda > 0)) {
      result.inputError = true;
      lambda = 100;
    }
    r = r + d / lambda;
  }
  if (in.space == UnheatedSpaceKind::RoofSpace) {
    r = r + RoofSpaceResistance(in.roofKind);
  } else if (in.space == UnheatedSpaceKind::OtherSpace) {
    const auto positive = [&result](float v) {
      if (v > 0) return v;
      result.inputError = true;
      return 1.0f;
    };
    const float ai = positive(in.ai);
    const float ae = positive(in.ae);
    const float v = positive(in.volume);
    const float ru = ai / (2 * ae + 0.99f * v);
    r = r + ru;
  }
  r = r - in.deltaR;
  // Must come before the clamp below, which would let NaN through because NaN < 0 is false.
  if (!std::isfinite(r)) {
    result.inputError = true;
    r = 0;
  }
  result.r = r < 0 ? 0 : r;
  return result;
}

std::optional<float> ReductionForCorrection(float rLayers, float rs1, float rs2, float deltaU) {
  const float total = rs1 + rs2 + rLayers;
  if (!(total > 0)) return std::nullopt;
  // With rLayers 3, surfaces 0.13 + 0.04 and deltaU 0.05: u = 1/3.17 + 0.05 = 0.3655, corrected =
  // 2.736 - 0.17 = 2.566, so the reduction is 0.434.
  const float u = 1 / total + deltaU;
  if (!(u > 0)) return std::nullopt;
  const float corrected = 1 / u - rs1 - rs2;
  if (!std::isfinite(corrected)) return std::nullopt;
  if (corrected == rLayers) return 0.0f;
  return rLayers - corrected;
}

}  // namespace calculators
