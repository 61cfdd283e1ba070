// lighting_factors.cpp: occupancy dependency and monthly lighting factors.
#include "calc/envelope/lighting_factors.h"

#include <algorithm>
#include <array>

namespace calc {

// Gives the occupancy and monthly lighting factors; the three occupancy branches meet without a
// jump, so with control 0.8 both neighbours give 0.8 at absence 0.2 and 0.1 at 0.9.
float OccupancyDependencyFactor2(float absence, float control) {
  if (absence < 0.2f) return 1.0f - (1.0f - control) * absence / 0.2f;
  if (absence < 0.9f) return control + 0.2f - absence;
  return (7.0f - 10.0f * control) * (absence - 1.0f);
}

// Without the limit, absence 1.2 with control 0.8 would give -0.2.
float OccupancyDependencyFactor(float absence, float control) {
  return OccupancyDependencyFactor2(std::clamp(absence, 0.0f, 1.0f), control);
}

float MonthlyLightingFactor(int month) {
  constexpr std::array<float, 12> kFactor = {1.52f, 1.25f, 1.04f, 0.85f, 0.7f,  0.65f,
                                             0.65f, 0.7f,  0.87f, 1.03f, 1.24f, 1.5f};
  if (month < 1 || month > 12) return 1.0f;
  return kFactor[static_cast<std::size_t>(month - 1)];
}

}  // namespace calc
