// lighting_factors.h: factors of the lighting energy by EN 15193-1: the occupancy dependency factor and
// the monthly factor of the lighting of unheated spaces.
#pragma once

namespace calc {

// Occupancy dependency factor F_O from the absence factor F_A and the occupancy-control factor F_OC
// (EN 15193-1, 6.3.2): 1 - (1 - F_OC) F_A / 0.2 below F_A 0.2; F_OC + 0.2 - F_A below 0.9;
// (7 - 10 F_OC)(F_A - 1) above. F_A is first limited to 0..1.
[[nodiscard]] float OccupancyDependencyFactor(float absence, float control);

// The same formula without limiting F_A (the unheated spaces' variant).
[[nodiscard]] float OccupancyDependencyFactor2(float absence, float control);

// Monthly factor of the lighting of unheated spaces, January .. December:
// 1.52, 1.25, 1.04, 0.85, 0.7, 0.65, 0.65, 0.7, 0.87, 1.03, 1.24, 1.5; 1 for any other number.
[[nodiscard]] float MonthlyLightingFactor(int month);

}  // namespace calc
