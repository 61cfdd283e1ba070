// hour_external_illuminance.h: the external horizontal illuminance that the lighting of every zone
// compares with its required illuminance in one hour of a pass: the climate file's measured value
// (column 15) when the file has one, else the luminous efficacy model applied to the hour's
// irradiance under the sun of the task's site.
#pragma once

#include "calc/hourly/hourly_pass_zone_hour.h"
#include "calc/model/hourly_file_access.h"
#include "calc/model/run_context.h"

namespace calc {

[[nodiscard]] float ExternalIlluminanceOfHour(const RunContext& rc, const HourlyFiles& files, const PassHour& at);

// The climate file's cells of the hour that the illuminance takes besides `at.climate`: the measured
// value, and the dew point only where there is none. Read apart from the sums below, so that the sums
// of many hours can run side by side while their table is read by one thread.
struct HourLightCells {
  float measured = -1;  // column 15 [lx]; negative when the file has none
  float dewPoint = 0;   // [°C]
};
[[nodiscard]] HourLightCells LightCellsOfHour(const HourlyFiles& files, const PassHour& at);
[[nodiscard]] float ExternalIlluminanceOf(const RunContext& rc, const PassHour& at, const HourLightCells& cells);

}  // namespace calc
