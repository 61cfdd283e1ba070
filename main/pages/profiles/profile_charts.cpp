// profile_charts.cpp: drawing the page's monthly charts on the 1000 x 600 scale of their pictures.
#include "main/pages/profiles/profile_charts.h"

#include <cmath>
#include <string>

#include "common/charts/drawn_chart.h"

namespace pages::profiles {
namespace {

namespace draw = platform::draw;
using chartdraw::PlotArea;

// The foot at 500 is also where bars start on a scale without negative values. The value range
// takes 400 units, so the largest value ends at height 100 and leaves 50 units free below the
// frame's top edge.
constexpr PlotArea kPlot{150, 50, 950, 500};
constexpr draw::Color kShareGrey = draw::rgb(147, 149, 151);

// Both extremes start at 0 in MonthlyScale and can just move outwards, so 0 stays within the
// range. Calling this once for each series puts both on one scale.
void Widen(MonthlyScale& s, const MonthlyValues& values) {
  for (const float v : values) {
    if (v > s.max) s.max = v;
    if (v < s.min) s.min = v;
  }
}

void SetFactor(MonthlyScale& s) {
  // When all values are 0 the range is empty and the division would fail. The substitute factor
  // then has no effect on the bars, since it multiplies zeros.
  s.k = s.max != s.min ? 400 / std::fabs(s.max - s.min) : 100000;
}

// Frame, column lines, month labels, grid and axes of a chart of `columns` months from `firstMonth`.
void DrawFrame(draw::Canvas& canvas, int columns, int firstMonth) {
  chartdraw::StartChart(canvas);
  chartdraw::DrawOutline(canvas, kPlot);
  canvas.setFontSize(6);
  chartdraw::DrawColumnLines(canvas, kPlot, columns, kPlot.bottom);
  // Six columns are one half of the year and carry each month's number, counted from `firstMonth`
  // (7 gives 7 to 12). The twelve narrower columns have room for the even months.
  if (columns == 6) {
    for (int i = 1; i <= 6; ++i) chartdraw::PrintAt(canvas, 200 + 800.0 * (i - 1) / 6, 520, std::to_string(firstMonth + i - 1));
  } else {
    for (int m = 2; m <= 12; m += 2) chartdraw::PrintAt(canvas, 160 + 800.0 * (m - 1) / 12, 520, std::to_string(m));
  }
  chartdraw::DrawRowLines(canvas, kPlot, kPlot.left, 40.5, 0, 11);
  chartdraw::DrawAxes(canvas, kPlot);
}

// The three labels belong to the plot heights 500, 300 and 100, where the minimum, the middle and
// the maximum fall. On a scale made symmetric around 0 the middle label therefore reads 0.
void DrawValueLabels(draw::Canvas& canvas, const MonthlyScale& s, char sep) {
  chartdraw::PrintAt(canvas, 20, 470, chartdraw::MagnitudeLabel(s.min, sep));
  chartdraw::PrintAt(canvas, 20, 275, chartdraw::MagnitudeLabel((s.max + s.min) / 2, sep));
  chartdraw::PrintAt(canvas, 20, 70, chartdraw::MagnitudeLabel(s.max, sep));
}

void Bar(draw::Canvas& canvas, double from, double to, double base, double top, draw::Color colour) {
  canvas.fillBox(from, base, to, top, colour);
}

void DrawHalf(draw::Canvas& canvas, const MonthlyScale& s, const MonthlySeries& first,
              const std::optional<MonthlySeries>& second, int firstMonth, char sep) {
  DrawFrame(canvas, 6, firstMonth);
  DrawValueLabels(canvas, s, sep);
  canvas.setDrawWidth(second ? 1 : 2);
  for (int i = 1; i <= 6; ++i) {
    const double d = 800.0 * (i - 1) / 6;
    // `i` and `firstMonth` count from 1 and the array from 0, hence the 2: in the lower chart i =
    // 1 gives 7 + 1 - 2 = 6, July.
    const std::size_t m = static_cast<std::size_t>(firstMonth + i - 2);
    // Heights grow downwards, so a positive value ends above the base and a negative one below it.
    const auto top = [&s](float v) { return s.base - v * s.k; };
    if (!second) {
      Bar(canvas, 194 + d, 238 + d, s.base, top(first.values[m]), first.colour);
      continue;
    }
    Bar(canvas, 190 + d, 210 + d, s.base, top(first.values[m]), first.colour);
    Bar(canvas, 220 + d, 240 + d, s.base, top(second->values[m]), second->colour);
  }
  chartdraw::DrawBaseLine(canvas, kPlot, s.zeroLine);
}

}  // namespace

MonthlyScale HalfYearScale(const MonthlyValues& values, const std::optional<MonthlyValues>& second) {
  MonthlyScale s;
  Widen(s, values);
  if (second) Widen(s, *second);
  // With both signs the smaller side is extended to the larger, because the base for this case is
  // fixed at the middle of the plot. From -5 and 10 the scale becomes -10 to 10; sides already
  // equal stay as they are.
  if (s.max > 0 && s.min < 0) {
    if (std::fabs(s.min) > s.max) s.max = std::fabs(s.min);
    else if (std::fabs(s.min) < s.max) s.min = -s.max;
  }
  // The factor has to follow the symmetric extension: for -10 to 10 it is 400 / 20 = 20, so 10
  // reaches 300 - 200 = 100 and -5 hangs down to 400.
  SetFactor(s);
  if (s.min >= 0) s.base = s.zeroLine = 500;
  else if (s.max > 0) s.base = s.zeroLine = 300;
  else {
    // Without a positive value the bars hang from 100, and the lowest one reaches 100 + 400 = 500.
    // The zero line is drawn 5 units above their upper ends.
    s.base = 100;
    s.zeroLine = 95;
  }
  return s;
}

// The extremes stay as found, without symmetry, and `base` and `zeroLine` keep their defaults, as
// the year charts draw from a fixed foot at 500.
MonthlyScale YearScale(const MonthlyValues& values, const std::optional<MonthlyValues>& second) {
  MonthlyScale s;
  Widen(s, values);
  if (second) Widen(s, *second);
  SetFactor(s);
  return s;
}

void DrawHalfYearCharts(draw::Canvas& upper, draw::Canvas& lower, const MonthlySeries& first,
                        const std::optional<MonthlySeries>& second, char sep) {
  const MonthlyScale s =
      HalfYearScale(first.values, second ? std::optional<MonthlyValues>(second->values) : std::nullopt);
  DrawHalf(upper, s, first, second, 1, sep);
  DrawHalf(lower, s, first, second, 7, sep);
}

void DrawValueAndShareCharts(draw::Canvas& upper, draw::Canvas& lower, const MonthlySeries& first,
                             const std::optional<MonthlySeries>& second, const MonthlyValues& share, char sep) {
  const MonthlyScale s = YearScale(first.values, second ? std::optional<MonthlyValues>(second->values) : std::nullopt);
  DrawFrame(upper, 12, 1);
  DrawValueLabels(upper, s, sep);
  upper.setDrawWidth(second ? 1 : 2);
  // The height is measured from the scale's minimum and not from 0. With values from -5 to 10 the
  // factor is 400 / 15, so a month of 0 still gets a bar about 133 units high. The scale is a
  // parameter because both charts use this function with their own.
  const auto top = [](const MonthlyScale& sc, float v) { return 500 - (v - sc.min) * sc.k; };
  for (std::size_t m = 0; m < 12; ++m) {
    const double d = 800.0 * static_cast<double>(m) / 12;
    if (!second) {
      Bar(upper, 175 + d, 195 + d, 500, top(s, first.values[m]), first.colour);
      continue;
    }
    Bar(upper, 170 + d, 180 + d, 500, top(s, first.values[m]), first.colour);
    Bar(upper, 190 + d, 200 + d, 500, top(s, second->values[m]), second->colour);
  }
  chartdraw::DrawBaseLine(upper, kPlot, 500);
  // The shares get their own scale from 0 to their largest value, not to 100 %: if no month
  // exceeds 50, a share of 50 fills the whole height.
  const MonthlyScale shares = YearScale(share, std::nullopt);
  DrawFrame(lower, 12, 1);
  DrawValueLabels(lower, shares, sep);
  lower.setDrawWidth(2);
  for (std::size_t m = 0; m < 12; ++m) {
    const double d = 800.0 * static_cast<double>(m) / 12;
    Bar(lower, 175 + d, 195 + d, 500, top(shares, share[m]), kShareGrey);
  }
  chartdraw::DrawBaseLine(lower, kPlot, 500);
}

}  // namespace pages::profiles
