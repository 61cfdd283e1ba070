// raster.cpp: the software rasteriser. A pixel (i, j) stands at the position (i, j) of the
// display list's pixel space after stretching; positions are rounded to the nearest pixel.
#include "platform/draw/raster.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/draw/canvas.h"
#include "platform/draw/chart_layout.h"

namespace platform::draw {
namespace {

// Halves round away from zero: 2.5 becomes 3 and -2.5 becomes -3.
int roundPx(double v) { return static_cast<int>(std::lround(v)); }

// Visitor for DrawOp, with one overload per alternative of the variant; a new kind of operation
// needs its own overload here or std::visit in render stops compiling. Positions and radii are
// stretched by sx_ and sy_, while pen widths stay in target pixels.
class Painter {
 public:
  Painter(Image& image, double sx, double sy, SoftwareRasterizer::Options options)
      : image_(image), sx_(sx), sy_(sy), options_(options) {}

  void operator()(const ClearOp& op) { fillRect(0, 0, image_.width() - 1, image_.height() - 1, op.color); }

  void operator()(const LineOp& op) {
    line(roundPx(op.from.x * sx_), roundPx(op.from.y * sy_), roundPx(op.to.x * sx_),
         roundPx(op.to.y * sy_), op.color, op.width);
  }

  void operator()(const BoxOp& op) {
    int x0 = roundPx(op.corner1.x * sx_), y0 = roundPx(op.corner1.y * sy_);
    int x1 = roundPx(op.corner2.x * sx_), y1 = roundPx(op.corner2.y * sy_);
    // The corners may come in any order, but fillRect needs them sorted. The fill goes first
    // because the outline shares its edge pixels and must end up on top.
    if (op.fill) fillRect(std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1), *op.fill);
    line(x0, y0, x1, y0, op.color, op.width);
    line(x1, y0, x1, y1, op.color, op.width);
    line(x1, y1, x0, y1, op.color, op.width);
    line(x0, y1, x0, y0, op.color, op.width);
  }

  void operator()(const CircleOp& op) { ellipse(op); }

  void operator()(const TextOp& op) {
    if (!options_.textBoxes) return;
    // Box corners are inclusive, hence the - 1: a text at x = 2 with width 20 spans 2 to 21.
    BoxOp box{op.topLeft, {op.topLeft.x + op.width - 1, op.topLeft.y + op.height - 1}, op.color, 1,
              std::nullopt};
    (*this)(box);
  }

  void operator()(const PictureOp& op) {
    const Image& src = *op.image;
    double x0 = op.topLeft.x * sx_, y0 = op.topLeft.y * sy_;
    double w = op.size.x * sx_, h = op.size.y * sy_;
    // Besides an empty source this keeps zero out of the divisions below. A negative size passes
    // and mirrors the picture, since the offset from x0 and w are then both negative.
    if (src.empty() || w == 0 || h == 0) return;
    int ix0 = roundPx(std::min(x0, x0 + w)), ix1 = roundPx(std::max(x0, x0 + w));
    int iy0 = roundPx(std::min(y0, y0 + h)), iy1 = roundPx(std::max(y0, y0 + h));
    // The far edge is excluded, unlike in fillRect, so pictures placed side by side do not
    // overlap.
    for (int j = std::max(iy0, 0); j < std::min(iy1, image_.height()); ++j) {
      int srcY = static_cast<int>(std::floor((j + 0.5 - y0) / h * src.height()));
      for (int i = std::max(ix0, 0); i < std::min(ix1, image_.width()); ++i) {
        // Samples at the pixel's centre: for a 2-pixel source drawn from x = 10 with width 20, i =
        // 19 gives 0.95, column 0, and i = 20 gives 1.05, column 1.
        int srcX = static_cast<int>(std::floor((i + 0.5 - x0) / w * src.width()));
        // Rounding the edges can put a centre on the source's far border: with x0 = 0 and w =
        // 20.5, i = 20 yields exactly src.width(), which the clamp turns into the last column.
        image_.setPixel(i, j, src.pixel(std::clamp(srcX, 0, src.width() - 1),
                                        std::clamp(srcY, 0, src.height() - 1)));
      }
    }
  }

 private:
  // Both corners are inclusive and must be sorted; the range is clipped to the image here, so
  // callers may pass positions outside it.
  void fillRect(int x0, int y0, int x1, int y1, Color c) {
    for (int j = std::max(y0, 0); j <= std::min(y1, image_.height() - 1); ++j)
      for (int i = std::max(x0, 0); i <= std::min(x1, image_.width() - 1); ++i) image_.setPixel(i, j, c);
  }

