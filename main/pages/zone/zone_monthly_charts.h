// zone_monthly_charts.h: the zone page's monthly bar charts of its operating quantities, drawn on the
// 1000 x 600 user scale of a chart box: a grey frame and grid over the plot 150..950 x 50..500, three
// value labels, and per month one bar for each series. A year chart shows the twelve months in one box
// (only the even months numbered); a half-year pair shows January to June in one box and July to
// December in the other on one common scale.
#pragma once

#include <array>
#include <span>

#include "platform/draw/canvas.h"

namespace pages::zone {

using MonthValues = std::array<float, 12>;

// One series of bars: its twelve values, its colour and where its bar stands within a month's column
// (offsets from the column's start, the plot's left edge included: 175..195 is a bar in the middle).
struct MonthlyBars {
  MonthValues values{};
  platform::draw::Color colour;
  double from = 175, to = 195;
};

// How a chart fits its value range: Plain from the smallest to the largest of the values and 0;
// Symmetric widens a range of both signs to -M..M; SignedBase does so too and lets the bars stand on
// the level of 0 (the cooling set point), where the others stand on the bottom of the frame.
enum class MonthlyRange { Plain, Symmetric, SignedBase };

struct MonthlyScale {
  float min = 0, max = 0;
  float k = 100000;  // scale units per value unit
};

// The scale of the bars (every series together). A range so narrow that 400 / range overflows is
// drawn flat (k = 0).
[[nodiscard]] MonthlyScale ScaleOfBars(std::span<const MonthlyBars> bars, MonthlyRange range);

// The level (y) at which the bars of `scale` stand.
[[nodiscard]] double BarBase(const MonthlyScale& scale, MonthlyRange range);

// Clears the box and draws a year chart of the series.
void DrawYearChart(platform::draw::Canvas& canvas, std::span<const MonthlyBars> bars, int lineWidth,
                   MonthlyRange range, char decimalSeparator);

// Clears both boxes and draws the half-year pair on one scale.
void DrawHalfYearCharts(platform::draw::Canvas& first, platform::draw::Canvas& second,
                        std::span<const MonthlyBars> bars, int lineWidth, MonthlyRange range, char decimalSeparator);

}  // namespace pages::zone
