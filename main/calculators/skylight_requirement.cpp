/*
 * Scales a U by transfer area over projection area, or returns it unchanged unless both are
 * positive.
 */
#include "main/calculators/skylight_requirement.h"

namespace calculators {

float SkylightRequiredU(float u, float projectionArea, float transferArea) {
  if (projectionArea > 0 && transferArea > 0) return u * transferArea / projectionArea;
  return u;
}

}  // namespace calculators
