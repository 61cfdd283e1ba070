// zone_charts.h: the hourly year charts of one zone from its hourly result file: outdoor and indoor air
// temperature with indoor humidity (sources of unlimited output, or of their nominal output), and the
// free-floating operative temperature. False, with nothing drawn, when the file is missing or a read
// fails. Values that never leave the range scan's sentinels leave the frame with its legend, without
// labels or series.
#pragma once

#include <string>

#include "platform/draw/canvas.h"

namespace charts {

enum class ZoneClimateSources { Unlimited, Nominal };

[[nodiscard]] bool DrawZoneClimateChart(platform::draw::Canvas& canvas, const std::string& task_base, int zone,
                                        ZoneClimateSources sources, char decimal_separator);
[[nodiscard]] bool DrawZoneFreeFloatingChart(platform::draw::Canvas& canvas, const std::string& task_base, int zone,
                                             char decimal_separator);

}  // namespace charts
