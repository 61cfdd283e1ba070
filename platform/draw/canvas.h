// canvas.h: the drawing surface of a picture box. It keeps a user scale over its inner pixel area,
// the drawing state (pen, colours, font, current position) and records what is drawn as a display
// list in pixels; rasterising that list is raster.h's job. No windowing code is involved, so
// drawing routines run and are tested headless.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/draw/color.h"
#include "platform/draw/display_list.h"
#include "platform/draw/image.h"
#include "platform/draw/text_metrics.h"

namespace platform::draw {

// Units of the scale. User is whatever scale() set; the others are fixed units with the origin
// at the top-left corner of the inner area.
enum class ScaleMode { User = 0, Twips = 1, Points = 2, Pixels = 3 };

// Whether closed figures (box outline, circle, sector) are filled with the fill colour.
enum class FillStyle { Solid = 0, Transparent = 1 };

inline constexpr double kTwipsPerInch = 1440.0;
inline constexpr double kTwipsPerPoint = 20.0;

class Canvas {
 public:
  // inner: the drawable area [px]; dpi: pixels per inch of the surface (96 = 15 twips per pixel).
  // The metrics object must outlive the canvas.
  explicit Canvas(PixelSize inner = {516, 303}, double dpi = 96.0,
                  const TextMetrics& metrics = builtinTextMetrics());

  // --- geometry -------------------------------------------------------------------------------
  PixelSize pixelSize() const { return size_; }
  // A new inner size keeps a user scale (the drawing stretches); fixed units grow with the area.
  // The display list is cleared to the background, as the surface is new.
  void setPixelSize(PixelSize inner);
  double dpi() const { return dpi_; }
  double twipsPerPixel() const { return kTwipsPerInch / dpi_; }

  // --- scale ----------------------------------------------------------------------------------
  // User scale: (left, top) is the top-left corner of the inner area, width and height span it,
  // each axis on its own (non-uniform stretch). A negative height would turn y upwards; the system
  // always uses y downwards.
  void scale(double left, double top, double width, double height);
  // Back to the default scale, twips.
  void resetScale() { setScaleMode(ScaleMode::Twips); }
  ScaleMode scaleMode() const { return mode_; }
  // Fixed modes reset the origin to 0 and the extent to the area in that unit; setting User keeps
  // the current extent as the user scale.
  void setScaleMode(ScaleMode mode);
  double scaleLeft() const { return left_; }
  double scaleTop() const { return top_; }
  double scaleWidth() const { return width_; }
  double scaleHeight() const { return height_; }
  // Setting one of these switches to the user scale, as the classic properties do.
  void setScaleLeft(double v);
  void setScaleTop(double v);
  void setScaleWidth(double v);
  void setScaleHeight(double v);

  // Scale units <-> pixels of the inner area (positions and horizontal/vertical lengths).
  PointPx toPixels(double x, double y) const;
  double toPixelsX(double x) const;
  double toPixelsY(double y) const;
  double fromPixelsX(double px) const;
  double fromPixelsY(double py) const;
  double widthToPixels(double w) const { return w * innerWidth() / width_; }
  double heightToPixels(double h) const { return h * innerHeight() / height_; }
  double widthFromPixels(double px) const { return px * width_ / innerWidth(); }
  double heightFromPixels(double py) const { return py * height_ / innerHeight(); }

  // --- state ----------------------------------------------------------------------------------
  double currentX() const { return currentX_; }
  double currentY() const { return currentY_; }
  void setCurrentX(double x) { currentX_ = x; }
  void setCurrentY(double y) { currentY_ = y; }

  int drawWidth() const { return drawWidth_; }
  void setDrawWidth(int px) { drawWidth_ = px < 1 ? 1 : px; }
  Color foreColor() const { return fore_; }
  void setForeColor(Color c) { fore_ = c; }
  Color fillColor() const { return fillColor_; }
  void setFillColor(Color c) { fillColor_ = c; }
  FillStyle fillStyle() const { return fillStyle_; }
  void setFillStyle(FillStyle s) { fillStyle_ = s; }
  Color backColor() const { return back_; }
  // Setting the background clears the surface (and the current position), as the platform does.
  void setBackColor(Color c);

