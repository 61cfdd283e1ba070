// make_toolbar_images_shapes.h: the palette and the small shapes the 16x16 pictures of
// make_toolbar_images are built from, shared by its picture sets. Coordinates are pixels; a whole
// number is the centre of a pixel.
#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

#include "platform/draw/canvas.h"

namespace toolbar_images {

using platform::draw::Canvas;
using platform::draw::Color;
using platform::draw::FillStyle;
using platform::draw::rgb;

constexpr int kSize = 16;
constexpr Color kMask = rgb(255, 0, 255);
constexpr Color kInk = rgb(40, 40, 40);
constexpr Color kPaper = rgb(255, 255, 255);
constexpr Color kGrey = rgb(128, 128, 128);
constexpr Color kLightGrey = rgb(200, 200, 200);
constexpr Color kYellow = rgb(240, 200, 60);
constexpr Color kOrange = rgb(230, 130, 30);
constexpr Color kBrick = rgb(180, 70, 40);
constexpr Color kRed = rgb(210, 30, 30);
constexpr Color kGreen = rgb(30, 150, 50);
constexpr Color kBlue = rgb(40, 90, 200);
constexpr Color kSky = rgb(120, 180, 240);

// One picture: the file <key>.bmp and how it is drawn.
struct ToolbarImage {
  const char* key;
  void (*draw)(Canvas&);
};

inline void filledCircle(Canvas& c, double x, double y, double r, Color outline, Color fill) {
  c.setFillStyle(FillStyle::Solid);
  c.setFillColor(fill);
  c.circle(x, y, r, outline);
  c.setFillStyle(FillStyle::Transparent);
}

inline void filledSector(Canvas& c, double x, double y, double r, Color outline, Color fill, double start,
                         double end) {
  c.setFillStyle(FillStyle::Solid);
  c.setFillColor(fill);
  c.sector(x, y, r, outline, start, end);
  c.setFillStyle(FillStyle::Transparent);
}

// An exclamation mark on a round badge.
inline void exclamationBadge(Canvas& c, Color rim, Color disc, Color mark) {
  filledCircle(c, 7.5, 7.5, 7, rim, disc);
  c.fillBox(7, 3, 8, 9, mark);
  c.fillBox(7, 11, 8, 12, mark);
}

// A question mark on a round badge.
inline void questionBadge(Canvas& c, Color disc, Color mark) {
  filledCircle(c, 7.5, 7.5, 7, disc, disc);
  c.fillBox(5, 3, 9, 4, mark);
  c.fillBox(9, 4, 10, 7, mark);
  c.fillBox(7, 7, 9, 8, mark);
  c.fillBox(7, 8, 8, 9, mark);
  c.fillBox(7, 11, 8, 12, mark);
}

using Point = std::pair<double, double>;

// Every pixel whose centre lies inside the polygon (even-odd rule), edges included.
inline void fillPolygon(Canvas& c, std::initializer_list<Point> corners, Color fill) {
  const std::vector<Point> p(corners);
  for (int y = 0; y < kSize; ++y) {
    std::vector<double> crossings;
    for (std::size_t k = 0; k < p.size(); ++k) {
      const auto [x1, y1] = p[k];
      const auto [x2, y2] = p[(k + 1) % p.size()];
      if ((y1 <= y && y < y2) || (y2 <= y && y < y1)) crossings.push_back(x1 + (y - y1) * (x2 - x1) / (y2 - y1));
      if (y1 == y && y2 == y) c.fillBox(std::min(x1, x2), y, std::max(x1, x2), y, fill);
    }
    std::sort(crossings.begin(), crossings.end());
    for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
      const int from = static_cast<int>(std::ceil(crossings[k] - 1e-9));
      const int to = static_cast<int>(std::floor(crossings[k + 1] + 1e-9));
      if (from <= to) c.fillBox(from, y, to, y, fill);
    }
  }
}

// The outline through the corners, closed.
inline void outline(Canvas& c, std::initializer_list<Point> corners, Color ink) {
  const std::vector<Point> p(corners);
  for (std::size_t k = 0; k < p.size(); ++k) {
    const Point& a = p[k];
    const Point& b = p[(k + 1) % p.size()];
    c.line(a.first, a.second, b.first, b.second, ink);
  }
}

// A drop hanging from its tip at (x, top), `height` pixels tall, with a small light reflex.
inline void drop(Canvas& c, double x, int top, int height, Color water) {
  const double r = height * 0.36;
  const double cy = top + height - r - 0.5;
  filledCircle(c, x, cy, r, water, water);
  fillPolygon(c, {{x, static_cast<double>(top)}, {x + r * 0.9, cy - r * 0.45}, {x - r * 0.9, cy - r * 0.45}}, water);
}

std::span<const ToolbarImage> TreePictures();
std::span<const ToolbarImage> ResultPanelPictures();

}  // namespace toolbar_images
