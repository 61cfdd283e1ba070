// solar_charts.cpp: the solar protocol charts on the shared year chart frame, without a legend row.
#include "main/protocols/charts/solar_charts.h"

#include "main/protocols/charts/year_chart_frame.h"

namespace charts {
namespace {

using platform::draw::Canvas;
using platform::draw::Color;

constexpr float kSentinel = 10000.0f;
constexpr Color kIncidentColor = platform::draw::rgb(183, 46, 33);
constexpr Color kSpecificOutputColor = platform::draw::rgb(166, 202, 47);

void DrawPlainFrame(Canvas& canvas, const ValueRange& range, std::string_view mask, char separator) {
  BeginChart(canvas);
  DrawDayAxis(canvas);
  DrawValueGrid(canvas);
  DrawValueLabels(canvas, range, mask, separator);
  canvas.setDrawWidth(1);
}

}  // namespace

bool DrawHourlyProductionChart(Canvas& canvas, std::span<const float, 8760> values, Color color, char separator) {
  RangeScan scan(kSentinel, true);
  scan.add(values);
  // Only U widens here; with L = 0 the range of a year without production is [0, 0.2].
  const auto range = scan.finish(0.2f, LowerClamp::Zero);
  if (!range) return false;
  DrawPlainFrame(canvas, *range, "##0", separator);
  DrawHourlyCurve(canvas, *range, values, color);
  CloseChart(canvas);
  return true;
}

bool DrawDailySeriesChart(Canvas& canvas, std::span<const float, 365> values, Color color, bool zero_floor,
                          char separator) {
  RangeScan scan(kSentinel, true);
  scan.add(values);
  const auto range = scan.finish(0.2f, zero_floor ? LowerClamp::Zero : LowerClamp::None);
  if (!range) return false;
  DrawPlainFrame(canvas, *range, "##0.0", separator);
  for (int k = 1; k < kDays; ++k)
    canvas.line(DayX(k), range->y(values[k - 1]), DayX(k + 1), range->y(values[k]), color);
  CloseChart(canvas);
  return true;
}

bool DrawIncidentRadiationChart(Canvas& canvas, std::span<const float, 8760> irradiance,
                                std::span<const float, 8760> specific_output, char separator) {
  RangeScan scan(kSentinel, true);
  scan.add(irradiance);
  const auto range = scan.finish(2, LowerClamp::AtZero);
  if (!range) return false;
  DrawPlainFrame(canvas, *range, "##0", separator);
  DrawHourlyCurve(canvas, *range, irradiance, kIncidentColor);
  DrawHourlyCurve(canvas, *range, specific_output, kSpecificOutputColor);
  CloseChart(canvas);
  return true;
}

}  // namespace charts
