/*
 * Walks each group's layers from the interior outwards, adding d·c·ρ·area until the effective
 * depth or the most resistant layer is reached, then sums the groups and turns J/K into MJ/K.
 */
#include "main/pages/zonedialogs/effective_capacity.h"

namespace zonedialogs {
namespace {

constexpr float kEffectiveDepth = 0.1f;

// The layer of the highest resistance d/λ above 0, the inner one on a tie; -1 for none.
int InsulatingLayer(const CapacityGroup& group) {
  int found = -1;
  float highest = 0;
  for (int k = 0; k < 5; ++k) {
    const CapacityLayer& l = group.layers[static_cast<std::size_t>(k)];
    // An uncounted layer or one with λ of 0 gets resistance 0, which avoids the division and can
    // never win.
    const float r = l.counted && l.lambda > 0 ? l.d / l.lambda : 0.0f;
    if (r > highest) {
      highest = r;
      found = k;
    }
  }
  return found;
}

}  // namespace

float GroupHeatCapacity(const CapacityGroup& group) {
  float total_d = 0;
  // Layers behind the insulating one count here too, so half is taken of the whole composition.
  for (const CapacityLayer& l : group.layers)
    if (l.counted) total_d += l.d;
  const int insulating = InsulatingLayer(group);
  if (insulating < 0) return 0;
  const float half = total_d / 2.0f;
  const float depth = half > kEffectiveDepth ? kEffectiveDepth : half;
  float c = 0, s = 0;
  // The insulating layer itself still contributes.
  for (int k = 0; k <= insulating; ++k) {
    const CapacityLayer& l = group.layers[static_cast<std::size_t>(k)];
    if (!l.counted) continue;
    s += l.d;
    if (s <= kEffectiveDepth && s <= half) {
      c += l.d * l.c * l.rho * group.area;
    } else {
      // s − l.d is the depth already used: with layers of 0.02 and 0.3 m, 0.1 − 0.02 leaves 0.08 m
      // of the second.
      c += (depth - (s - l.d)) * l.c * l.rho * group.area;  // only up to the effective depth
      break;
    }
  }
  return c;
}

float EffectiveHeatCapacity(const std::array<CapacityGroup, 4>& groups) {
  float c = 0;
  for (const CapacityGroup& g : groups) c += GroupHeatCapacity(g);
  return c / 1.0e6f;
}

}  // namespace zonedialogs
