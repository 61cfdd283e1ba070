// image.h: a plain RGB image, 8 bits per channel, rows top to bottom. It is what rasterising a
// drawing yields and what a picture box paints from a file or the clipboard.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/draw/color.h"

namespace platform::draw {

struct PixelSize {
  int width = 0;
  int height = 0;
  friend constexpr bool operator==(PixelSize, PixelSize) = default;
};

// A picture's size in HiMetric units (1/100 mm) from its pixels and resolution, and HiMetric in
// twips: what a picture reports as its width and height before it is painted stretched.
constexpr double himetricFromPixels(double pixels, double dpi) { return pixels * 2540.0 / dpi; }
constexpr double twipsFromHimetric(double himetric) { return himetric * 1440.0 / 2540.0; }

class Image {
 public:
  Image() = default;
  Image(PixelSize size, Color fill);  // fill is resolved (system colours allowed)

  PixelSize size() const { return size_; }
  int width() const { return size_.width; }
  int height() const { return size_.height; }
  bool empty() const { return size_.width <= 0 || size_.height <= 0; }

  // Pixel access; reading outside the image gives black, writing outside is ignored.
  Color pixel(int x, int y) const;
  void setPixel(int x, int y, Color c);

  // R, G, B bytes per pixel, rows top to bottom, no padding.
  const std::vector<uint8_t>& rgbBytes() const { return rgb_; }

 private:
  PixelSize size_{};
  std::vector<uint8_t> rgb_;
};

}  // namespace platform::draw
