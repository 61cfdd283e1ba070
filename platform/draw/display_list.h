// display_list.h: what a canvas has drawn since it was last cleared, as a list of operations in
// pixel coordinates of the canvas (x to the right, y downwards, (0, 0) the top-left corner of the
// inner area; fractional positions are kept, the rasteriser rounds). Colours are already resolved.
#pragma once

#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/draw/color.h"
#include "platform/draw/image.h"
#include "platform/draw/text_metrics.h"

namespace platform::draw {

struct PointPx {
  double x = 0;
  double y = 0;
  friend bool operator==(PointPx, PointPx) = default;
};

// The whole surface filled with one colour (Cls, setting BackColor).
struct ClearOp {
  Color color;
};

struct LineOp {
  PointPx from, to;
  Color color;
  int width = 1;  // pen [px]
};

// Rectangle between two corners; outline in `color`, inside filled with `fill` when present.
struct BoxOp {
  PointPx corner1, corner2;
  Color color;
  int width = 1;
  std::optional<Color> fill;
};

// A full turn [rad]: the sectors' angles are taken modulo it.
inline constexpr double kTwoPi = 2 * std::numbers::pi;

// Circle (full) or pie sector: centre, radius [px], angles [rad] counter-clockwise from 3 o'clock.
// A sector runs from `start` to `end` counter-clockwise and is closed by its two radii.
struct CircleOp {
  PointPx centre;
  double radius = 0;
  Color color;
  int width = 1;
  std::optional<Color> fill;
  bool sector = false;
  double start = 0;
  double end = 0;
};

// One line of text with its top-left corner at `topLeft` and the measured size [px].
struct TextOp {
  PointPx topLeft;
  std::string text;  // UTF-8
  Font font;
  double emPixels = 0;
  Color color;
  double width = 0;
  double height = 0;
};

// A picture stretched into the rectangle [topLeft, topLeft + size).
// `sourceFile`, when set, is the picture file `image` stands in for: a desktop rasteriser draws that
// file's own pixels (its decoder lives there), the software one the stand-in.
struct PictureOp {
  std::shared_ptr<const Image> image;
  PointPx topLeft;
  PointPx size;
  std::string sourceFile = {};
};

using DrawOp = std::variant<ClearOp, LineOp, BoxOp, CircleOp, TextOp, PictureOp>;

struct DisplayList {
  PixelSize size;
  std::vector<DrawOp> ops;
};

}  // namespace platform::draw
