#include "main/pages/servicedialogs/curve_chart.h"

#include <algorithm>

namespace servicedialogs {

void DrawCurveChartFrame(platform::draw::Canvas& canvas) {
  namespace draw = platform::draw;
  const auto grey = draw::rgb(192, 192, 192), black = draw::rgb(0, 0, 0);
  canvas.setBackColor(draw::rgb(255, 255, 255));
  canvas.cls();
  canvas.scale(0, 0, 1000, 600);
  canvas.setDrawWidth(1);
  canvas.box(50, 50, 950, 550, grey);
  for (int k = 1; k <= 5; ++k) canvas.line(50 + 150 * k, 50, 50 + 150 * k, 550, grey);
  for (int k = 0; k <= 6; ++k) canvas.line(50, 550 - k * 500.0 / 6, 950, 550 - k * 500.0 / 6, grey);
  canvas.line(50, 550, 950, 550, black);
  canvas.line(50, 50, 50, 550, black);
}

void DrawCurve(platform::draw::Canvas& canvas, std::span<const double> x, std::span<const double> y,
               platform::draw::Color colour) {
  canvas.setDrawWidth(2);
  for (std::size_t i = 1; i < std::min(x.size(), y.size()); ++i) canvas.line(x[i - 1], y[i - 1], x[i], y[i], colour);
  canvas.setDrawWidth(1);
}

}  // namespace servicedialogs
