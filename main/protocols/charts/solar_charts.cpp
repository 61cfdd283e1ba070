// solar_charts.cpp: the solar protocol charts on the shared year chart frame, without a legend row.
#include "main/protocols/charts/solar_charts.h"

#include <optional>
#include <vector>

#include "main/protocols/charts/year_chart_frame.h"

namespace charts {
namespace {

using platform::draw::Canvas;
using platform::draw::Color;

constexpr float kSentinel = 10000.0f;
constexpr Color kIncidentColor = platform::draw::rgb(183, 46, 33);
constexpr Color kSpecificOutputColor = platform::draw::rgb(166, 202, 47);

// The frame up to the value range. A range that never left its sentinels ends the chart there: the
// picture keeps the rectangle, the grid and the axes, and the protocol shows it like any other chart.
std::optional<ValueRange> BeginPlainChart(Canvas& canvas, const RangeScan& scan, float widening, LowerClamp clamp) {
  BeginChart(canvas);
  DrawDayAxis(canvas);
  DrawValueGrid(canvas);
  return scan.finish(widening, clamp);
}

// An hourly curve with the axis from 0. With `lower_from_data` L is scanned too (its sentinel can stop
// the chart and an equal U and L widen), and is then set to 0; otherwise L is 0 from the start.
bool DrawHourlyChart(Canvas& canvas, std::span<const float, 8760> values, Color color, float widening,
                     std::string_view mask, char separator, bool lower_from_data) {
  RangeScan scan(kSentinel, lower_from_data);
  scan.add(values);
  const auto range = BeginPlainChart(canvas, scan, widening, LowerClamp::Zero);
  if (!range) return true;
  DrawValueLabels(canvas, *range, mask, separator);
  canvas.setDrawWidth(1);
  DrawHourlyCurve(canvas, *range, values, color);
  CloseChart(canvas);
  return true;
}

// Day d at the end of its interval, every segment drawn.
void DrawDaySegment(Canvas& canvas, const ValueRange& range, std::span<const float, 365> values, int k, Color color) {
  canvas.line(DayX(k), range.y(values[k - 1]), DayX(k + 1), range.y(values[k]), color);
}

// A daily curve; with `lower_from_data` L is scanned too (its sentinel can stop the chart), otherwise
// it is 0 from the start.
bool DrawDailyChart(Canvas& canvas, std::span<const float, 365> values, Color color, bool lower_from_data,
                    LowerClamp clamp, char separator) {
  RangeScan scan(kSentinel, lower_from_data);
  scan.add(values);
  const auto range = BeginPlainChart(canvas, scan, 0.2f, clamp);
  if (!range) return true;
  DrawValueLabels(canvas, *range, "##0.0", separator);
  canvas.setDrawWidth(1);
  for (int k = 1; k < kDays; ++k) DrawDaySegment(canvas, *range, values, k, color);
  CloseChart(canvas);
  return true;
}

}  // namespace

bool DrawHourlyProductionChart(Canvas& canvas, std::span<const float, 8760> values, Color color, char separator) {
  return DrawHourlyChart(canvas, values, color, 0.2f, "##0", separator, true);
}

bool DrawStoredEnergyChart(Canvas& canvas, std::span<const float, 8760> stored_wh, char separator) {
  std::vector<float> kwh(stored_wh.begin(), stored_wh.end());
  for (float& v : kwh) v /= 1000;
  return DrawHourlyChart(canvas, std::span<const float, 8760>(kwh.data(), 8760), platform::draw::rgb(63, 94, 141), 0.1f,
                         "####0.0", separator, false);
}

bool DrawDailyPairChart(Canvas& canvas, const DailyPair& pair, char separator) {
  RangeScan scan(kSentinel, false);
  for (int d = 0; d < kDays; ++d) {
    scan.add(pair.first[d]);
    scan.add(pair.second[d]);
  }
  BeginChart(canvas);
  std::vector<LegendSlot> legend;
  legend.push_back({200, 250, 265, pair.first_color, pair.first_text});
  legend.push_back({600, 650, 665, pair.second_color, pair.second_text});
  DrawLegend(canvas, legend);
  DrawDayAxis(canvas);
  DrawValueGrid(canvas);
  const auto range = scan.finish(pair.widening, LowerClamp::Zero);
  if (!range) return true;
  DrawValueLabels(canvas, *range, "##0.0", separator);
  canvas.setDrawWidth(1);
  for (int k = 1; k < kDays; ++k) {
    DrawDaySegment(canvas, *range, pair.second, k, pair.second_color);
    DrawDaySegment(canvas, *range, pair.first, k, pair.first_color);
  }
  CloseChart(canvas);
  return true;
}

bool DrawPvUsedProductionChart(Canvas& canvas, std::span<const float, 365> values, char separator) {
  return DrawDailyChart(canvas, values, kPvUsedProductionColor, false, LowerClamp::Zero, separator);
}

bool DrawDailySeriesChart(Canvas& canvas, std::span<const float, 365> values, Color color, bool zero_floor,
                          char separator) {
  return DrawDailyChart(canvas, values, color, true, zero_floor ? LowerClamp::Zero : LowerClamp::None, separator);
}

bool DrawIncidentRadiationChart(Canvas& canvas, std::span<const float, 8760> irradiance,
                                std::span<const float, 8760> specific_output, char separator) {
  RangeScan scan(kSentinel, true);
  scan.add(irradiance);
  // An irradiance that never leaves the sentinels leaves the frame alone: no range to draw either curve in.
  const auto range = BeginPlainChart(canvas, scan, 2, LowerClamp::AtZero);
  if (!range) return true;
  DrawValueLabels(canvas, *range, "##0", separator);
  canvas.setDrawWidth(1);
  DrawHourlyCurve(canvas, *range, irradiance, kIncidentColor);
  DrawHourlyCurve(canvas, *range, specific_output, kSpecificOutputColor);
  CloseChart(canvas);
  return true;
}

}  // namespace charts
