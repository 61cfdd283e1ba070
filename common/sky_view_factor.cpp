/*
 * Narrows to single precision before clamping, so the limits hold for the returned value itself.
 */
#include "common/sky_view_factor.h"

#include <algorithm>
#include <cmath>

namespace common {

float SkyViewFactorOfSlope(double slope_degrees) {
  const auto f = static_cast<float>((1 + std::cos(slope_degrees * 3.1415 / 180)) * 0.5);
  return std::clamp(f, 0.0f, 1.0f);
}

}  // namespace common
