/*
 * Multiplies the characteristic conductivity by a moisture factor. ComputedLambda picks the
 * formula from which inputs are above 0, and FactorK and AddendA supply the table values for the
 * formulas without fu.
 */
#include "main/catalogues/materials/material_lambda.h"

#include <cmath>

namespace materials {
namespace {

using common::VapourPressureBand;

float FactorK(const ConditionsOfUse& in) {
  // An interior construction with condensation takes the same factors as an exterior one.
  const bool dry_interior = in.construction == Construction::Interior && !in.condensing;
  switch (in.band) {
    case VapourPressureBand::Low: return dry_interior ? 0.0f : 1.0f;
    case VapourPressureBand::Medium: return dry_interior ? 1.0f : 1.5f;
    case VapourPressureBand::High: return dry_interior ? 1.2f : 2.0f;
  }
  return 0.0f;
}

float AddendA(const ConditionsOfUse& in) {
  if (in.zu <= 0) return 0.0f;
  switch (in.construction) {
    case Construction::Interior: return in.condensing ? 2.2f : 0.0f;
    case Construction::ExteriorWall:
      if (!in.condensing) return 0.5f;
      return in.weather_contact ? 3.0f : 2.2f;
    case Construction::ExteriorRoof: return in.condensing ? 3.0f : 1.0f;
  }
  return 0.0f;
}

}  // namespace

bool ConditionDataComplete(const ConditionsOfUse& in) {
  return in.lambda_k > 0 && in.zu > 0 && in.z2 > 0 && in.u_char > 0;
}

float ComputedLambda(const ConditionsOfUse& in) {
  if (in.fu > 0 && in.u_exp > 0) {
    const float c = (in.u_exp / 100.0f - in.u_char / 100.0f) * in.fu;
    // exp(50) is about 5.2e21, so the factor hardly jumps at the cap, and larger exponents cannot
    // overflow a float.
    if (c > 50) return in.lambda_k * 5.2e21f;
    return in.lambda_k * std::exp(c);
  }
  const float k = FactorK(in);
  // Measured moisture without fu: the difference in percent replaces the sum of AddendA and z2.
  if (in.u_exp > 0) return in.lambda_k * (1.0f + (in.u_exp - in.u_char) * k * in.zu);
  return in.lambda_k * (1.0f + in.zu * k * (AddendA(in) + in.z2));
}

}  // namespace materials
