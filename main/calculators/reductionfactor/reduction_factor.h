// reduction_factor.h: the temperature reduction factor b of a construction between a heated zone and
// an adjacent space (ČSN 73 0540-4, H.2.2): b = (θi - θu) / (θim - θe). Not limited: it may be
// negative, zero or above 1.
#pragma once

#include <optional>

namespace calculators {

// Nothing when θim is not above θe (the input is wrong).
[[nodiscard]] std::optional<float> TemperatureReductionFactor(float thetaI, float thetaIm, float thetaE, float thetaU);

}  // namespace calculators
