// shading_monthly_tables.h: tables of the monthly shading model: share of beam radiation in a month's
// irradiation, mean declination of a month, regression coefficients of overhang and fin shadows, and
// sun altitudes and weights of the eight obstacle sectors. Indexed by the orientation code of the
// element records (0 east, 1 south-east, 2 south, 3 south-west, 4 west, 5 north-west, 6 north,
// 7 north-east, 8 horizontal, 9 with values of its own). Winter set: months 1..5 and 10..12; summer
// set: months 6..9.
#pragma once

#include <optional>

namespace calc {

// Share u of beam radiation in the month's irradiation; codes outside 0..9 give 0.
[[nodiscard]] float MonthlyBeamFraction(int month, int code);

// Mean solar declination δ_M of month 1..12 [deg]; other months 0.
[[nodiscard]] float MonthlyDeclination(int month);

// Coefficients of the shadow regressions h = −H P ((a1 x + a2) + (b1 x + b2) Q).
struct ShadingCoefficients {
  float a1 = 0, a2 = 0, b1 = 0, b2 = 0;
};

// Overhang and fin coefficients of a code (the same every month) for hemisphere 1 (north) or 2
// (south, where the eastern and western rows trade places with their mirror images); nothing for
// codes outside 0..9.
[[nodiscard]] std::optional<ShadingCoefficients> OverhangShadingCoefficients(int month, int code, int hemisphere);
[[nodiscard]] std::optional<ShadingCoefficients> FinShadingCoefficients(int month, int code, int hemisphere);

// Representative sun altitude [deg] and weight of obstacle sector 1..8 for the month and code; 0 for
// other sectors, code 8, codes outside 0..9 and months outside 1..12.
[[nodiscard]] float ObstacleSectorAltitude(int month, int sector, int code);
[[nodiscard]] float ObstacleSectorWeight(int month, int sector, int code);

}  // namespace calc
