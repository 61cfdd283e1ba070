// glazing_angle.cpp: Karlsson-Roos angular model of glazing transmittance.
#include "common/solar/glazing_angle.h"

#include <algorithm>
#include <cmath>

namespace common::solar {

double CoatingParameter(int coating_code) {
  switch (coating_code) {
    case 1: return 1.0;
    case 2: return 2.0;
    case 3: return 2.5;
    case 4:
    case 5: return 3.5;
    case 6: return 4.0;
    case 7: return 4.5;
    case 8: return 6.0;
    case 9:
    case 10:
    case 11: return 10.0;
    default: return 5.0;
  }
}

float AngleDependenceFactor(int angle_dependence, int panes, int coating_code, float incidence_angle) {
  if (angle_dependence != 1) return 0.9f;
  const double q = CoatingParameter(coating_code), p = panes;
  // Without the upper limit, an angle beyond 90° would raise z above 1 and the powers would grow
  // quickly; 120° is treated as 90°.
  const double z = std::min(1.0, std::max(0.0, static_cast<double>(incidence_angle) / 90.0));
  const double alpha = 5.2 + 0.7 * q;
  const double gamma = 5.26 + 0.06 * p + q * (0.73 + 0.04 * p);
  // The smallest q in the table is 1, so this division is always defined.
  const double b = 0.25 / q;
  // At z = 1 the terms cancel for every coating and pane count: 1 − 8 − b + 7 + b = 0. At z = 0
  // the factor is 1.
  const double f = 1.0 - 8.0 * std::pow(z, alpha) - b * z * z + (7.0 + b) * std::pow(z, gamma);
  return static_cast<float>(std::clamp(f, 0.0, 1.0));
}

}  // namespace common::solar
