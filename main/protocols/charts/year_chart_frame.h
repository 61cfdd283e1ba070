// year_chart_frame.h: the layout every year chart of the protocols shares. A chart works in a logical
// 1000 x 600 scale stretched over the picture: the plot rectangle (100, 50)-(950, 540), a legend row
// above it, the day-of-year axis with the month grid below, a value axis of nine divisions on the
// left. The chart routines call the steps in their order: BeginChart, DrawLegend, DrawDayAxis,
// DrawValueGrid, DrawValueLabels, the series, CloseChart.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/draw/canvas.h"
#include "platform/draw/color.h"

namespace charts {

inline constexpr double kPlotLeft = 100;
inline constexpr double kPlotTop = 50;
inline constexpr double kPlotRight = 950;
inline constexpr double kPlotBottom = 540;
inline constexpr double kPlotWidth = 850;
inline constexpr double kPlotHeight = 490;
inline constexpr int kHours = 8760;
inline constexpr int kDays = 365;

inline constexpr platform::draw::Color kBlack = platform::draw::rgb(0, 0, 0);
inline constexpr platform::draw::Color kGridGrey = platform::draw::rgb(192, 192, 192);

// Value range of a chart: L on the bottom edge, U on the top edge; y(v) = 540 - (v - L) * s.
struct ValueRange {
  float lower = 0;
  float upper = 0;
  float scale = 100000;
  [[nodiscard]] double y(double v) const { return kPlotBottom - (v - lower) * scale; }
};

// How the lower bound is bounded after the scan.
enum class LowerClamp { None, AtZero, Zero };  // Zero: L = 0 whatever the data

// Finds U (and L when `lower_from_data`) over the values as the charts scan them: U starts at
// -sentinel, L at +sentinel (or is 0). nullopt when U (or a data-taken L) never left its sentinel;
// otherwise an equal U and L are widened by `widening` each way, L is clamped, and s = 490 / |U - L|.
class RangeScan {
 public:
  RangeScan(float sentinel, bool lower_from_data) : sentinel_(sentinel), from_data_(lower_from_data) {
    range_.upper = -sentinel;
    range_.lower = lower_from_data ? sentinel : 0;
  }
  void add(float v) {
    if (v > range_.upper) range_.upper = v;
    if (from_data_ && v < range_.lower) range_.lower = v;
  }
  void add(std::span<const float> values) {
    for (float v : values) add(v);
  }
  [[nodiscard]] std::optional<ValueRange> finish(float widening, LowerClamp clamp) const;

 private:
  float sentinel_;
  bool from_data_;
  ValueRange range_;
};

// One entry of the legend row: the sample line from x_start to x_end at y 25, the text at (text_x, 11).
struct LegendSlot {
  double x_start;
  double x_end;
  double text_x;
  platform::draw::Color color;
  int text_id;  // string table
};

// x of a day-of-year position t (0..365) and of an hour position h (0..8760).
[[nodiscard]] inline double DayX(double t) { return kPlotLeft + kPlotWidth * t / kDays; }
[[nodiscard]] inline double HourX(double h) { return kPlotLeft + kPlotWidth * h / kHours; }

// Clears the picture, sets the 1000 x 600 scale, draws the plot rectangle, and sets the label font.
void BeginChart(platform::draw::Canvas& canvas);
// Sample lines with pen width 2, then the texts; the pen ends at width 1.
void DrawLegend(platform::draw::Canvas& canvas, std::span<const LegendSlot> slots);
// "0", the eleven month starts with their grey grid lines and labels, "365".
void DrawDayAxis(platform::draw::Canvas& canvas);
// The eight grey value levels and the two black axes.
void DrawValueGrid(platform::draw::Canvas& canvas);
// L, the eight levels and U at x 30 in `mask` with the user's decimal separator.
void DrawValueLabels(platform::draw::Canvas& canvas, const ValueRange& range, std::string_view mask,
                     char decimal_separator);
// Daily values as a line through the day middles; a segment with both ends <= 0 is left out.
void DrawDailyLine(platform::draw::Canvas& canvas, const ValueRange& range, std::span<const float, 365> values,
                   platform::draw::Color color);
// Hourly values as 8,759 segments, hour h at the end of its interval.
void DrawHourlySegment(platform::draw::Canvas& canvas, const ValueRange& range, std::span<const float, 8760> values,
                       int hour, platform::draw::Color color);
void DrawHourlyCurve(platform::draw::Canvas& canvas, const ValueRange& range, std::span<const float, 8760> values,
                     platform::draw::Color color);
// The plot rectangle again over the series, pen width 1.
void CloseChart(platform::draw::Canvas& canvas);

}  // namespace charts
