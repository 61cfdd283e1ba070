// chart_layout.cpp: the chart's layout and drawing in canvas pixels.
#include "platform/draw/chart_layout.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/text/decimal_text.h"

namespace platform::draw {
namespace {

// Draws a chart by carving up one rectangle. Drawing starts from the canvas less a margin; title,
// footnote and legend each draw themselves and return the area they leave, and the bars or pies
// fill the rest. Font, colour and fill style live on the canvas and carry over from one step to
// the next, so helpers that measure text rely on the label font being current, and those that
// change it before others measure put it back. Bars, legend swatches and pie slices share the same
// hatch generator, with pies clipping its lines to the sector.
constexpr double kMargin = 8;
constexpr double kSwatch = 10;
constexpr Color kBlack = rgb(0, 0, 0);
constexpr Color kGrid = rgb(192, 192, 192);

struct Rect {
  double left, top, right, bottom;
  double width() const { return right - left; }
  double height() const { return bottom - top; }
};

// The separator is swapped in after formatting, so 0.02 with ',' becomes "0,02". Widths must be
// measured on this text too, as it is what gets printed.
std::string numberText(const Chart& chart, double v) {
  std::string text = platform::text::general_decimal(v, 6);
  std::replace(text.begin(), text.end(), '.', chart.decimalSeparator());
  return text;
}

// Two thirds of each channel in whole numbers: 255 gives 170.
Color darker(Color c) { return rgb(red(c) * 2 / 3, green(c) * 2 / 3, blue(c) * 2 / 3); }

void printAt(Canvas& canvas, double x, double y, const std::string& text) {
  canvas.setCurrentX(x);
  canvas.setCurrentY(y);
  canvas.print(text);
}

// Style and effect are bit sets, so style 3 gives bold and italic, and effect 768 (256 + 512)
// gives strike-through and underline. Every attribute is set, leaving nothing over from the
// previous font.
void useFont(Canvas& canvas, const ChartFont& f) {
  canvas.setFontName(f.name);
  canvas.setFontSize(f.size);
  canvas.setFontBold((f.style & 1) != 0);
  canvas.setFontItalic((f.style & 2) != 0);
  canvas.setFontStrikeout((f.effect & 256) != 0);
  canvas.setFontUnderline((f.effect & 512) != 0);
  canvas.setForeColor(f.color);
}

void useLabelFont(Canvas& canvas) { useFont(canvas, Chart::defaultAxisLabelFont()); }

constexpr int kCategoryAxis = 0, kValueAxis = 1;

// --- hatching ---------------------------------------------------------------------------------

// Calls line(x1, y1, x2, y2) for each hatch line of `h` across the rectangle.
template <class Line>
void forEachHatchLine(Rect r, Hatch h, Line&& line) {
  // The spacing must be above zero, since every loop below advances by it. Lines start one spacing
  // inside the edge and stop short of the far one: top 10, bottom 20 and spacing 4 give y = 14 and
  // 18.
  const double s = h.spacing;
  if (h.directions & 1)
    for (double y = r.top + s; y < r.bottom; y += s) line(r.left, y, r.right, y);
  if (h.directions & 2)
    for (double x = r.left + s; x < r.right; x += s) line(x, r.top, x, r.bottom);
  if (h.directions & 4)  // rising: x + y = k
    for (double k = r.left + r.top + s; k < r.right + r.bottom; k += s) {
      // The line is cut to the rectangle by limiting x to where y = k - x stays between top and
      // bottom. In a box 10 wide and 6 high at the origin, k = 8 gives x from 2 to 8, a line from
      // (2, 6) to (8, 0).
      double xa = std::max(r.left, k - r.bottom), xb = std::min(r.right, k - r.top);
      if (xa <= xb) line(xa, k - xa, xb, k - xb);
    }
  if (h.directions & 8)  // falling: x - y = k
    for (double k = r.left - r.bottom + s; k < r.right - r.top; k += s) {
      // The same cut for y = x - k: in that 10 by 6 box, k = -1 gives x from 0 to 5, a line from
      // (0, 1) to (5, 6).
      double xa = std::max(r.left, k + r.top), xb = std::min(r.right, k + r.bottom);
      if (xa <= xb) line(xa, xa - k, xb, xb - k);
    }
}

void hatchRect(Canvas& canvas, Rect r, const SeriesStyle& style) {
  Hatch h = hatchFor(style);
  if (h.directions == 0 || r.width() < 1 || r.height() < 1) return;
  const Color c = style.patternColor;
  forEachHatchLine(r, h, [&](double x1, double y1, double x2, double y2) { canvas.line(x1, y1, x2, y2, c); });
}

// A pie sector as the canvas draws it: from `start` to `end` [rad], counter-clockwise from 3 o'clock
// on a screen whose y grows downward.
struct Sector {
  double cx, cy, r, start, end;

