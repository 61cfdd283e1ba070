// solar_charts.h: the year charts of the solar protocols: an hourly production over the year, a daily
// series over the year, and the irradiance on a system's plane with its specific output drawn over it
// on the same value axis.
#pragma once

#include <span>
#include <vector>

#include "platform/draw/canvas.h"
#include "platform/draw/color.h"

namespace charts {

inline constexpr platform::draw::Color kSystemHourlyColor = platform::draw::rgb(134, 156, 56);
inline constexpr platform::draw::Color kDailyProductionColor = platform::draw::rgb(86, 107, 11);

// Hourly values (Wh) with the axis from 0. Values that never leave the chart's sentinels leave only the
// frame, the grid and the axes; these charts always give a picture to embed (true).
bool DrawHourlyProductionChart(platform::draw::Canvas& canvas, std::span<const float, 8760> values,
                               platform::draw::Color color, char decimal_separator);
// Daily values (kWh/day), day k at the end of its interval; the axis from 0 when `zero_floor`.
bool DrawDailySeriesChart(platform::draw::Canvas& canvas, std::span<const float, 365> values,
                          platform::draw::Color color, bool zero_floor, char decimal_separator);
// The irradiance on the plane (W/m2, axis from 0) and over it the specific output on the same axis.
bool DrawIncidentRadiationChart(platform::draw::Canvas& canvas, std::span<const float, 8760> irradiance,
                                std::span<const float, 8760> specific_output, char decimal_separator);

// The photovoltaic use charts below keep L at 0 from the start: only U comes from the data.

// Hourly energy stored [Wh per hour], drawn in kWh with the axis from 0.
bool DrawStoredEnergyChart(platform::draw::Canvas& canvas, std::span<const float, 8760> stored_wh,
                           char decimal_separator);

// The daily production used in the building (kWh/day), day d at the end of its interval.
inline constexpr platform::draw::Color kPvUsedProductionColor = platform::draw::rgb(0, 124, 173);
bool DrawPvUsedProductionChart(platform::draw::Canvas& canvas, std::span<const float, 365> values,
                               char decimal_separator);

// Two daily series (kWh/day) with the axis from 0 and a legend; the second is drawn under the first,
// day by day. A legend text of 0 leaves that text out. A range that never left its sentinel leaves the
// frame with its legend, and the picture is embedded all the same.
struct DailyPair {
  std::span<const float, 365> first;
  std::span<const float, 365> second;
  platform::draw::Color first_color;
  platform::draw::Color second_color;
  int first_text;
  int second_text;
  float widening;  // of an all-zero range
};
bool DrawDailyPairChart(platform::draw::Canvas& canvas, const DailyPair& pair, char decimal_separator);

}  // namespace charts
