// shared_formulas.cpp: small formulas shared by several calculation steps.
#include "calc/envelope/shared_formulas.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "calc/model/calendar.h"

namespace calc {

// Both sides of the limit carry the factor f, so the cap acts on the plain U. With the fixed 0.7,
// e1 of 1 and a glazing share of 0.25 the cap is 0.7 * 1.65 = 1.155, which a U of 1.65 just
// reaches.
float LimitedReferenceU(bool fixed_factor, float zone_fR, float zone_e1, float vertical_envelope_area,
                        float vertical_glazing_area, float u) {
  const double f = (fixed_factor ? 0.7 : static_cast<double>(zone_fR)) * zone_e1;
  const double cap = (vertical_envelope_area > 0.0f && vertical_glazing_area >= 0.0f)
                         ? f * (1.9 - static_cast<double>(vertical_glazing_area) / vertical_envelope_area)
                         : f * 1.9;
  return static_cast<float>(std::min(f * u, cap));
}

float PeriodicPenetrationDepth(float ground_conductivity) {
  return static_cast<float>(std::sqrt(ground_conductivity * 31500000.0 / 6283000.0));
}

float AnnualMeanExternalTemperature(std::span<const float, 12> monthly) {
  double sum = 0.0;
  for (int m = 1; m <= 12; ++m) sum += static_cast<double>(monthly[static_cast<std::size_t>(m - 1)]) * DaysInMonth(m);
  // The divisor fits a year whose February counts 28 days; a leap-year day table would need 366
  // here.
  return static_cast<float>(sum / 365.0);
}

float FanPowerPartLoadFactor(int kind, float nominal_flow, float current_flow, std::span<const float, 8> points) {
  // This must come before the ratio: it avoids dividing by zero, and the clamp would otherwise
  // lift a missing flow to 0.2.
  if (nominal_flow <= 0.0f || current_flow <= 0.0f) return 0.0f;
  const double r = std::clamp(static_cast<double>(current_flow) / nominal_flow, 0.2, 1.0);
  switch (kind) {
    case 0: return 1.0f;
    case 1: return static_cast<float>(1.0547 - 2.5576 * r + 3.6314 * r * r - 1.1285 * r * r * r);
    case 2: return static_cast<float>(0.5765 - 1.503 * r + 2.6557 * r * r - 0.7292 * r * r * r);
    case 3: return static_cast<float>(0.2869 - 0.8836 * r + 1.9975 * r * r - 0.4008 * r * r * r);
    default: break;
  }
  const std::array<double, 9> x = {0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0};
  std::array<double, 9> y{};
  std::copy(points.begin(), points.end(), y.begin());
  y[8] = 1.0;
  for (std::size_t i = 1; i < x.size(); ++i) {
    // The first knot above r ends the segment, and r is at least 0.2, so i - 1 exists. For r =
    // 0.25 that is i = 1, halfway between the first two points. At r = 1 no knot is above, and the
    // return after the loop gives 1.
    if (x[i] > r) return static_cast<float>(y[i - 1] + (r - x[i - 1]) * (y[i] - y[i - 1]) / (x[i] - x[i - 1]));
  }
  return 1.0f;
}

float InterpolateLinear(float x1, float x2, float y1, float y2, float x) {
  const double dx = static_cast<double>(x2) - x1;
  if (dx == 0.0) return y1;
  return static_cast<float>(y1 + (static_cast<double>(y2) - y1) * (static_cast<double>(x) - x1) / dx);
}

float ZoneBridgeValue(int variant, const ZoneBridgeCoefficients& zone) {
  if (variant == 1) return zone.VazbyPriblizne ? zone.HdTJ : zone.HdTJ + zone.HgTJ + zone.HuTJ;
  if (variant == 2) return zone.HdTJ_ref;
  return zone.HdTJ_ABC;
}

float MaxRequiredIlluminance(std::span<const float> hourly_illuminance) {
  // Starting from 0 also gives 0 for an empty span.
  float largest = 0.0f;
  for (float e : hourly_illuminance) largest = std::max(largest, e);
  return largest;
}

}  // namespace calc
