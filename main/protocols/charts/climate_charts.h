// climate_charts.h: the year charts of the task's hourly climate data: the outdoor air temperature as
// a curve, and the global horizontal radiation as stacked hourly bars of its diffuse and direct parts.
// The data are read through the common climate reader, which takes a leap-year file's hours as the
// 365-day year. False, with nothing drawn, when the file does not load. Values that never leave the
// range scan's sentinels leave the frame (and the radiation chart's legend) without labels or series.
#pragma once

#include <filesystem>

#include "platform/draw/canvas.h"

namespace charts {

[[nodiscard]] bool DrawClimateTemperatureChart(platform::draw::Canvas& canvas, const std::filesystem::path& climate_file,
                                               char decimal_separator);
[[nodiscard]] bool DrawRadiationChart(platform::draw::Canvas& canvas, const std::filesystem::path& climate_file,
                                      char decimal_separator);

}  // namespace charts
