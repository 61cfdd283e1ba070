// picture_palette.h: the colours of a page's drawn picture, turned to their brightness for the grey
// picture of an item left out of the calculation.
#pragma once

#include "platform/draw/canvas.h"

namespace pages {

struct PicturePalette {
  bool grey = false;
  [[nodiscard]] platform::draw::Color operator()(int r, int g, int b) const {
    if (!grey) return platform::draw::rgb(r, g, b);
    const int y = (r * 30 + g * 59 + b * 11) / 100;
    return platform::draw::rgb(y, y, y);
  }
};

// A page's picture begins on a white canvas of `width` by `height` of its own units; the palette it is
// drawn with follows whether the item is left out of the calculation.
inline PicturePalette StartPicture(platform::draw::Canvas& canvas, double width, double height, bool grey) {
  const PicturePalette palette{grey};
  canvas.setBackColor(palette(255, 255, 255));
  canvas.cls();
  canvas.scale(0, 0, width, height);
  return palette;
}

}  // namespace pages
