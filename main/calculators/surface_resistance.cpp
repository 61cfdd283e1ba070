/*
 * Adds a radiative coefficient, 4σT³ε, to a convective one picked by flow direction or wind speed,
 * and returns the reciprocal of the sum.
 */
#include "main/calculators/surface_resistance.h"

namespace calculators {
namespace {

// 4 σ T³ ε with σ = 5.67e-8 W/(m²·K⁴).
float RadiativeCoefficient(float t, float emissivity) {
  const float kelvin = t + 273.15f;
  return kelvin * 2.268e-7f * kelvin * kelvin * emissivity;
}

float Resistance(float hr, float hc) {
  const float h = hr + hc;
  // With emissivity 0 and HeatFlow::None both terms are 0; the fixed 1 avoids a division by zero.
  return h != 0.0f ? 1.0f / h : 1.0f;
}

}  // namespace

float InternalSurfaceResistance(float t, float emissivity, HeatFlow flow) {
  const float hc = flow == HeatFlow::Upward ? 5.0f : flow == HeatFlow::Horizontal ? 2.5f
                 : flow == HeatFlow::Downward ? 0.7f : 0.0f;
  return Resistance(RadiativeCoefficient(t, emissivity), hc);
}

float ExternalSurfaceResistance(float t, float emissivity, float wind) {
  return Resistance(RadiativeCoefficient(t, emissivity), 4.0f + 4.0f * wind);
}

}  // namespace calculators
