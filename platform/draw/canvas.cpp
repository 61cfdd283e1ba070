// canvas.cpp: scale arithmetic, drawing state and recording of the display list.
#include "platform/draw/canvas.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>
#include <vector>

namespace platform::draw {
namespace {

// Size of one pixel in a fixed unit at the given dpi.
double unitsPerPixel(ScaleMode mode, double dpi) {
  // User never arrives from applyFixedMode's callers: setScaleMode returns before it and
  // setPixelSize skips it.
  switch (mode) {
    case ScaleMode::Twips: return kTwipsPerInch / dpi;
    case ScaleMode::Points: return 72.0 / dpi;
    case ScaleMode::Pixels:
    case ScaleMode::User: break;
  }
  return 1.0;
}

double normalisedAngle(double a) {
  // fmod keeps the sign of its argument, so -π/2 stays negative and the next line turns it into
  // 3π/2.
  double r = std::fmod(a, kTwoPi);
  return r < 0 ? r + kTwoPi : r;
}

// Splits a text at "\r\n" or "\n".
std::vector<std::string_view> splitLines(std::string_view text) {
  // The views point into the caller's text, so they may be used only while that text lives; print
  // copies each line it records.
  std::vector<std::string_view> lines;
  size_t start = 0;
  // Runs one step past the last character so that the final line is pushed too. Empty text
  // therefore gives one empty line, and "a\n" gives two lines, the second empty.
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == '\n') {
      std::string_view line = text.substr(start, i - start);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      lines.push_back(line);
      start = i + 1;
    }
  }
  return lines;
}

// Revisions are unique in the process, so that a canvas copied over another never reads as unchanged.
std::uint64_t nextRevision() {
  // Counting starts at 1, so no recorded change carries the 0 that revision_ is initialised with.
  // The atomic keeps numbers distinct across threads.
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}

}  // namespace

// A dpi that is not positive becomes 96, as the unit and font arithmetic divides by it. The
// default font size goes through setFontSize so that it is rounded like any other, and cls() gives
// the list its first operation.
Canvas::Canvas(PixelSize inner, double dpi, const TextMetrics& metrics)
    : size_(inner), dpi_(dpi > 0 ? dpi : 96.0), metrics_(&metrics) {
  applyFixedMode(ScaleMode::Twips);
  setFontSize(font_.size);
  cls();
}

// --- geometry and scale ---------------------------------------------------------------------

void Canvas::setPixelSize(PixelSize inner) {
  // The size must change first: applyFixedMode and cls() both read it. A user scale keeps its four
  // numbers, and only the pixels they map to change.
  size_ = inner;
  if (mode_ != ScaleMode::User) applyFixedMode(mode_);
  cls();
}

void Canvas::applyFixedMode(ScaleMode mode) {
  double unit = unitsPerPixel(mode, dpi_);
  mode_ = mode;
  left_ = 0;
  top_ = 0;
  // 516 px at 96 dpi in twips gives 516 * 15 = 7740.
  width_ = innerWidth() * unit;
  height_ = innerHeight() * unit;
}

void Canvas::scale(double left, double top, double width, double height) {
  if (width == 0 || height == 0) return;  // a zero extent would make every position infinite
  mode_ = ScaleMode::User;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
}

void Canvas::setScaleMode(ScaleMode mode) {
  if (mode == ScaleMode::User) {
    // Only the label changes; origin and extent stay, so positions map to the same pixels as
    // before.
    mode_ = ScaleMode::User;
    return;
  }
  applyFixedMode(mode);
}

// The four setters go through scale(), so a zero extent is ignored here too, and the mode then
// stays as it was.
void Canvas::setScaleLeft(double v) { scale(v, top_, width_, height_); }
void Canvas::setScaleTop(double v) { scale(left_, v, width_, height_); }
void Canvas::setScaleWidth(double v) { scale(left_, top_, v, height_); }
void Canvas::setScaleHeight(double v) { scale(left_, top_, width_, v); }

// The origin is taken off before scaling. With left 10 and width 100 over 516 px, x = 60 gives 50
// * 516 / 100 = 258.
double Canvas::toPixelsX(double x) const { return widthToPixels(x - left_); }
double Canvas::toPixelsY(double y) const { return heightToPixels(y - top_); }
double Canvas::fromPixelsX(double px) const { return left_ + widthFromPixels(px); }
double Canvas::fromPixelsY(double py) const { return top_ + heightFromPixels(py); }
PointPx Canvas::toPixels(double x, double y) const { return {toPixelsX(x), toPixelsY(y)}; }

// --- state ----------------------------------------------------------------------------------

void Canvas::setBackColor(Color c) {
  back_ = c;
  cls();
}

void Canvas::setPicture(std::shared_ptr<const Image> picture) {
  picture_ = std::move(picture);
  cls();
}

void Canvas::setFontSize(double points) {
  // 8 points at 96 dpi make 10.67 px, rounded to 11; read back as points that is 11 * 72 / 96 =
  // 8.25. Text is measured and recorded with emPixels_, so both values must be set together.
  double pixels = std::max(1.0, std::round(points * dpi_ / 72.0));
  emPixels_ = pixels;
  font_.size = pixels * 72.0 / dpi_;
}

// --- drawing --------------------------------------------------------------------------------

