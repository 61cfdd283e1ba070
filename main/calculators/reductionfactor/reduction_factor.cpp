/*
 * Divides the two temperature differences and leaves rounding and any limiting of b to the caller.
 */
#include "main/calculators/reductionfactor/reduction_factor.h"

namespace calculators {

std::optional<float> TemperatureReductionFactor(float thetaI, float thetaIm, float thetaE, float thetaU) {
  const float delta = thetaIm - thetaE;
  // The negated comparison also turns away NaN, which `delta <= 0` would let through.
  if (!(delta > 0)) return std::nullopt;
  const float b = (thetaI - thetaU) / delta;
  return b;
}

}  // namespace calculators