  // Tests the angle alone; the caller has already cut its lines to the circle. A full turn is
  // accepted at once, with a tolerance for rounding in the summed shares.
  bool contains(double x, double y) const {
    const double full = 2 * std::numbers::pi;
    if (end - start >= full - 1e-9) return true;
    // The y difference is reversed because the screen's y grows downward. The angle is then taken
    // relative to the start and brought into 0 to 2π: for a sector from π to 1.5π, a point at
    // -3π/4 becomes -7π/4, then π/4, which is within the sweep of π/2.
    double a = std::atan2(cy - y, x - cx) - start;
    a = std::fmod(a, full);
    if (a < 0) a += full;
    return a <= end - start;
  }
};

// The hatch of a series clipped to a pie sector: each line is cut to the circle, split where it
// crosses the sector's two radii, and the pieces inside the sector are drawn.
void hatchSector(Canvas& canvas, const Sector& sec, const SeriesStyle& style) {
  const Hatch h = hatchFor(style);
  if (h.directions == 0 || sec.r < 2) return;
  const Color c = style.patternColor;
  const Rect box{sec.cx - sec.r, sec.cy - sec.r, sec.cx + sec.r, sec.cy + sec.r};
  // Each line is treated as start + t · (dx, dy) with t from 0 to 1, so the circle and both radii
  // yield cuts on one scale that can be sorted together.
  forEachHatchLine(box, h, [&](double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1, dy = y2 - y1;
    const double fx = x1 - sec.cx, fy = y1 - sec.cy;
    const double qa = dx * dx + dy * dy, qb = 2 * (fx * dx + fy * dy), qc = fx * fx + fy * fy - sec.r * sec.r;
    const double disc = qb * qb - 4 * qa * qc;
    if (qa <= 0 || disc <= 0) return;
    const double t0 = std::max(0.0, (-qb - std::sqrt(disc)) / (2 * qa));
    const double t1 = std::min(1.0, (-qb + std::sqrt(disc)) / (2 * qa));
    if (t0 >= t1) return;
    std::vector<double> cuts{t0, t1};
    for (const double angle : {sec.start, sec.end}) {
      // Direction of the radius, with y reversed for the screen. A denominator near zero means the
      // hatch line runs parallel to it and has no single crossing.
      const double ux = std::cos(angle), uy = -std::sin(angle);
      const double denominator = dx * uy - dy * ux;
      if (std::abs(denominator) < 1e-12) continue;
      // This is the crossing with the whole line through the centre, so it can also fall on the
      // far side, opposite the radius. Such an extra cut does no harm: it merely splits a piece
      // whose halves are then judged separately.
      const double t = -(fx * uy - fy * ux) / denominator;
      if (t > t0 && t < t1) cuts.push_back(t);
    }
    std::sort(cuts.begin(), cuts.end());
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
      const double ta = cuts[i], tb = cuts[i + 1];
      // No sector edge lies between two neighbouring cuts, so the midpoint decides for the whole
      // piece. Pieces of almost no length, left by coinciding cuts, are dropped.
      const double tm = (ta + tb) / 2;
      if (tb - ta < 1e-9 || !sec.contains(x1 + tm * dx, y1 + tm * dy)) continue;
      canvas.line(x1 + ta * dx, y1 + ta * dy, x1 + tb * dx, y1 + tb * dy, c);
    }
  });
}

// Without an outline the edge takes the fill colour, so the shape keeps its size but shows no
// border.
Color edgeColor(const SeriesStyle& style) {
  return style.outlineStyle != 0 ? style.outlineColor : style.fillColor;
}

// The order matters: the hatch goes over the fill, and the outline comes last to cover the hatch
// ends. The transparent fill style keeps that last box from painting over the pattern.
void styledBox(Canvas& canvas, Rect r, const SeriesStyle& style) {
  canvas.fillBox(r.left, r.top, r.right, r.bottom, style.fillColor);
  hatchRect(canvas, r, style);
  canvas.setFillStyle(FillStyle::Transparent);
  canvas.box(r.left, r.top, r.right, r.bottom, edgeColor(style));
}

// The top and right faces of a 3D bar: parallelograms going back up and to the right, drawn as
// one-pixel strokes, the right face darker.
void drawDepthFaces(Canvas& canvas, Rect bar, double depth, Color fill) {
  // A depth of 0, as 2D bars have, draws nothing; a depth of 3.5 gives strokes at 1, 2 and 3.
  for (double k = 1; k <= depth; ++k) {
    canvas.line(bar.left + k, bar.top - k, bar.right + k, bar.top - k, fill);
    canvas.line(bar.right + k, bar.top - k, bar.right + k, bar.bottom - k, darker(fill));
  }
}

// --- frame: title, footnote, legend -------------------------------------------------------------

Rect drawTitle(const Chart& chart, Canvas& canvas, Rect area) {
  if (chart.titleText().empty()) return area;
  useFont(canvas, chart.titleFont());
  double w = canvas.textWidth(chart.titleText());
  printAt(canvas, area.left + (area.width() - w) / 2, area.top, chart.titleText());
  area.top += canvas.textHeight(chart.titleText()) + kMargin;
  // The footnote, the legend and the bars measure their text in the label font, so it has to be
  // restored here.
  useLabelFont(canvas);
  return area;
}

Rect drawFootnote(const Chart& chart, Canvas& canvas, Rect area) {
  if (chart.footnoteText().empty()) return area;
  // Uses the font current on entry, which is the label font whether or not a title was drawn.
  double h = canvas.textHeight(chart.footnoteText());
  printAt(canvas, area.left, area.bottom - h, chart.footnoteText());
  area.bottom -= h + kMargin / 2;
  return area;
}

Rect drawLegend(const Chart& chart, Canvas& canvas, Rect area) {
  if (!chart.showLegend()) return area;
  double labelWidth = 0;
  for (int s = 1; s <= chart.seriesCount(); ++s)
    labelWidth = std::max(labelWidth, canvas.textWidth(chart.seriesLabel(s)));
  double lineH = std::max(canvas.textHeight("A"), kSwatch) + 4;
  // The column is as wide as the swatch, a 4 px gap and the widest label. With labels up to 50 px
  // and a right edge at 508, it starts at 444 and the plot's area then ends at 436.
  double left = area.right - (kSwatch + 4 + labelWidth);
  double top = area.top + (area.height() - lineH * chart.seriesCount()) / 2;
  for (int s = 1; s <= chart.seriesCount(); ++s) {
    double y = top + (s - 1) * lineH;
    styledBox(canvas, {left, y, left + kSwatch, y + kSwatch}, chart.seriesStyle(s));
    printAt(canvas, left + kSwatch + 4, y + (kSwatch - canvas.textHeight("A")) / 2, chart.seriesLabel(s));
  }
  area.right = left - kMargin;
  return area;
}

// --- bars ---------------------------------------------------------------------------------------

struct ValueRange {
  double low, high, step;
};

ValueRange niceRange(const Chart& chart) {
  // Starting both ends at 0 keeps the zero line in the range even when all values are positive or
  // all negative, so bars can grow from it.
  double low = 0, high = 0;
  for (int s = 1; s <= chart.seriesCount(); ++s)
    for (int p = 1; p <= chart.pointCount(); ++p) {
      low = std::min(low, chart.value(s, p));
      high = std::max(high, chart.value(s, p));
    }
  // A chart of zeros would otherwise have no extent, and the logarithm below and the scaling in
  // drawBars would break down.
  if (high - low <= 0) high = low + 1;
  double raw = (high - low) / 5;
  // The step is the first of 1, 2, 5 or 10 times a power of ten that reaches a fifth of the
  // extent, and both ends are widened to multiples of it. For values up to 32 the fifth is 6.4 and
  // the power 1, so the step is 10 and the range 0 to 40.
  double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
  double step = magnitude;
  for (double m : {1.0, 2.0, 5.0, 10.0})
    if (m * magnitude >= raw) {
      step = m * magnitude;
      break;
    }
  return {std::floor(low / step) * step, std::ceil(high / step) * step, step};
}

// The value scale's labels from the low to the high end of the range.
std::vector<double> scaleValues(const ValueRange& range) {
  std::vector<double> values;
  // The extra half step keeps the top label when repeated addition lands slightly above the high
  // end. Values that should be zero but carry a rounding remainder are set to exactly 0, so they
  // don't print as tiny numbers.
  for (double v = range.low; v <= range.high + range.step / 2; v += range.step)
    values.push_back(std::abs(v) < range.step / 1e6 ? 0.0 : v);
  return values;
}

// The value axis: its grid lines and labels left of the plot, unless its scale is hidden.
void drawValueScale(const Chart& chart, Canvas& canvas, Rect plot, const ValueRange& range, auto yOf) {
  if (chart.axisScaleHidden(kValueAxis)) return;
  useFont(canvas, chart.axisLabelFont(kValueAxis));
  // Runs before the bars, which therefore cover the grid lines. The labels end 4 px left of the
  // plot, the gap drawBars includes in the width it reserves.
  for (double v : scaleValues(range)) {
    canvas.line(plot.left, yOf(v), plot.right, yOf(v), kGrid);
    std::string text = numberText(chart, v);
    printAt(canvas, plot.left - 4 - canvas.textWidth(text), yOf(v) - canvas.textHeight(text) / 2, text);
  }
}

// The category labels under their bar groups, drawn after every bar so that the labels of the
// value axis come before the first bar and those of the category axis after the last.
void drawCategoryLabels(const Chart& chart, Canvas& canvas, Rect plot, double groupWidth) {
  if (chart.axisScaleHidden(kCategoryAxis)) return;
  useFont(canvas, chart.axisLabelFont(kCategoryAxis));
  for (int p = 1; p <= chart.pointCount(); ++p) {
    double groupLeft = plot.left + (p - 1) * groupWidth;
    std::string label = chart.pointLabel(p);
    // Centred in the whole group, not over its bars; the 2 px offset is part of the strip drawBars
    // took off the bottom.
    printAt(canvas, groupLeft + (groupWidth - canvas.textWidth(label)) / 2, plot.bottom + 2, label);
  }
}

void drawBars(const Chart& chart, Canvas& canvas, Rect area) {
  // Has to be measured before the axis titles change the font.
  const double th = canvas.textHeight("A");  // in the labels' font
  if (!chart.valueAxisTitle().empty()) {
    useFont(canvas, chart.axisTitleFont(kValueAxis));
    printAt(canvas, area.left, area.top, chart.valueAxisTitle());
    area.top += canvas.textHeight("A") + kMargin / 2;
  }
  if (!chart.categoryAxisTitle().empty()) {
    useFont(canvas, chart.axisTitleFont(kCategoryAxis));
    const double h = canvas.textHeight("A");
    double w = canvas.textWidth(chart.categoryAxisTitle());
    printAt(canvas, area.left + (area.width() - w) / 2, area.bottom - h, chart.categoryAxisTitle());
    area.bottom -= h + kMargin / 2;
  }
  useLabelFont(canvas);
  // Taken off after the category axis title, so the labels end up between the plot and that title.
  if (!chart.axisScaleHidden(kCategoryAxis)) {
    useFont(canvas, chart.axisLabelFont(kCategoryAxis));
    area.bottom -= canvas.textHeight("A") + 2;
  }
  ValueRange range = niceRange(chart);
  double labelWidth = 0, labelHeight = 0;
  if (!chart.axisScaleHidden(kValueAxis)) {
    useFont(canvas, chart.axisLabelFont(kValueAxis));
    labelHeight = canvas.textHeight("A");
    for (double v : scaleValues(range)) labelWidth = std::max(labelWidth, canvas.textWidth(numberText(chart, v)) + 4);
  }
  // Half a label's height stays free above the plot because the topmost value label is centred on
  // its upper edge.
  Rect plot{area.left + labelWidth, area.top + std::max(th, labelHeight) / 2, area.right, area.bottom};
  if (plot.width() < 2 || plot.height() < 2) return;
  // Maps the low end to the bottom and the high end to the top. With a range of 0 to 40 and a plot
  // 200 px high ending at 280, the value 32 lies at 120. niceRange never returns an empty range,
  // so the divisor isn't zero.
  auto yOf = [&](double v) { return plot.bottom - (v - range.low) / (range.high - range.low) * plot.height(); };

  drawValueScale(chart, canvas, plot, range, yOf);
  int points = chart.pointCount(), series = chart.seriesCount();
  double groupWidth = plot.width() / points;
  // The bars share 70% of the group and leave 15% free on either side: in a 150 px group two
  // series get 52.5 px each, starting at 22.5.
  double barWidth = groupWidth * 0.7 / series;
  double depth = chart.is3d() ? std::min(barWidth / 2, 8.0) : 0;
  for (int p = 1; p <= points; ++p) {
    double groupLeft = plot.left + (p - 1) * groupWidth;
    for (int s = 1; s <= series; ++s) {
      SeriesStyle style = chart.seriesStyle(s);
      double x = groupLeft + groupWidth * 0.15 + (s - 1) * barWidth;
      double v = chart.value(s, p);
      // The front is narrowed by the depth so that the right face stays within the bar's own slot.
      // Taking the smaller and larger y lets a negative value hang below the zero line with top
      // and bottom still in order.
      Rect bar{x, std::min(yOf(v), yOf(0)), x + barWidth - depth, std::max(yOf(v), yOf(0))};
      drawDepthFaces(canvas, bar, depth, style.fillColor);
      styledBox(canvas, bar, style);
    }
  }
  drawCategoryLabels(chart, canvas, plot, groupWidth);
  canvas.line(plot.left, plot.top, plot.left, plot.bottom, kBlack);
  canvas.line(plot.left, yOf(0), plot.right, yOf(0), kBlack);
  useLabelFont(canvas);
}

// --- pies ---------------------------------------------------------------------------------------

void drawPies(const Chart& chart, Canvas& canvas, Rect area) {
  int points = chart.pointCount();
  double regionWidth = area.width() / points;
  for (int p = 1; p <= points; ++p) {
    double total = 0;
    // Magnitudes are summed, so a negative value takes a slice of its size. A point whose values
    // are all zero gets no pie, but its region stays empty and the others keep their places.
    for (int s = 1; s <= chart.seriesCount(); ++s) total += std::abs(chart.value(s, p));
    if (total <= 0) continue;
    double cx = area.left + (p - 0.5) * regionWidth, cy = area.top + area.height() / 2;
    double r = std::min(regionWidth, area.height()) / 2 * 0.85;
    double angle = 0;
    canvas.setFillStyle(FillStyle::Solid);
    for (int s = 1; s <= chart.seriesCount(); ++s) {
      double share = std::abs(chart.value(s, p)) / total * 2 * std::numbers::pi;
      if (share <= 0) continue;
      SeriesStyle style = chart.seriesStyle(s);
      canvas.setFillColor(style.fillColor);
      // A single slice with the full turn is drawn as a circle rather than a sector whose two
      // radii coincide.
      const bool whole = share >= 2 * std::numbers::pi - 1e-9;
      if (whole) canvas.circle(cx, cy, r, edgeColor(style));
      else canvas.sector(cx, cy, r, edgeColor(style), angle, angle + share);
      // The pattern over the fill; its lines end on the outline, inside the sector.
      hatchSector(canvas, {cx, cy, r, angle, angle + share}, style);
      angle += share;
    }
    canvas.setFillStyle(FillStyle::Transparent);
  }
}

}  // namespace

