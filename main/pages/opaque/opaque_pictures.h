// opaque_pictures.h: the picture beside a construction's slope: a wall in section for a slope of 80° and
// more, a pitched roof for 15° up to 80°, a flat roof below 15°; in grey while the construction is left
// out of the calculation.
#pragma once

#include "platform/draw/canvas.h"

namespace pages::opaque {

enum class ConstructionView { Wall, PitchedRoof, FlatRoof };

void DrawConstructionPicture(platform::draw::Canvas& canvas, ConstructionView view, bool grey);

// The picture of the page's array that fits the slope: wall 0 (grey 2), pitched roof 5 (grey 6), flat
// roof 3 (grey 4).
[[nodiscard]] int ConstructionPictureIndex(double slope, bool excluded);

}  // namespace pages::opaque
