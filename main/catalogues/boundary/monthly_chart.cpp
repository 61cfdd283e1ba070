/*
 * Turns two sets of twelve values into polylines over two fixed grids. Each series is scaled to
 * its own minimum and maximum, so heights in the two plots cannot be compared. The grids come
 * first, then the curves, then the label box over them; a series that gives no curve ends the
 * drawing there.
 */
#include "main/catalogues/boundary/monthly_chart.h"

#include <cmath>
#include <string_view>

namespace boundary {
namespace {

namespace draw = platform::draw;

constexpr draw::Color kBlack{0x000000};
constexpr draw::Color kLightGrey = draw::rgb(192, 192, 192);
constexpr draw::Color kBlue = draw::rgb(0, 0, 255);
constexpr draw::Color kRed = draw::rgb(255, 0, 0);
constexpr draw::Color kWhite = draw::rgb(255, 255, 255);
// A plot is 400 high and split into nine rows.
constexpr double kRow = 400.0 / 9.0;

double xOfMonth(int m) { return 50 + m * 900.0 / 11.0; }

void drawPlot(draw::Canvas& canvas, double top, double bottom) {
  canvas.box(50, top, 950, bottom, kBlack);
  for (int i = 1; i <= 10; ++i) canvas.line(xOfMonth(i), top, xOfMonth(i), bottom, kLightGrey);
  for (int k = 1; k <= 8; ++k) canvas.line(50, bottom - k * kRow, 950, bottom - k * kRow, kLightGrey);
  // The grey lines end on the frame, so its bottom and left edges are drawn again over them.
  canvas.line(50, bottom, 950, bottom, kBlack);
  canvas.line(50, top, 50, bottom, kBlack);
}

bool drawCurve(draw::Canvas& canvas, const std::array<float, 12>& values, double bottom, draw::Color colour) {
  const auto ys = MonthlyCurve(values, bottom);
  if (!ys) return false;
  for (int m = 0; m < 11; ++m)
    canvas.line(xOfMonth(m), (*ys)[static_cast<std::size_t>(m)], xOfMonth(m + 1), (*ys)[static_cast<std::size_t>(m + 1)],
                colour);
  return true;
}

void centred(draw::Canvas& canvas, std::string_view text, double y) {
  canvas.setCurrentX((1000 - canvas.textWidth(text)) / 2);
  canvas.setCurrentY(y);
  canvas.print(text, false);
}

}  // namespace

std::optional<std::array<double, 12>> MonthlyCurve(const std::array<float, 12>& values, double bottom) {
  float max = -10000, min = 10000;
  for (const float v : values) {
    if (v > max) max = v;
    if (v < min) min = v;
  }
  if (max == -10000 || min == 10000) return std::nullopt;
  double scale = 100000;
  // Equal values would give a zero range; widened by 2 each way, they run as a level line halfway
  // up.
  if (max == min) {
    max += 2;
    min -= 2;
  }
  // Seven of the nine rows: with bottom 405.6 the maximum lands at 94.4, one row below the top
  // edge at 50.
  if (max != min) scale = (400.0 - 800.0 / 9.0) / std::fabs(static_cast<double>(max) - min);
  std::array<double, 12> ys{};
  for (std::size_t m = 0; m < 12; ++m) ys[m] = bottom - (static_cast<double>(values[m]) - min) * scale;
  return ys;
}

void DrawMonthlyChart(draw::Canvas& canvas, const std::array<float, 12>& temperatures,
                      const std::array<float, 12>& humidities, std::string_view temperature_label,
                      std::string_view humidity_label) {
  canvas.cls();
  canvas.scale(0, 0, 1000, 1000);
  canvas.setDrawWidth(1);
  drawPlot(canvas, 50, 450);
  drawPlot(canvas, 550, 950);
  if (!drawCurve(canvas, temperatures, 450 - kRow, kBlue)) return;
  if (!drawCurve(canvas, humidities, 950 - kRow, kRed)) return;
  canvas.fillBox(350, 400, 650, 590, kWhite);
  // The font is set before centred() measures the text.
  canvas.setFontSize(6);
  canvas.setFontName("Courier New CE");
  centred(canvas, temperature_label, 400);
  centred(canvas, humidity_label, 500);
}

}  // namespace boundary
