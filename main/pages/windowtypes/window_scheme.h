// window_scheme.h: the schematic pictures of the window-type page: a window of 1 to 4 sashes with 0 to
// 3 horizontal transoms, and which of the sixteen pictures stands for an arrangement.
#pragma once

#include "platform/draw/canvas.h"

namespace windowtypes {

inline constexpr int kSchemePictures = 16;

// The picture of `sashes` (1..4) with `transoms` (0..3): pictures 0..7 are the sashes without (even)
// and with one transom (odd); 8..15 the sashes with two (even) and three (odd) transoms.
[[nodiscard]] int SchemePicture(int sashes, int transoms);

// Draws the scheme of picture `picture` (0..15) over the whole canvas.
void DrawWindowScheme(platform::draw::Canvas& canvas, int picture);

}  // namespace windowtypes
