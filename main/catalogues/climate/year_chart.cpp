/*
 * Draws a year of hourly values as a curve over a month grid. The frame and grid come first, then
 * the value axis is chosen from the extremes of the data, and labels and curve are placed by that
 * axis. The charts of one pass share a RadiationAxis that the global chart fills and the borrowing
 * charts read, so the global chart must be drawn before them.
 */
#include "main/catalogues/climate/year_chart.h"

#include <cmath>

#include "common/hourly_climate.h"
#include "common/number_format.h"

namespace climate {
namespace {

namespace draw = platform::draw;

constexpr draw::Color kBlack{0x000000};
constexpr draw::Color kLightGrey{0xC0C0C0};
// kHeight is kBottom - kTop. ChooseYearAxis repeats it as 490.0F and xOfHour has the width as 850,
// so a change of the plot field must reach those too.
constexpr double kLeft = 100, kTop = 50, kRight = 950, kBottom = 540, kHeight = 490;

// The end of a month: its hour in the year, the day number as a label and how far the label is
// moved left of the grid line, more for three digits than for two.
struct MonthEnd {
  int hour;
  const char* day;
  double shift;
};

// Each hour is the day number times 24, as in 59 * 24 = 1416 for the end of February in a year of
// 365 days.
constexpr std::array<MonthEnd, 11> kMonthEnds{{{744, "31", 10},
                                              {1416, "59", 10},
                                              {2160, "90", 10},
                                              {2880, "120", 15},
                                              {3624, "151", 15},
                                              {4344, "181", 15},
                                              {5088, "212", 15},
                                              {5832, "243", 15},
                                              {6552, "273", 15},
                                              {7296, "304", 15},
                                              {8016, "334", 15}}};

double xOfHour(int hour) { return kLeft + 850.0 * hour / 8760.0; }
double yOfGridLine(int k) { return kBottom - kHeight * k / 9.0; }

void text(draw::Canvas& canvas, double x, double y, std::string_view s) {
  canvas.setCurrentX(x);
  canvas.setCurrentY(y);
  canvas.print(s, false);
}

void drawFrameAndGrid(draw::Canvas& canvas) {
  canvas.setDrawWidth(1);
  canvas.box(kLeft, kTop, kRight, kBottom, kBlack);
  canvas.setFontSize(6);
  text(canvas, 90, 550, "0");
  for (const MonthEnd& end : kMonthEnds) {
    const double x = xOfHour(end.hour);
    canvas.line(x, kTop, x, kBottom, kLightGrey);
    text(canvas, x - end.shift, 550, end.day);
  }
  text(canvas, 935, 550, "365");
  for (int k = 1; k <= 8; ++k) canvas.line(kLeft, yOfGridLine(k), kRight, yOfGridLine(k), kLightGrey);
  // Drawn after the grey lines, whose ends touch the base line and the left edge.
  canvas.line(kLeft, kBottom, kRight, kBottom, kBlack);
  canvas.line(kLeft, kTop, kLeft, kBottom, kBlack);
}

}  // namespace

// Global stands before the two Borrowing charts, so drawing in this order fills the shared axis
// before it is read.
const std::array<YearChartSpec, 6> kYearCharts{{
    {common::kClimateTemperature, draw::rgb(0, 110, 0), "##0.0", AxisRole::Own},
    {common::kClimateGlobal, draw::rgb(230, 30, 30), "##0", AxisRole::Global},
    {common::kClimateDirect, draw::rgb(255, 128, 0), "##0", AxisRole::Borrowing},
    {common::kClimateDiffuse, draw::rgb(128, 0, 128), "##0", AxisRole::Borrowing},
    {common::kClimateWindSpeed, draw::rgb(150, 130, 50), "##0.0", AxisRole::Own},
    {common::kClimateRelativeHumidity, draw::rgb(64, 128, 128), "##0.0", AxisRole::Own},
}};

YearAxis ChooseYearAxis(std::span<const float, 8760> values, AxisRole role, RadiationAxis& shared) {
  float max = -10000, min = 10000;
  for (const float v : values) {
    if (v > max) max = v;
    if (v < min) min = v;
  }
  if (role == AxisRole::Global) {
    // Only the limits are stored at this point. If the chart turns out not to be drawable, the
    // shared scale keeps its old value, 0 at the start of a pass, and nobody borrows.
    shared.top = max;
    shared.bottom = min;
  }
  if (max == -10000 || min == 10000) return {};
  // A constant column would have no height: a steady 5 gets an axis from 3 to 7.
  if (max == min) {
    max += 2;
    min -= 2;
  }
  float scale = 100000;
  if (std::fabs(max - min) != 0) scale = 490.0F / std::fabs(max - min);
  YearAxis axis{true, scale, max, min};
  if (role == AxisRole::Global) shared = {scale, max, min};
  // A smaller scale means a wider range, so the borrowed axis is the wider of the two.
  if (role == AxisRole::Borrowing && shared.scale > 0 && shared.scale < scale) axis = {true, shared.scale, shared.top, shared.bottom};
  return axis;
}

std::array<std::string, 10> YearAxisLabels(const YearAxis& axis, std::string_view pattern, char decimal_separator) {
  std::array<std::string, 10> labels;
  for (int k = 0; k <= 9; ++k) {
    // The last label takes the top itself, free of rounding from the division. For an axis from
    // -10 to 30, label 3 is -10 + 40 * 3 / 9 = 3.33.
    const double value = k == 9 ? axis.top : axis.bottom + (static_cast<double>(axis.top) - axis.bottom) * k / 9.0;
    labels[static_cast<std::size_t>(k)] = common::FormatPattern(value, pattern, decimal_separator);
  }
  return labels;
}

YearAxis DrawYearChart(draw::Canvas& canvas, const YearChartSpec& spec, std::span<const float, 8760> values,
                       RadiationAxis& shared, char decimal_separator) {
  canvas.cls();
  canvas.scale(0, 0, 1000, 600);
  drawFrameAndGrid(canvas);
  const YearAxis axis = ChooseYearAxis(values, spec.role, shared);
  // The frame and month grid are already on the canvas, so a chart without an axis shows them with
  // no labels or curve.
  if (!axis.drawn) return axis;
  const auto labels = YearAxisLabels(axis, spec.pattern, decimal_separator);
  text(canvas, 30, 530, labels[0]);
  for (int k = 1; k <= 8; ++k) text(canvas, 30, yOfGridLine(k) - 10, labels[static_cast<std::size_t>(k)]);
  text(canvas, 30, 40, labels[9]);
  // For an axis from -10 to 30 the scale is 12.25, so the value 0 lies at 540 - 10 * 12.25 =
  // 417.5.
  const auto y = [&](float v) { return kBottom - (static_cast<double>(v) - axis.bottom) * axis.scale; };
  // The value at index h - 1 is drawn at hour h, so 8759 segments join the 8760 values and the
  // last point falls on the right edge.
  for (int h = 1; h <= 8759; ++h)
    canvas.line(xOfHour(h), y(values[static_cast<std::size_t>(h - 1)]), xOfHour(h + 1),
                y(values[static_cast<std::size_t>(h)]), spec.curve);
  // Repeats the frame over the curve, which touches the edges at its extremes.
  canvas.box(kLeft, kTop, kRight, kBottom, kBlack);
  return axis;
}

}  // namespace climate