  // Background picture: shown at its natural size at the top-left corner under everything drawn;
  // cls() clears back to it. An empty pointer removes it.
  void setPicture(std::shared_ptr<const Image> picture);
  const std::shared_ptr<const Image>& picture() const { return picture_; }

  // --- font -----------------------------------------------------------------------------------
  const Font& font() const { return font_; }
  void setFontName(std::string name) { font_.name = std::move(name); }
  void setFontBold(bool bold) { font_.bold = bold; }
  void setFontItalic(bool italic) { font_.italic = italic; }
  void setFontUnderline(bool underline) { font_.underline = underline; }
  void setFontStrikeout(bool strikeout) { font_.strikeout = strikeout; }
  // The size is rounded to whole pixels of the em at the canvas dpi (at least 1 px) and reads
  // back as that pixel size in points: at 96 dpi 8 -> 8.25, 6 -> 6, 7.4 -> 7.5.
  void setFontSize(double points);
  double fontSize() const { return font_.size; }
  double fontEmPixels() const { return emPixels_; }

  // --- drawing (positions in the current scale) -----------------------------------------------
  // Clears to the background colour (and picture); the current position goes to (0, 0).
  void cls();
  // Pen of drawWidth; the current position moves to (x2, y2).
  void line(double x1, double y1, double x2, double y2, Color color);
  void lineTo(double x2, double y2, Color color) { line(currentX_, currentY_, x2, y2, color); }
  // Rectangle outline; filled with fillColor when fillStyle is Solid.
  void box(double x1, double y1, double x2, double y2, Color color);
  // Rectangle filled with `color` (outline included).
  void fillBox(double x1, double y1, double x2, double y2, Color color);
  // Circle of radius r given in horizontal scale units, round in pixels; filled with fillColor
  // when fillStyle is Solid. The current position moves to the centre.
  void circle(double cx, double cy, double r, Color color);
  // Pie sector from `start` to `end` [rad], counter-clockwise from 3 o'clock, closed by its radii;
  // filled with fillColor when fillStyle is Solid. Angles outside 0..2π are taken modulo 2π.
  void sector(double cx, double cy, double r, Color color, double start, double end);

  // Text at the current position (its top-left corner) in the font and foreColor. With newline
  // the current position moves to the start of the next line (x = scaleLeft, y += text height),
  // otherwise to the right end of the text.
  void print(std::string_view utf8, bool newline = true);
  // Size of a text in the current scale; lines are separated by "\r\n" or "\n" and the width is
  // the widest line's.
  double textWidth(std::string_view utf8) const;
  double textHeight(std::string_view utf8) const;

  // Picture stretched into the rectangle (x, y, width, height) in the current scale.
  // `sourceFile` names the picture file `picture` stands in for (see PictureOp).
  void paintPicture(std::shared_ptr<const Image> picture, double x, double y, double width,
                    double height, std::string sourceFile = {});

  // --- result ---------------------------------------------------------------------------------
  const DisplayList& displayList() const { return list_; }
  // Changes with every change of the display list: a screen that shows the drawing paints it
  // again only when this moved on.
  std::uint64_t revision() const { return revision_; }

 private:
  // The inner area for scale arithmetic; an empty area counts as one pixel so nothing divides by 0.
  double innerWidth() const { return size_.width > 0 ? size_.width : 1; }
  double innerHeight() const { return size_.height > 0 ? size_.height : 1; }
  void record(DrawOp op);
  std::optional<Color> closedFill() const;
  void applyFixedMode(ScaleMode mode);

  PixelSize size_;
  double dpi_;
  const TextMetrics* metrics_;
  ScaleMode mode_ = ScaleMode::Twips;
  double left_ = 0, top_ = 0, width_ = 1, height_ = 1;
  double currentX_ = 0, currentY_ = 0;
  int drawWidth_ = 1;
  Color fore_ = syscolor::ButtonText;
  Color back_ = syscolor::ButtonFace;
  Color fillColor_ = Color{0};
  FillStyle fillStyle_ = FillStyle::Transparent;
  std::shared_ptr<const Image> picture_;
  Font font_;
  double emPixels_ = 11;
  DisplayList list_;
  std::uint64_t revision_ = 0;
};

}  // namespace platform::draw
