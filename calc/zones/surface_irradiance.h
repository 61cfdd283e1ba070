// surface_irradiance.h: the irradiance on an element's plane in an hour of the task's climate, at the
// task's site and ground reflectance. The test-climate mode takes the solar constant 1367 W/m² for the
// Erbs split only (common/solar/surface_hour_irradiance.h).
#pragma once

#include "calc/model/run_context.h"
#include "common/solar/surface_hour_irradiance.h"

namespace calc {

// Month 1..12, day of month, hour 1..24, global horizontal irradiance [W/m²], tilt and azimuth [deg].
[[nodiscard]] common::solar::SurfaceHourIrradiance SurfaceIrradianceOfHour(const RunContext& rc, int month, int day,
                                                                           int hour, float global_horizontal,
                                                                           float tilt, float azimuth);

}  // namespace calc
