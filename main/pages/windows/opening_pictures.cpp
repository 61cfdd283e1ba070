#include "main/pages/windows/opening_pictures.h"

#include "main/ui/picture_palette.h"

namespace pages::windows {
namespace {

namespace draw = platform::draw;

using Palette = PicturePalette;

constexpr double kWidth = 300, kHeight = 300;

// A casement window with its frame, sash bar and sill in a rendered wall.
void Wall(draw::Canvas& c, const Palette& p) {
  c.fillBox(0, 0, kWidth, kHeight, p(225, 215, 190));
  c.fillBox(80, 50, 220, 240, p(245, 245, 245));
  c.fillBox(92, 62, 208, 228, p(120, 170, 215));
  c.line(105, 210, 185, 80, p(200, 225, 245));
  c.setDrawWidth(4);
  c.line(150, 62, 150, 228, p(245, 245, 245));
  c.setDrawWidth(1);
  c.fillBox(70, 240, 230, 252, p(150, 150, 145));
}

// A roof window in a tiled pitched roof under the sky.
void Roof(draw::Canvas& c, const Palette& p) {
  c.fillBox(0, 0, kWidth, kHeight, p(170, 205, 235));
  for (int row = 0; row < 12; ++row) {
    const double y = 60 + row * 20;
    c.fillBox(0, y, kWidth, y + 18, p(170 - row * 3, 70, 50));
  }
  c.fillBox(100, 110, 200, 230, p(90, 90, 95));
  c.fillBox(110, 120, 190, 220, p(120, 170, 215));
  c.line(120, 205, 175, 135, p(200, 225, 245));
}

// A skylight dome on a flat roof seen from above at an angle.
void Flat(draw::Canvas& c, const Palette& p) {
  c.fillBox(0, 0, kWidth, 120, p(170, 205, 235));
  c.fillBox(0, 120, kWidth, kHeight, p(120, 120, 115));
  c.fillBox(90, 170, 210, 230, p(200, 200, 195));
  c.fillBox(100, 150, 200, 175, p(120, 170, 215));
  c.line(110, 170, 150, 152, p(200, 225, 245));
}

}  // namespace

void DrawOpeningPicture(draw::Canvas& canvas, OpeningView view, bool grey) {
  const Palette palette = StartPicture(canvas, kWidth, kHeight, grey);
  switch (view) {
    case OpeningView::Wall: Wall(canvas, palette); break;
    case OpeningView::Roof: Roof(canvas, palette); break;
    case OpeningView::Flat: Flat(canvas, palette); break;
  }
}

int OpeningPictureIndex(float slope, bool excluded) {
  const int view = slope >= 80 ? 0 : slope >= 15 ? 2 : 4;
  return view + (excluded ? 1 : 0);
}

}  // namespace pages::windows
