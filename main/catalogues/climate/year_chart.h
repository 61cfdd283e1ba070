// year_chart.h: the six year charts of an hourly climate data set (temperature, global, direct and
// diffuse radiation, wind speed, relative humidity). One algorithm draws them all on a 1000 x 600
// scale with the plot field (100, 50)-(950, 540); they differ in the file column, the curve colour,
// the label pattern and whether the value axis may be shared with the global radiation chart.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "platform/draw/canvas.h"

namespace climate {

// How a chart picks its value axis.
enum class AxisRole {
  Own,       // from its own values only
  Global,    // from its own values, and leaves them in the shared radiation axis
  Borrowing  // takes the shared radiation axis when that one spans the larger range
};

struct YearChartSpec {
  int column;                    // column of the climate file
  platform::draw::Color curve;   // curve colour
  std::string_view pattern;      // value labels: "##0" or "##0.0"
  AxisRole role;
};

// Temperature, global, direct, diffuse radiation, wind speed, relative humidity: the drawing order.
extern const std::array<YearChartSpec, 6> kYearCharts;

// The radiation axis one drawing pass shares: the global radiation chart writes it, the direct and
// diffuse charts read it. A pass starts with all three at 0.
struct RadiationAxis {
  float scale = 0;   // drawing units per W/m2
  float top = 0;
  float bottom = 0;
};

// The value axis of one chart; drawn is false when the values never left the starting extremes.
struct YearAxis {
  bool drawn = false;
  float scale = 0;
  float top = 0;
  float bottom = 0;
};

// The axis of a chart over its 8,760 values. A borrowing chart takes the shared axis only when the
// global chart of the pass drew one (scale above 0) and that scale is strictly smaller than its own.
YearAxis ChooseYearAxis(std::span<const float, 8760> values, AxisRole role, RadiationAxis& shared);

// The ten value labels from the bottom to the top of the axis, one per grid line.
std::array<std::string, 10> YearAxisLabels(const YearAxis& axis, std::string_view pattern, char decimal_separator);

// Clears the canvas and draws one chart: frame, month grid with day numbers, value grid, labels
// and curve. Returns the axis it used.
YearAxis DrawYearChart(platform::draw::Canvas& canvas, const YearChartSpec& spec, std::span<const float, 8760> values,
                       RadiationAxis& shared, char decimal_separator);

}  // namespace climate
