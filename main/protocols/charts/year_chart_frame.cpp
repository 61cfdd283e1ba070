// year_chart_frame.cpp: the shared steps of the year charts.
#include "main/protocols/charts/year_chart_frame.h"

#include <array>
#include <cmath>
#include <string>

#include "common/number_mask.h"
#include "common/string_table.h"

namespace charts {
namespace {

// Days elapsed at each month's end in a 365-day year: 31, then 31 + 28 = 59, and so on. Used as
// axis positions, they put a line between the last day of one month and the first of the next.
constexpr std::array<int, 11> kMonthStartDays = {31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
constexpr int kValueDivisions = 9;

void PrintAt(platform::draw::Canvas& canvas, double x, double y, std::string_view text) {
  canvas.setCurrentX(x);
  canvas.setCurrentY(y);
  canvas.print(text);
}

// Levels count upwards from the bottom edge: k = 0 gives 540, k = 3 gives 540 - 490 * 3 / 9 =
// 376.67, k = 9 gives 50. The height is a double, so the division does not truncate.
double LevelY(int k) { return kPlotBottom - kPlotHeight * k / kValueDivisions; }

// A label of the day axis centred under its tick.
void PrintCentred(platform::draw::Canvas& canvas, double x, double y, const std::string& text) {
  PrintAt(canvas, x - canvas.textWidth(text) / 2, y, text);
}

}  // namespace

// Works on a copy, so the scan itself stays unchanged. The order matters: sentinel tests,
// widening, clamp, then the scale from the final bounds.
std::optional<ValueRange> RangeScan::finish(float widening, LowerClamp clamp) const {
  // The exact comparison works because add() replaces this start value only with something larger.
  // NaN never compares larger, so a series of nothing but NaN ends here too.
  if (range_.upper == -sentinel_) return std::nullopt;
  if (from_data_ && range_.lower == sentinel_) return std::nullopt;
  ValueRange r = range_;
  r.scale = 100000;
  // A constant series would have no height. All zeros with a widening of 0.2 become -0.2..0.2, and
  // a Zero clamp then makes that 0..0.2.
  if (r.upper == r.lower) {
    r.upper += widening;
    r.lower -= widening;
  }
  // AtZero lifts only a negative L, so data of 5..20 keep 5; Zero turns the same data into 0..20.
  if ((clamp == LowerClamp::AtZero && r.lower < 0) || clamp == LowerClamp::Zero) r.lower = 0;
  // Bounds that still coincide keep the preset scale instead of dividing by zero. For 0..20 the
  // scale is 490 / 20 = 24.5, which puts 10 at y 295.
  if (std::fabs(r.upper - r.lower) != 0) r.scale = std::fabs(kPlotHeight / std::fabs(r.upper - r.lower));
  return r;
}

void BeginChart(platform::draw::Canvas& canvas) {
  canvas.cls();
  // Everything drawn afterwards, here and in the other steps, relies on these logical coordinates.
  canvas.scale(0, 0, 1000, 600);
  canvas.setDrawWidth(1);
  canvas.box(kPlotLeft, kPlotTop, kPlotRight, kPlotBottom, kBlack);
  canvas.setFontName("MS Sans Serif");
  canvas.setFontSize(6);
  canvas.setForeColor(kBlack);
}

void DrawLegend(platform::draw::Canvas& canvas, std::span<const LegendSlot> slots) {
  canvas.setDrawWidth(2);
  for (const LegendSlot& slot : slots) canvas.line(slot.x_start, 25, slot.x_end, 25, slot.color);
  canvas.setDrawWidth(1);
  for (const LegendSlot& slot : slots)
    if (slot.text_id != 0) PrintAt(canvas, slot.text_x, 11, common::str(slot.text_id));
}

void DrawDayAxis(platform::draw::Canvas& canvas) {
  canvas.setDrawWidth(1);
  // Days 0 and 365 get a label but no grid line, as they fall on the plot's left and right edges.
  PrintCentred(canvas, kPlotLeft, 550, "0");
  for (int day : kMonthStartDays) {
    const double x = DayX(day);
    canvas.line(x, kPlotTop, x, kPlotBottom, kGridGrey);
    PrintCentred(canvas, x, 550, std::to_string(day));
  }
  PrintCentred(canvas, kPlotRight, 550, "365");
}

void DrawValueGrid(platform::draw::Canvas& canvas) {
  for (int k = 1; k < kValueDivisions; ++k) canvas.line(kPlotLeft, LevelY(k), kPlotRight, LevelY(k), kGridGrey);
  // The black axes come after the grey lines, whose ends touch them and would otherwise show on
  // top.
  canvas.line(kPlotLeft, kPlotBottom, kPlotRight, kPlotBottom, kBlack);
  canvas.line(kPlotLeft, kPlotTop, kPlotLeft, kPlotBottom, kBlack);
}

// Each value centred on its level's line and ending a little before the plot, so that neither the
// grid nor the frame runs through a number.
void DrawValueLabels(platform::draw::Canvas& canvas, const ValueRange& range, std::string_view mask,
                     char decimal_separator) {
  constexpr double kGap = 8;
  for (int k = 0; k <= kValueDivisions; ++k) {
    // The end labels take L and U directly, free of interpolation rounding. Between them, a range
    // of 0..18 gives 8 at k = 4.
    const double level = k == 0                  ? static_cast<double>(range.lower)
                         : k == kValueDivisions ? static_cast<double>(range.upper)
                                                : static_cast<double>(range.lower) +
                                                      (static_cast<double>(range.upper) - range.lower) * k /
                                                          kValueDivisions;
    const std::string text = common::FormatNumberMask(static_cast<float>(level), mask, decimal_separator);
    PrintAt(canvas, kPlotLeft - kGap - canvas.textWidth(text), LevelY(k) - canvas.textHeight(text) / 2, text);
  }
}

void DrawDailyLine(platform::draw::Canvas& canvas, const ValueRange& range, std::span<const float, 365> values,
                   platform::draw::Color color) {
  for (int k = 1; k < kDays; ++k) {
    const float a = values[static_cast<std::size_t>(k - 1)];
    const float b = values[static_cast<std::size_t>(k)];
    if (a <= 0 && b <= 0) continue;
    // Index k - 1 holds day k, whose middle lies at k - 0.5, so the first segment runs from 0.5 to
    // 1.5.
    canvas.line(DayX(k - 0.5), range.y(a), DayX(k + 0.5), range.y(b), color);
  }
}

// `hour` counts from 1 and must stay within 1..8759, because the segment also reads the following
// value. Hour 8759 ends at index 8759 and x 950.
void DrawHourlySegment(platform::draw::Canvas& canvas, const ValueRange& range, std::span<const float, 8760> values,
                       int hour, platform::draw::Color color) {
  const auto i = static_cast<std::size_t>(hour - 1);
  canvas.line(HourX(hour), range.y(values[i]), HourX(hour + 1), range.y(values[i + 1]), color);
}

void DrawHourlyCurve(platform::draw::Canvas& canvas, const ValueRange& range, std::span<const float, 8760> values,
                     platform::draw::Color color) {
  for (int h = 1; h < kHours; ++h) DrawHourlySegment(canvas, range, values, h, color);
}

// Restores the border where the curves have painted over it.
void CloseChart(platform::draw::Canvas& canvas) {
  canvas.setDrawWidth(1);
  canvas.box(kPlotLeft, kPlotTop, kPlotRight, kPlotBottom, kBlack);
}

}  // namespace charts