// No directions means a plain fill, which the hatch functions skip. Codes without their own case
// are computed: code 20 gives directions 1 + 5 = 6, vertical and rising, and spacing 4 + 1 = 5.
Hatch hatchFor(const SeriesStyle& style) {
  if (style.fillStyle == 1 || style.pattern == 0) return {};
  switch (style.pattern) {
    case 3: return {1, 4};
    case 6: return {2, 4};
    case 11: return {4, 5};
    case 12: return {8, 5};
    case 14: return {1 | 2, 5};
    case 15: return {4 | 8, 6};
    case 17: return {4, 3};
    default: return {1 + style.pattern % 15, 4 + (style.pattern / 15) % 3};
  }
}

void drawChart(const Chart& chart, Canvas& canvas) {
  // Pixel scale and the label font must be in place before any text is measured, as the whole
  // layout is computed from those sizes.
  canvas.setScaleMode(ScaleMode::Pixels);
  canvas.cls();
  canvas.setDrawWidth(1);
  canvas.setFillStyle(FillStyle::Transparent);
  useLabelFont(canvas);
  PixelSize size = canvas.pixelSize();
  Rect area{kMargin, kMargin, size.width - kMargin, size.height - kMargin};
  area = drawTitle(chart, canvas, area);
  area = drawFootnote(chart, canvas, area);
  area = drawLegend(chart, canvas, area);
  // Texts may leave hardly any room on a small canvas; the plot is then omitted and what is
  // already drawn stays.
  if (area.width() < 4 || area.height() < 4) return;
  if (chart.chartType() == ChartType::Pie2d) drawPies(chart, canvas, area);
  else drawBars(chart, canvas, area);
}

}  // namespace platform::draw
