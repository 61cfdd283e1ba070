#include "main/pages/subzones/subzone_charts.h"

#include <algorithm>
#include <string>

#include "common/charts/drawn_chart.h"

namespace pages::subzones {
namespace {

namespace draw = platform::draw;

constexpr chartdraw::PlotArea kPlot{150, 50, 950, 500};
constexpr draw::Color kSunday = draw::rgb(120, 120, 120);

// The value range of the chart: always containing 0, never empty.
struct Range {
  double min = 0, max = 0;
  [[nodiscard]] double y(double v) const { return kPlot.bottom - (v - min) * (kPlot.bottom - kPlot.top) / (max - min); }
};

template <std::size_t N>
void Widen(Range& r, const std::array<float, N>& values) {
  for (float v : values) {
    r.min = std::min(r.min, static_cast<double>(v));
    r.max = std::max(r.max, static_cast<double>(v));
  }
}

void Frame(draw::Canvas& canvas, const Range& r, int columns, char sep) {
  chartdraw::StartChart(canvas);
  chartdraw::DrawOutline(canvas, kPlot);
  canvas.setFontSize(6);
  chartdraw::DrawColumnLines(canvas, kPlot, columns, kPlot.bottom);
  chartdraw::DrawRowLines(canvas, kPlot, kPlot.left, 45, 1, 9);
  chartdraw::DrawAxes(canvas, kPlot);
  chartdraw::PrintAt(canvas, 20, kPlot.bottom - 30, chartdraw::MagnitudeLabel(r.min, sep));
  chartdraw::PrintAt(canvas, 20, (kPlot.bottom + kPlot.top) / 2 - 15, chartdraw::MagnitudeLabel((r.max + r.min) / 2, sep));
  chartdraw::PrintAt(canvas, 20, kPlot.top, chartdraw::MagnitudeLabel(r.max, sep));
}

void Course(draw::Canvas& canvas, const Range& r, const std::array<float, 24>& hours, draw::Color colour) {
  const double step = (kPlot.right - kPlot.left) / 24;
  for (std::size_t h = 0; h < 24; ++h) {
    const double x = kPlot.left + step * static_cast<double>(h);
    canvas.line(x, r.y(hours[h]), x + step, r.y(hours[h]), colour);
    if (h + 1 < 24) canvas.line(x + step, r.y(hours[h]), x + step, r.y(hours[h + 1]), colour);
  }
}

}  // namespace

void DrawDayCourses(draw::Canvas& canvas, const std::array<float, 24>& weekday, const std::array<float, 24>& sunday,
                    draw::Color colour, char sep) {
  Range r;
  Widen(r, weekday);
  Widen(r, sunday);
  if (r.max <= r.min) r.max = r.min + 1;
  Frame(canvas, r, 24, sep);
  for (int h = 6; h <= 24; h += 6)
    chartdraw::PrintCentred(canvas, kPlot.left + (kPlot.right - kPlot.left) * h / 24, 520, std::to_string(h));
  canvas.setDrawWidth(2);
  Course(canvas, r, sunday, kSunday);
  Course(canvas, r, weekday, colour);
  chartdraw::DrawBaseLine(canvas, kPlot, r.y(0));
}

void DrawMonthlyBars(draw::Canvas& canvas, const std::array<float, 12>& months, draw::Color colour, char sep) {
  Range r;
  Widen(r, months);
  if (r.max <= r.min) r.max = r.min + 1;
  Frame(canvas, r, 12, sep);
  const double step = (kPlot.right - kPlot.left) / 12;
  for (std::size_t m = 0; m < 12; ++m) {
    const double x = kPlot.left + step * static_cast<double>(m);
    canvas.fillBox(x + step * 0.25, r.y(0), x + step * 0.75, r.y(months[m]), colour);
    chartdraw::PrintCentred(canvas, x + step / 2, 520, std::to_string(m + 1));
  }
  chartdraw::DrawBaseLine(canvas, kPlot, r.y(0));
}

}  // namespace pages::subzones
