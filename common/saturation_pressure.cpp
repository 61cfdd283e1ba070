/*
 * Evaluates a power law chosen by temperature range, scales it by humidity and sorts the resulting
 * pressure into bands with inclusive upper limits.
 */
#include "common/saturation_pressure.h"

#include "common/numeric.h"

namespace common {

double SaturationPressureInDouble(double t) {
  const double x = t / 100.0;
  if (t < 0) return 4.689 * Power(1.486 + x, 12.3);
  if (t <= 30) return 288.68 * Power(1.098 + x, 8.02);
  return 931.46 * Power(0.937 + x, 7.125);
}

float SaturationPressure(float t) { return static_cast<float>(SaturationPressureInDouble(static_cast<double>(t))); }

float PartialVapourPressure(float t, float phi) { return SaturationPressure(t) * phi / 100.0f; }

// NaN fails both comparisons and so falls through to High.
VapourPressureBand VapourBand(float p) {
  if (p <= 1491.0f) return VapourPressureBand::Low;
  if (p <= 1988.0f) return VapourPressureBand::Medium;
  return VapourPressureBand::High;
}

}  // namespace common
