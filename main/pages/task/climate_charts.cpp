/*
 * Plots a year of hourly climate values as one curve over a shared grid and returns the twelve
 * monthly values for charts that have them. The user scale comes first because the later
 * coordinates rely on it; then come the grid, the search for extremes, the fitted curve and the
 * frame.
 */
#include "main/pages/task/climate_charts.h"

#include <cmath>

#include "common/climate_monthly.h"
#include "common/hourly_climate.h"

namespace pages {
namespace {

namespace draw = platform::draw;

constexpr draw::Color kBlack{0x000000};
constexpr draw::Color kLightGrey{0xC0C0C0};
constexpr double kLeft = 50, kTop = 50, kRight = 950, kBottom = 550;

// Hour 0 falls on x 50 and hour 8760 on x 950; hour 744 lands at about 126.4.
double xOfHour(int hour) { return hour / 8760.0 * 900.0 + 50.0; }

void drawGrid(draw::Canvas& canvas) {
  canvas.setDrawWidth(1);
  canvas.box(kLeft, kTop, kRight, kBottom, kBlack);
  int end = 0;
  for (int m = 0; m < 11; ++m) {
    end += common::kClimateMonthHours[m];
    canvas.line(xOfHour(end), kTop, xOfHour(end), kBottom, kLightGrey);
  }
  for (int k = 1; k <= 8; ++k) {
    const double y = kBottom - k * 490.0 / 9.0;
    canvas.line(kLeft, y, kRight, y, kLightGrey);
  }
  canvas.line(kLeft, kBottom, kRight, kBottom, kBlack);
  canvas.line(kLeft, kTop, kLeft, kBottom, kBlack);
}

}  // namespace

const std::array<ClimateChart, 4> kClimateCharts{{
    {common::kMonthlyTemperature.column, draw::rgb(0, 110, 0), 470, true, common::kMonthlyTemperature.divisor,
     common::kMonthlyTemperature.decimals},
    {common::kMonthlyGlobalRadiation.column, draw::rgb(179, 0, 89), 470, true, common::kMonthlyGlobalRadiation.divisor,
     common::kMonthlyGlobalRadiation.decimals},
    {common::kMonthlyRelativeHumidity.column, draw::rgb(64, 128, 128), 470, true,
     common::kMonthlyRelativeHumidity.divisor, common::kMonthlyRelativeHumidity.decimals},
    {common::kClimateWindSpeed, draw::rgb(150, 130, 50), 490, false, 0, 0},
}};

std::optional<std::array<double, 12>> DrawClimateChart(draw::Canvas& canvas, const ClimateChart& chart,
                                                       std::span<const float, 8760> values) {
  canvas.scale(0, 0, 1000, 600);
  drawGrid(canvas);
  float max = -10000, min = 10000;
  for (const float v : values) {
    if (v > max) max = v;
    if (v < min) min = v;
  }
  if (max == -10000 || min == 10000) return std::nullopt;
  // A flat series would divide by zero below. With all values 5 the range becomes 3 to 7, and the
  // curve runs at y 315 for a height of 470.
  if (max == min) {
    max += 2;
    min -= 2;
  }
  const double s = std::fabs(chart.scaleHeight / (static_cast<double>(max) - min));
  const auto y = [&](float v) { return kBottom - (v - min) * s; };
  canvas.setDrawWidth(1);
  // Each segment joins value h-1 at hour h to value h at hour h+1, so the last ends at x 950.
  for (int h = 1; h <= 8759; ++h)
    canvas.line(xOfHour(h), y(values[static_cast<std::size_t>(h - 1)]), xOfHour(h + 1),
                y(values[static_cast<std::size_t>(h)]), chart.curve);
  // The lowest value lies on the bottom edge, so the curve can cover the frame.
  canvas.box(kLeft, kTop, kRight, kBottom, kBlack);
  if (!chart.monthly) return std::nullopt;
  return common::MonthlyClimateValues(values, chart.monthDivisor);
}

}  // namespace pages
