// solar_charts.h: the year charts of the solar protocols: an hourly production over the year, a daily
// series over the year, and the irradiance on a system's plane with its specific output drawn over it
// on the same value axis.
#pragma once

#include <span>

#include "platform/draw/canvas.h"
#include "platform/draw/color.h"

namespace charts {

inline constexpr platform::draw::Color kSystemHourlyColor = platform::draw::rgb(134, 156, 56);
inline constexpr platform::draw::Color kDailyProductionColor = platform::draw::rgb(86, 107, 11);

// Hourly values (Wh) with the axis from 0; false when no value lies within the chart's sentinels.
bool DrawHourlyProductionChart(platform::draw::Canvas& canvas, std::span<const float, 8760> values,
                               platform::draw::Color color, char decimal_separator);
// Daily values (kWh/day), day k at the end of its interval; the axis from 0 when `zero_floor`.
bool DrawDailySeriesChart(platform::draw::Canvas& canvas, std::span<const float, 365> values,
                          platform::draw::Color color, bool zero_floor, char decimal_separator);
// The irradiance on the plane (W/m2, axis from 0) and over it the specific output on the same axis.
bool DrawIncidentRadiationChart(platform::draw::Canvas& canvas, std::span<const float, 8760> irradiance,
                                std::span<const float, 8760> specific_output, char decimal_separator);

}  // namespace charts
