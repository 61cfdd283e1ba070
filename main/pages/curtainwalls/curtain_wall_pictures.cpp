/*
 * Paints the two sketches on a field of 400 by 300 units and turns a wall's slope and exclusion
 * into a picture number. DrawCurtainWallPicture gets a palette from StartPicture and hands it to
 * one of two painters, which pass their colours through it, so the grey variant needs no drawing
 * code of its own. Both painters lay filled areas first, draw the frame lines over them and set
 * the line width back to 1.
 */
#include "main/pages/curtainwalls/curtain_wall_pictures.h"

#include "main/ui/picture_palette.h"

namespace pages::curtainwalls {
namespace {

namespace draw = platform::draw;

using Palette = PicturePalette;

constexpr double kWidth = 400, kHeight = 300;

// A facade of storey-high panes between mullions and transoms, with the sky reflected in the glass.
void Facade(draw::Canvas& c, const Palette& p) {
  c.fillBox(0, 0, kWidth, 250, p(170, 205, 235));
  c.fillBox(0, 250, kWidth, kHeight, p(150, 150, 140));
  constexpr double left = 40, top = 30, right = 360, bottom = 262;
  constexpr int columns = 6, rows = 5;
  const double w = (right - left) / columns, h = (bottom - top) / rows;
  for (int row = 0; row < rows; ++row)
    for (int col = 0; col < columns; ++col) {
      // Diagonals share a shade and direct neighbours differ: the sum modulo 3 gives 0, 25 or 50,
      // so the brightest pane is 110, 160, 210, still within a colour's range.
      const int shade = 25 * ((row + col) % 3);
      const double x = left + col * w, y = top + row * h;
      c.fillBox(x, y, x + w, y + h, p(60 + shade, 110 + shade, 160 + shade));
      c.line(x + w * 0.2, y + h * 0.9, x + w * 0.7, y + h * 0.1, p(200, 225, 245));
    }
  c.setDrawWidth(3);
  // Counting to columns inclusive closes the right edge: six panes need seven mullions, and below
  // five rows need six transoms.
  for (int col = 0; col <= columns; ++col) c.line(left + col * w, top, left + col * w, bottom, p(70, 70, 75));
  for (int row = 0; row <= rows; ++row) c.line(left, top + row * h, right, top + row * h, p(70, 70, 75));
  c.setDrawWidth(1);
}

// A glazed roof seen from below: rafters running to the far ridge, purlins drawn closer with depth.
void Roof(draw::Canvas& c, const Palette& p) {
  c.fillBox(0, 0, kWidth, kHeight, p(150, 195, 235));
  c.fillBox(150, 110, 250, 190, p(205, 228, 248));
  const draw::Color frame = p(80, 80, 85);
  c.setDrawWidth(3);
  constexpr int rafters = 8;
  for (int k = 0; k <= rafters; ++k) {
    const double t = static_cast<double>(k) / rafters;
    // The same fraction t is used on the canvas edge and on the far opening, which spans 150 to
    // 250: k = 4 gives t = 0.5 and a vertical line at x = 200, k = 0 runs from 0 to 150.
    c.line(t * kWidth, 0, 150 + t * 100, 110, frame);
    c.line(t * kWidth, kHeight, 150 + t * 100, 190, frame);
  }
  c.setDrawWidth(2);
  // Depth 0 is the canvas edge and 1 the edge of the opening; the steps shrink from 0.35 to 0.1.
  // At 0.6 the lines run from x = 90 to 310, at y = 66 and y = 234.
  for (double depth : {0.0, 0.35, 0.6, 0.78, 0.9, 1.0}) {
    const double x1 = depth * 150, y1 = depth * 110, x2 = kWidth - depth * 150, y2 = kHeight - depth * 110;
    c.line(x1, y1, x2, y1, frame);
    c.line(x1, y2, x2, y2, frame);
  }
  c.setDrawWidth(1);
}

}  // namespace

void DrawCurtainWallPicture(draw::Canvas& canvas, CurtainWallView view, bool grey) {
  const Palette palette = StartPicture(canvas, kWidth, kHeight, grey);
  if (view == CurtainWallView::Facade) Facade(canvas, palette);
  else Roof(canvas, palette);
}

// Exactly 45 still counts as a facade. A slope of 30 on an excluded wall gives 2 + 1 = 3.
int CurtainWallPictureIndex(float slope, bool excluded) { return (slope >= 45 ? 0 : 2) + (excluded ? 1 : 0); }

}  // namespace pages::curtainwalls
