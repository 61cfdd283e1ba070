#include "common/saturation_pressure.h"

#include "common/numeric.h"

namespace common {

float SaturationPressure(float t) {
  const double x = static_cast<double>(t) / 100.0;
  if (t < 0) return static_cast<float>(4.689 * Power(1.486 + x, 12.3));
  if (t <= 30) return static_cast<float>(288.68 * Power(1.098 + x, 8.02));
  return static_cast<float>(931.46 * Power(0.937 + x, 7.125));
}

float PartialVapourPressure(float t, float phi) { return SaturationPressure(t) * phi / 100.0f; }

VapourPressureBand VapourBand(float p) {
  if (p <= 1491.0f) return VapourPressureBand::Low;
  if (p <= 1988.0f) return VapourPressureBand::Medium;
  return VapourPressureBand::High;
}

}  // namespace common
