/*
 * Turns a U into the resistance of the layers alone, unrounded.
 */
#include "main/calculators/resistance/resistance_from_u.h"

namespace calculators {

std::optional<float> ResistanceFromU(float u, float rsi, float rse) {
  // The negated comparison also refuses NaN, which u <= 0 would let through.
  if (!(u > 0)) return std::nullopt;
  const float r = 1 / u - rsi - rse;
  return r;
}

}  // namespace calculators
