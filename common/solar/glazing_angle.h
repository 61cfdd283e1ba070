// glazing_angle.h: dependence of a glazing's solar transmittance on the angle of incidence by the
// Karlsson-Roos angular model, from the number of panes and the coating type. Pure function.
#pragma once

namespace common::solar {

// Coating parameter q of the model by coating code: 1 double silver or absorbing electrochromic 1,
// 2 absorbing grey or green glass 2, 3 single silver 2.5, 4 tin oxide 3.5, 5 anti-reflective SiO 3.5,
// 6 clear uncoated 4, 7 a-Si/SiO2 4.5, 8 titanium oxides 6, 9..11 TiN, stainless steel, a-Si 10;
// 0 and any other code (unknown) 5.
[[nodiscard]] double CoatingParameter(int coating_code);

// Factor 0..1 on the normal-incidence transmittance for the incidence angle theta [deg]: with z = theta/90
// (at most 1), alpha = 5.2 + 0.7 q, gamma = 5.26 + 0.06 p + q (0.73 + 0.04 p), b = 0.25 / q:
// 1 - 8 z^alpha - b z^2 + (7 + b) z^gamma, clipped to 0..1. 0.9 whatever the angle when the angle is
// not taken into account (`angle_dependence` not 1).
[[nodiscard]] float AngleDependenceFactor(int angle_dependence, int panes, int coating_code, float incidence_angle);

}  // namespace common::solar
