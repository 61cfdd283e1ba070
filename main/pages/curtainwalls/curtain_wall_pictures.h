// curtain_wall_pictures.h: the picture beside a curtain wall's basic values: a glazed facade for a
// slope of 45° and more, a glazed roof seen from below for a flatter one; in grey while the wall is
// left out of the calculation.
#pragma once

#include "platform/draw/canvas.h"

namespace pages::curtainwalls {

enum class CurtainWallView { Facade, Roof };

void DrawCurtainWallPicture(platform::draw::Canvas& canvas, CurtainWallView view, bool grey);

// Which of the page's four pictures fits: 0 facade, 1 facade grey, 2 roof, 3 roof grey.
[[nodiscard]] int CurtainWallPictureIndex(float slope, bool excluded);

}  // namespace pages::curtainwalls
