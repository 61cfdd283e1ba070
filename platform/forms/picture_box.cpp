// picture_box.cpp: the canvas follows the box's size.
#include "platform/forms/picture_box.h"

#include <algorithm>
#include <cmath>

namespace vbf {

void PictureBox::sizeChanged() {
    const double perPixel = canvas_.twipsPerPixel();
    const int border = borderStyle == 0 ? 0 : 2;  // one pixel each side
    const auto px = [&](Twips t) { return std::max(0, static_cast<int>(std::lround(t / perPixel)) - border); };
    canvas_.setPixelSize({px(width()), px(height())});
}

}  // namespace vbf
