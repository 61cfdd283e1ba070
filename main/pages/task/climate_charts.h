// climate_charts.h: the task page's year charts of an hourly climate file: one algorithm for the
// four charts (temperature, global radiation, relative humidity, wind), which differ only in the
// file column, the curve colour, the scale height and the monthly values they yield. A chart is drawn
// on a user scale of 1000 x 600 inside the frame (50, 50)-(950, 550), with month separators and grid.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "platform/draw/canvas.h"

namespace pages {

struct ClimateChart {
  int column;                          // column of the climate file
  platform::draw::Color curve;         // curve colour
  double scaleHeight;                  // 470, or 490 for wind
  bool monthly;                        // yields monthly values
  double monthDivisor;                 // 0: the monthly mean; else the month's total divided by this
  int decimals;                        // of the monthly values shown
};

// Temperature, global radiation, relative humidity, wind: in the order the charts are drawn.
extern const std::array<ClimateChart, 4> kClimateCharts;

// Draws one chart of 8,760 hourly values on a cleared canvas. The monthly values (means, or totals
// divided by the chart's divisor) when the chart yields them and a curve was drawn; nullopt when it
// does not, or when the series never left the starting extremes (the grid stays without curve).
std::optional<std::array<double, 12>> DrawClimateChart(platform::draw::Canvas& canvas, const ClimateChart& chart,
                                                       std::span<const float, 8760> values);

}  // namespace pages