void Canvas::record(DrawOp op) {
  // Every change of the list ends here, cls() included, which is what keeps revision_ in step with
  // it.
  list_.ops.push_back(std::move(op));
  revision_ = nextRevision();
}

// No value means outline only. The colour is resolved while recording, so a later change of fill
// colour or style does not touch figures already in the list.
std::optional<Color> Canvas::closedFill() const {
  if (fillStyle_ != FillStyle::Solid) return std::nullopt;
  return resolveColor(fillColor_);
}

void Canvas::cls() {
  list_.size = size_;
  // Emptying the list before recording makes the ClearOp operation 0, with the background picture,
  // if there is one, right after it.
  list_.ops.clear();
  record(ClearOp{resolveColor(back_)});
  if (picture_ && !picture_->empty()) {
    record(PictureOp{picture_, {0, 0},
                     {static_cast<double>(picture_->width()), static_cast<double>(picture_->height())}});
  }
  currentX_ = 0;  // the platform resets the position to 0, not to the scale origin
  currentY_ = 0;
}

void Canvas::line(double x1, double y1, double x2, double y2, Color color) {
  record(LineOp{toPixels(x1, y1), toPixels(x2, y2), resolveColor(color), drawWidth_});
  currentX_ = x2;
  currentY_ = y2;
}

void Canvas::box(double x1, double y1, double x2, double y2, Color color) {
  record(BoxOp{toPixels(x1, y1), toPixels(x2, y2), resolveColor(color), drawWidth_, closedFill()});
  currentX_ = x2;
  currentY_ = y2;
}

void Canvas::fillBox(double x1, double y1, double x2, double y2, Color color) {
  Color c = resolveColor(color);
  // The one colour serves as outline and fill, so fillStyle_ and fillColor_ play no part.
  record(BoxOp{toPixels(x1, y1), toPixels(x2, y2), c, drawWidth_, c});
  currentX_ = x2;
  currentY_ = y2;
}

void Canvas::circle(double cx, double cy, double r, Color color) {
  // abs keeps the radius positive when r or the scale width is negative.
  CircleOp op{toPixels(cx, cy), std::abs(widthToPixels(r)), resolveColor(color), drawWidth_,
              closedFill()};
  record(op);
  currentX_ = cx;
  currentY_ = cy;
}

void Canvas::sector(double cx, double cy, double r, Color color, double start, double end) {
  double a0 = normalisedAngle(start);
  double a1 = normalisedAngle(end);
  // Puts the end above the start, so a sector across 3 o'clock stays one rising range: 3π/2 to π/2
  // becomes 3π/2 to 5π/2.
  if (a1 <= a0) a1 += kTwoPi;  // equal angles make a whole turn
  CircleOp op{toPixels(cx, cy), std::abs(widthToPixels(r)), resolveColor(color), drawWidth_,
              closedFill(), true, a0, a1};
  record(op);
  currentX_ = cx;
  currentY_ = cy;
}

// --- text -----------------------------------------------------------------------------------

void Canvas::print(std::string_view utf8, bool newline) {
  double lineHeightPx = metrics_->lineHeight(font_, emPixels_);
  // The work is done in pixels and converted back once at the end. x stays fixed, so further lines
  // start below the first one's left edge, not at the scale's left.
  double x = toPixelsX(currentX_);
  double y = toPixelsY(currentY_);
  double lastWidthPx = 0;
  for (std::string_view line : splitLines(utf8)) {
    lastWidthPx = metrics_->lineWidth(font_, emPixels_, line);
    // An empty line records nothing but still moves y down by a line.
    if (!line.empty())
      record(TextOp{{x, y}, std::string(line), font_, emPixels_, resolveColor(fore_), lastWidthPx,
                    lineHeightPx});
    y += lineHeightPx;
  }
  if (newline) {
    currentX_ = left_;
    currentY_ = fromPixelsY(y);
  } else {
    currentX_ = fromPixelsX(x + lastWidthPx);
    // The loop has already stepped below the last line, so one line height is taken off again to
    // stay level with it. splitLines returns at least one line, so this never rises above the
    // start.
    currentY_ = fromPixelsY(y - lineHeightPx);
  }
}

double Canvas::textWidth(std::string_view utf8) const {
  double widest = 0;
  for (std::string_view line : splitLines(utf8))
    widest = std::max(widest, metrics_->lineWidth(font_, emPixels_, line));
  return widthFromPixels(widest);
}

double Canvas::textHeight(std::string_view utf8) const {
  // A trailing line break counts as a further line: "one\n" is two lines high, and empty text is
  // one.
  double lines = static_cast<double>(splitLines(utf8).size());
  return heightFromPixels(lines * metrics_->lineHeight(font_, emPixels_));
}

// --- pictures -------------------------------------------------------------------------------

void Canvas::paintPicture(std::shared_ptr<const Image> picture, double x, double y, double width,
                          double height, std::string sourceFile) {
  // A missing or empty picture leaves list and revision untouched. Unlike the line and figure
  // calls, this one never moves the current position.
  if (!picture || picture->empty()) return;
  record(PictureOp{std::move(picture), toPixels(x, y), {widthToPixels(width), heightToPixels(height)},
                   std::move(sourceFile)});
}

}  // namespace platform::draw