  // A square pen of `width` pixels centred on the point.
  void dot(int x, int y, Color c, int width) {
    // The division truncates towards zero, so even widths extend further right and down: width 3
    // covers -1..1, width 2 covers 0..1.
    int lo = -(width - 1) / 2;
    fillRect(x + lo, y + lo, x + lo + width - 1, y + lo + width - 1, c);
  }

  // Bresenham, both end points included.
  void line(int x0, int y0, int x1, int y1, Color c, int width) {
    // dy is kept negative so that err carries both axes. From (0, 0) to (3, 1) the dots fall on
    // (0, 0), (1, 0), (2, 1), (3, 1).
    int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
      dot(x0, y0, c, width);
      // Tested after the dot, so a line of zero length still paints one.
      if (x0 == x1 && y0 == y1) break;
      int e2 = 2 * err;
      if (e2 >= dy) { err += dy; x0 += sx; }
      if (e2 <= dx) { err += dx; y0 += sy; }
    }
  }

  // Whether the direction from the centre (dx right, dy down) lies in the sector's angle range.
  static bool inAngle(double dx, double dy, const CircleOp& op) {
    if (!op.sector) return true;
    // dy is negated because y grows downwards while the angles run counter-clockwise.
    double a = std::atan2(-dy, dx);
    if (a < 0) a += kTwoPi;
    // Angle measured from start, so a sector may cross 3 o'clock if its end lies beyond kTwoPi.
    // The added turns keep the fmod argument from going negative for starts up to two turns. An
    // end below start matches no direction.
    double rel = std::fmod(a - op.start + 2 * kTwoPi, kTwoPi);
    return rel <= op.end - op.start + 1e-12;
  }

  // Tests each pixel of the bounding box instead of tracing the curve; unequal stretching turns
  // the circle into an ellipse.
  void ellipse(const CircleOp& op) {
    double cx = op.centre.x * sx_, cy = op.centre.y * sy_;
    double rx = op.radius * sx_, ry = op.radius * sy_;
    if (rx <= 0 || ry <= 0) return;
    double half = op.width / 2.0;
    int i0 = static_cast<int>(std::floor(cx - rx - half)), i1 = static_cast<int>(std::ceil(cx + rx + half));
    int j0 = static_cast<int>(std::floor(cy - ry - half)), j1 = static_cast<int>(std::ceil(cy + ry + half));
    double rMin = std::min(rx, ry);
    for (int j = std::max(j0, 0); j <= std::min(j1, image_.height() - 1); ++j) {
      for (int i = std::max(i0, 0); i <= std::min(i1, image_.width() - 1); ++i) {
        double dx = i - cx, dy = j - cy;
        double n = std::sqrt((dx / rx) * (dx / rx) + (dy / ry) * (dy / ry));  // 1 on the rim
        if (!inAngle(dx, dy, op)) continue;
        // Turns the relative distance from the rim into pixels, exact when rx equals ry. With
        // radius 20 and pen 1, a pixel 18.4 from the centre is 1.6 off the rim, more than 0.5, and
        // gets the fill.
        if (std::abs(n - 1) * rMin <= half) image_.setPixel(i, j, op.color);
        else if (op.fill && n < 1) image_.setPixel(i, j, *op.fill);
      }
    }
    if (!op.sector) return;
    // The radii are drawn after the fill so that they stay visible on top of it.
    for (double a : {op.start, op.end}) {
      line(roundPx(cx), roundPx(cy), roundPx(cx + rx * std::cos(a)), roundPx(cy - ry * std::sin(a)),
           op.color, op.width);
    }
  }

  Image& image_;
  double sx_, sy_;
  SoftwareRasterizer::Options options_;
};

}  // namespace

// Operations are painted in list order over a white image, later ones covering earlier ones.
Image SoftwareRasterizer::render(const DisplayList& list, PixelSize size) const {
  Image image(size, Color{0xFFFFFF});
  if (image.empty()) return image;
  // A list without a size on an axis is drawn unstretched there, which also avoids dividing by
  // zero.
  double sx = list.size.width > 0 ? static_cast<double>(size.width) / list.size.width : 1.0;
  double sy = list.size.height > 0 ? static_cast<double>(size.height) / list.size.height : 1.0;
  Painter painter(image, sx, sy, options_);
  for (const DrawOp& op : list.ops) std::visit(painter, op);
  return image;
}

// The canvas and the target have the same size, so both stretch factors are 1 and dpi acts through
// the canvas only.
Image renderChart(const Rasterizer& rasterizer, const Chart& chart, PixelSize size, double dpi) {
  Canvas canvas(size, dpi);
  canvas.setBackColor(rgb(255, 255, 255));
  drawChart(chart, canvas);
  return rasterizer.render(canvas.displayList(), size);
}

}  // namespace platform::draw
