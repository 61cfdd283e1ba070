// image.cpp: plain RGB pixel storage.
#include "platform/draw/image.h"

namespace platform::draw {

// A non-positive side leaves a 0 by 0 image without storage, so size_ and rgb_ agree.
Image::Image(PixelSize size, Color fill) : size_(size) {
  if (size.width <= 0 || size.height <= 0) {
    size_ = {};
    return;
  }
  Color c = resolveColor(fill);
  // The cast comes first so that the whole product is computed in size_t and not in int.
  rgb_.resize(static_cast<size_t>(size.width) * size.height * 3);
  for (size_t i = 0; i < rgb_.size(); i += 3) {
    rgb_[i] = static_cast<uint8_t>(red(c));
    rgb_[i + 1] = static_cast<uint8_t>(green(c));
    rgb_[i + 2] = static_cast<uint8_t>(blue(c));
  }
}

Color Image::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= size_.width || y >= size_.height) return Color{0};
  // Three bytes per pixel, row by row: in a 3-pixel-wide image (2, 1) starts at byte (1 * 3 + 2) *
  // 3 = 15.
  size_t i = (static_cast<size_t>(y) * size_.width + x) * 3;
  return rgb(rgb_[i], rgb_[i + 1], rgb_[i + 2]);
}

void Image::setPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= size_.width || y >= size_.height) return;
  size_t i = (static_cast<size_t>(y) * size_.width + x) * 3;
  rgb_[i] = static_cast<uint8_t>(red(c));
  rgb_[i + 1] = static_cast<uint8_t>(green(c));
  rgb_[i + 2] = static_cast<uint8_t>(blue(c));
}

}  // namespace platform::draw
