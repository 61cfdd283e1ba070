#include "main/pages/opaque/opaque_pictures.h"

#include "main/ui/picture_palette.h"

namespace pages::opaque {
namespace {

namespace draw = platform::draw;

constexpr double kSize = 300;

// Masonry with its thermal insulation on the outside, in section, outdoor air on the right.
void Wall(draw::Canvas& c, const PicturePalette& p) {
  c.fillBox(0, 0, kSize, kSize, p(200, 225, 245));
  c.fillBox(70, 20, 160, 280, p(190, 95, 70));
  for (double y = 40; y < 280; y += 40) c.line(70, y, 160, y, p(235, 225, 215));
  c.fillBox(160, 20, 220, 280, p(245, 215, 90));
  c.fillBox(220, 20, 230, 280, p(215, 210, 200));
}

// A pitched roof over the attic: tiles on a sloping insulated slab.
void PitchedRoof(draw::Canvas& c, const PicturePalette& p) {
  c.fillBox(0, 0, kSize, kSize, p(200, 225, 245));
  c.setDrawWidth(14);
  c.line(20, 260, 280, 60, p(245, 215, 90));
  c.setDrawWidth(8);
  c.line(26, 246, 286, 46, p(170, 70, 50));
  c.setDrawWidth(6);
  c.line(14, 272, 274, 72, p(215, 210, 200));
  c.setDrawWidth(1);
}

// A flat roof: the slab, its insulation and the waterproofing.
void FlatRoof(draw::Canvas& c, const PicturePalette& p) {
  c.fillBox(0, 0, kSize, kSize, p(200, 225, 245));
  c.fillBox(20, 170, 280, 215, p(160, 160, 155));
  c.fillBox(20, 130, 280, 170, p(245, 215, 90));
  c.fillBox(20, 122, 280, 130, p(70, 70, 75));
  c.fillBox(20, 215, 280, 280, p(235, 235, 230));
}

}  // namespace

void DrawConstructionPicture(draw::Canvas& canvas, ConstructionView view, bool grey) {
  const PicturePalette palette = StartPicture(canvas, kSize, kSize, grey);
  switch (view) {
    case ConstructionView::Wall: Wall(canvas, palette); break;
    case ConstructionView::PitchedRoof: PitchedRoof(canvas, palette); break;
    case ConstructionView::FlatRoof: FlatRoof(canvas, palette); break;
  }
}

int ConstructionPictureIndex(double slope, bool excluded) {
  if (slope >= 80) return excluded ? 2 : 0;
  if (slope >= 15) return excluded ? 6 : 5;
  return excluded ? 4 : 3;
}

}  // namespace pages::opaque
