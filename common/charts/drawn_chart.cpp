/*
 * Draws the common parts of a chart straight onto a canvas: frame, grid, axes, base line and
 * labels. StartChart comes first, as it clears the canvas and sets the 1000 by 600 units that the
 * other coordinates are given in. Later calls paint over earlier ones.
 */
#include "common/charts/drawn_chart.h"

#include <cmath>

#include "common/number_format.h"

namespace chartdraw {

void StartChart(platform::draw::Canvas& canvas) {
  canvas.cls();
  canvas.scale(0, 0, 1000, 600);
  canvas.setDrawWidth(1);
}

// The size without its sign picks the decimals: 5 gets two, -12.34 gets one and 250 none.
std::string MagnitudeLabel(double value, char decimalSeparator) {
  const double magnitude = std::fabs(value);
  const char* pattern = magnitude < 10 ? "##0.00" : magnitude < 100 ? "##0.0" : "####0";
  return common::FormatPattern(value, pattern, decimalSeparator);
}

void PrintAt(platform::draw::Canvas& canvas, double x, double y, std::string_view text) {
  canvas.setCurrentX(x);
  canvas.setCurrentY(y);
  canvas.print(text, false);
}

void PrintCentred(platform::draw::Canvas& canvas, double x, double y, std::string_view text) {
  PrintAt(canvas, x - canvas.textWidth(text) / 2, y, text);
}

void DrawOutline(platform::draw::Canvas& canvas, const PlotArea& plot) {
  const auto fill = canvas.fillStyle();
  // Transparent, so that the frame does not paint over what is inside it; the caller's fill style
  // is put back afterwards.
  canvas.setFillStyle(platform::draw::FillStyle::Transparent);
  canvas.box(plot.left, plot.top, plot.right, plot.bottom, kGridGrey);
  canvas.setFillStyle(fill);
}

void DrawColumnLines(platform::draw::Canvas& canvas, const PlotArea& plot, int columns, double lineBottom) {
  const double width = plot.right - plot.left;
  // Only inner lines are drawn: four columns from 100 to 900 give 300, 500 and 700.
  for (int i = 1; i < columns; ++i) {
    const double x = plot.left + width * i / columns;
    canvas.line(x, plot.top, x, lineBottom, kGridGrey);
  }
}

void DrawRowLines(platform::draw::Canvas& canvas, const PlotArea& plot, double from, double step, int first, int count) {
  for (int k = first; k < first + count; ++k) {
    // Rows count upwards from the bottom: bottom 500, step 50 and k = 2 give 400.
    const double y = plot.bottom - step * k;
    canvas.line(from, y, plot.right, y, kGridGrey);
  }
}

void DrawAxes(platform::draw::Canvas& canvas, const PlotArea& plot) {
  canvas.line(plot.left, plot.bottom, plot.right, plot.bottom, kAxisBlack);
  canvas.line(plot.left, plot.top, plot.left, plot.bottom, kAxisBlack);
}

void DrawBaseLine(platform::draw::Canvas& canvas, const PlotArea& plot, double y) {
  // The width stays at 2 after the call, so thin lines must be drawn before it.
  canvas.setDrawWidth(2);
  canvas.line(plot.left, y, plot.right, y, kAxisBlack);
}

}  // namespace chartdraw
