// zone_monthly_charts.cpp: the frame, labels and bars of the zone page's monthly charts.
#include "main/pages/zone/zone_monthly_charts.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/charts/drawn_chart.h"

namespace pages::zone {
namespace {

namespace draw = platform::draw;
using chartdraw::PlotArea;

// Both chart functions fit one scale to all the series, then draw each box in the same order:
// frame, value labels, bars. The scale takes in 0 and spreads its range over the 400 units from y
// = 500 up to y = 100, which leaves 50 units free below the plot's top. The scale, the base and
// the bar tops depend on the same `range`, so one value must go to all of them.
constexpr PlotArea kPlot{150, 50, 950, 500};
constexpr double kPlotWidth = 800;

// Frame, column lines with their month numbers, the row lines and the axes. `firstMonth` 0: a year
// chart; 1 or 7: the half-year box starting with that month.
void DrawFrame(draw::Canvas& canvas, int firstMonth) {
  chartdraw::StartChart(canvas);
  chartdraw::DrawOutline(canvas, kPlot);
  canvas.setFontSize(6);
  const int columns = firstMonth == 0 ? 12 : 6;
  chartdraw::DrawColumnLines(canvas, kPlot, columns, kPlot.bottom);
  if (firstMonth == 0) {
    for (int m = 2; m <= 12; m += 2) chartdraw::PrintAt(canvas, 160 + (m - 1) * kPlotWidth / 12, 520, std::to_string(m));
  } else {
    for (int j = 1; j <= 6; ++j)
      chartdraw::PrintAt(canvas, 200 + (j - 1) * kPlotWidth / 6, 520, std::to_string(firstMonth + j - 1));
  }
  // 40.5, not 40: the top line lies five units above the level of the maximum.
  chartdraw::DrawRowLines(canvas, kPlot, kPlot.left, 40.5, 0, 11);
  chartdraw::DrawAxes(canvas, kPlot);
}

void DrawLabels(draw::Canvas& canvas, const MonthlyScale& s, char sep) {
  chartdraw::PrintAt(canvas, 20, 470, chartdraw::MagnitudeLabel(s.min, sep));
  chartdraw::PrintAt(canvas, 20, 275, chartdraw::MagnitudeLabel((s.max + s.min) / 2, sep));
  chartdraw::PrintAt(canvas, 20, 70, chartdraw::MagnitudeLabel(s.max, sep));
}

// y grows downwards. With SignedBase and a scale of -10..10, k is 20: 10 ends at 300 - 200 = 100
// and -5 at 400. In the other modes s.min has no height, so on a scale of -5..15 even a 0 gets a
// bar from 500 to 400.
double BarTop(const MonthlyScale& s, MonthlyRange range, float v) {
  if (range == MonthlyRange::SignedBase) return BarBase(s, range) - static_cast<double>(v) * s.k;
  return 500 - static_cast<double>(v - s.min) * s.k;
}

// Bars of months first..first+count-1 (1-based) in columns of `columnWidth`, then the closing line.
void DrawBars(draw::Canvas& canvas, std::span<const MonthlyBars> bars, const MonthlyScale& s, MonthlyRange range,
              int lineWidth, int first, int count, double columnWidth) {
  canvas.setDrawWidth(lineWidth);
  const double base = BarBase(s, range);
  for (int j = 0; j < count; ++j) {
    // The plot's left edge is left out here because `from` and `to` already contain it.
    const double x0 = j * columnWidth;
    for (const MonthlyBars& b : bars)
      canvas.fillBox(x0 + b.from, base, x0 + b.to, BarTop(s, range, b.values[static_cast<std::size_t>(first - 1 + j)]),
                     b.colour);
  }
  chartdraw::DrawBaseLine(canvas, kPlot, base);
}

}  // namespace

MonthlyScale ScaleOfBars(std::span<const MonthlyBars> bars, MonthlyRange range) {
  MonthlyScale s;
  for (const MonthlyBars& b : bars)
    for (const float v : b.values) {
      s.max = std::max(s.max, v);
      s.min = std::min(s.min, v);
    }
  // Widening puts 0 at the middle level, 300: both -2..6 and -6..2 become -6..6. A range of one
  // sign stays as it is.
  if (range != MonthlyRange::Plain && s.max > 0 && s.min < 0) {
    if (std::fabs(s.min) > s.max) s.max = std::fabs(s.min);
    if (std::fabs(s.min) < s.max) s.min = -s.max;
  }
  const float span = std::fabs(s.max - s.min);
  // A span of 0 means that min and max are both still 0, so the default k does no harm: it
  // multiplies only zeros.
  if (span != 0) {
    s.k = std::fabs(400.0f / span);
    if (!std::isfinite(s.k)) s.k = 0;
  }
  return s;
}

double BarBase(const MonthlyScale& s, MonthlyRange range) {
  // Values without a negative stand on the bottom; values without a positive hang down from 100.
  if (range != MonthlyRange::SignedBase || s.min >= 0) return 500;
  return s.max > 0 ? 300 : 100;
}

void DrawYearChart(draw::Canvas& canvas, std::span<const MonthlyBars> bars, int lineWidth, MonthlyRange range,
                   char sep) {
  const MonthlyScale s = ScaleOfBars(bars, range);
  DrawFrame(canvas, 0);
  DrawLabels(canvas, s, sep);
  DrawBars(canvas, bars, s, range, lineWidth, 1, 12, kPlotWidth / 12);
}

void DrawHalfYearCharts(draw::Canvas& first, draw::Canvas& second, std::span<const MonthlyBars> bars, int lineWidth,
                        MonthlyRange range, char sep) {
  DrawFrame(first, 1);
  DrawFrame(second, 7);
  // Taken over all twelve months, so bars in the two boxes can be compared by height.
  const MonthlyScale s = ScaleOfBars(bars, range);
  DrawLabels(first, s, sep);
  DrawBars(first, bars, s, range, lineWidth, 1, 6, kPlotWidth / 6);
  DrawLabels(second, s, sep);
  DrawBars(second, bars, s, range, lineWidth, 7, 6, kPlotWidth / 6);
}

}  // namespace pages::zone
