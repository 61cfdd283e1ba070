// opening_pictures.h: the picture beside an opening's basic values: a window in a wall for a slope of
// 80° and more, a roof window for 15° up to 80°, a skylight in a flat roof below 15°; in grey while the
// opening is left out of the calculation.
#pragma once

#include "platform/draw/canvas.h"

namespace pages::windows {

enum class OpeningView { Wall = 0, Roof = 1, Flat = 2 };

void DrawOpeningPicture(platform::draw::Canvas& canvas, OpeningView view, bool grey);

// Which of the six pictures fits: 0 wall, 1 wall grey, 2 roof, 3 roof grey, 4 flat, 5 flat grey.
[[nodiscard]] int OpeningPictureIndex(float slope, bool excluded);

}  // namespace pages::windows
