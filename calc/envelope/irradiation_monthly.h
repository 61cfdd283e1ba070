// irradiation_monthly.h: monthly solar irradiation of a surface for the monthly method, from the
// twelve monthly values on the horizontal stored in the task record: fixed ratios give a vertical
// surface of each orientation, a second table the surface tilted by β. Plain lookups.
//
// Orientation codes of the element records: 0 east, 1 south-east, 2 south, 3 south-west, 4 west,
// 5 north-west, 6 north, 7 north-east, 8 horizontal, 9 with values of its own. Irradiation [kWh/m²
// per month], tilt β [deg] (0 horizontal, 90 vertical).
#pragma once

#include <span>

namespace calc {

// Irradiation of a vertical surface of the code's orientation in month 1..12 (of the horizontal for
// code 8): H_M r(M, code). Code 9, any other code or month give 0.
[[nodiscard]] float MonthlySurfaceIrradiation(std::span<const float, 12> horizontal, int month, int code);

// Ratio of the irradiation of the surface tilted by β to that of the vertical surface: 1 for β above
// 82.5, for codes 8 and up and for months outside 1..12; otherwise the value of the tilt bin (0°, 15°,
// 30°, 45°, 60°, 75°; bins end at 7.5, 22.5, ... 82.5 inclusive). A negative code gives 1.
[[nodiscard]] float TiltIrradiationFactor(int month, int code, float tilt);

}  // namespace calc
