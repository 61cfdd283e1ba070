// detail_drawing.cpp
#include "main/catalogues/bridges/detail_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace bridges {
namespace {

using platform::draw::Color;
using platform::draw::rgb;

// Draws a detail's regions on a canvas and maps a canvas point back to a region index. Drawing and
// hit test each derive a fresh SchemeTransform from the model, so a hit matches the picture only
// while the regions stay as they were drawn. The canvas is cleared before the transform is
// checked, so a model without extent leaves it empty.
constexpr std::array<Color, 16> kPalette{
    rgb(0, 0, 0),       rgb(0, 0, 128),     rgb(0, 128, 0),   rgb(0, 128, 128), rgb(128, 0, 0),   rgb(128, 0, 128),
    rgb(128, 128, 0),   rgb(192, 192, 192), rgb(128, 128, 128), rgb(0, 0, 255), rgb(0, 255, 0),   rgb(0, 255, 255),
    rgb(255, 0, 0),     rgb(255, 0, 255),   rgb(255, 255, 0), rgb(255, 255, 255)};

void Prepare(platform::draw::Canvas& c) {
  c.cls();
  c.scale(0, 0, kSchemeSize, kSchemeSize);
  c.setDrawWidth(1);
}

// Downward diagonal hatch lines every 80 units, clipped to the box.
void Hatch(platform::draw::Canvas& c, const SchemeBox& b, Color colour) {
  constexpr double kStep = 80;
  const double x2 = b.left + b.width, y2 = b.top + b.height;
  // In a box 200 wide and 100 high, k takes -100, -20, 60 and 140. The first has length 0 and is
  // skipped; -20 starts on the left edge 20 below the top and runs 80 each way to the bottom.
  for (double k = -b.height; k < b.width; k += kStep) {
    // the line x - left - (y - top) = k, from the top or left edge to the bottom or right edge
    const double sx = b.left + std::max(k, 0.0), sy = b.top + std::max(-k, 0.0);
    const double len = std::min(x2 - sx, y2 - sy);
    if (len > 0) c.line(sx, sy, sx + len, sy + len, colour);
  }
}

}  // namespace

// An index out of range takes the nearest end: -3 gives entry 0, 20 gives entry 15.
Color PaletteColour(int index) { return kPalette[static_cast<std::size_t>(std::clamp(index, 0, 15))]; }

std::optional<SchemeTransform> SchemeTransform::Of(const DetailModel& m) {
  if (m.regions.empty()) return std::nullopt;
  // These seeds yield the true bounds for regions whose coordinates lie within 0 to 50.
  double minX = 50, minY = 50, maxX = 0, maxY = 0;
  for (const DetailRegion& r : m.regions) {
    minX = std::min<double>(minX, r.x);
    minY = std::min<double>(minY, r.y);
    maxX = std::max<double>(maxX, r.x + r.width);
    maxY = std::max<double>(maxY, r.y + r.height);
  }
  SchemeTransform t;
  t.minX_ = minX;
  t.minY_ = minY;
  t.spanX_ = std::fabs(maxX - minX);
  t.spanY_ = std::fabs(maxY - minY);
  if (t.spanX_ < 1e-9 || t.spanY_ < 1e-9) return std::nullopt;  // no extent: no divisor
  // The tighter direction sets one scale for both, which keeps the proportions: spans 0.3 and 0.2
  // allow 9000 and 13500, so 9000 is used and the height takes 1800.
  t.scale_ = std::min(kSchemeFit / t.spanX_, kSchemeFit / t.spanY_);
  return t;
}

double SchemeTransform::px(float x) const { return (scale_ * spanX_ + kSchemeSize) / 2 - scale_ * (x - minX_); }
double SchemeTransform::py(float y) const { return (scale_ * spanY_ + kSchemeSize) / 2 - scale_ * (y - minY_); }

// px and py fall as x and y grow, so a region's origin maps to its right and bottom edges;
// subtracting the scaled size gives left and top.
SchemeBox SchemeTransform::box(const DetailRegion& r) const {
  return {px(r.x) - scale_ * r.width, py(r.y) - scale_ * r.height, scale_ * r.width, scale_ * r.height};
}

int HitTestRegion(const DetailModel& m, double x, double y) {
  const auto t = SchemeTransform::Of(m);
  if (!t) return -1;
  // DrawRegions paints in ascending order, so searching downwards finds the region that lies on
  // top.
  for (int i = m.regionLast(); i >= 0; --i) {
    const SchemeBox b = t->box(m.regions[static_cast<std::size_t>(i)]);
    if (b.left <= x && x <= b.left + b.width && b.top <= y && y <= b.top + b.height) return i;
  }
  return -1;
}

bool DrawRegions(platform::draw::Canvas& c, const DetailModel& m, int hatched) {
  Prepare(c);
  const auto t = SchemeTransform::Of(m);
  if (!t) return false;
  for (std::size_t i = 0; i < m.regions.size(); ++i) {
    const SchemeBox b = t->box(m.regions[i]);
    const Color colour = PaletteColour(m.regions[i].colorIndex);
    c.fillBox(b.left, b.top, b.left + b.width, b.top + b.height, colour);
    if (static_cast<int>(i) == hatched) Hatch(c, b, PaletteColour(0));
    c.box(b.left, b.top, b.left + b.width, b.top + b.height, PaletteColour(0));
  }
  return true;
}

bool DrawConditionGroup(platform::draw::Canvas& c, const DetailModel& m, int group) {
  Prepare(c);
  const auto t = SchemeTransform::Of(m);
  if (!t) return false;
  for (const DetailRegion& r : m.regions) {
    const SchemeBox b = t->box(r);
    c.fillBox(b.left, b.top, b.left + b.width, b.top + b.height, PaletteColour(7));
    c.box(b.left, b.top, b.left + b.width, b.top + b.height, PaletteColour(0));
  }
  c.setDrawWidth(3);
  // Drawn after all the fills, which would otherwise cover segments on region edges.
  for (const DetailCondition& s : m.conditions)
    if (s.group == group)
      c.line(t->px(s.x1), t->py(s.y1), t->px(s.x2), t->py(s.y2), PaletteColour(s.temperature > 0 ? 12 : 9));
  c.setDrawWidth(1);
  return true;
}

}  // namespace bridges
