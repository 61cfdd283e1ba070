// picture_preview.cpp: picture sizes from JPEG frame headers and BMP information headers, and the
// proportional preview.
#include "main/shell/picture_preview.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "common/file_paths.h"
#include "platform/draw/image.h"
#include "platform/text/fixed_text.h"

namespace shell {
namespace {

using Bytes = std::vector<std::uint8_t>;

int Be16(const Bytes& b, std::size_t at) { return (b[at] << 8) | b[at + 1]; }
std::int32_t Le32(const Bytes& b, std::size_t at) {
  return static_cast<std::int32_t>(b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24));
}

PictureSize FromPixels(int w, int h, double dpi_x, double dpi_y) {
  using platform::draw::himetricFromPixels;
  using platform::draw::twipsFromHimetric;
  return {w, h, twipsFromHimetric(himetricFromPixels(w, dpi_x)), twipsFromHimetric(himetricFromPixels(h, dpi_y))};
}

std::optional<PictureSize> JpegSize(const Bytes& b) {
  double dpi_x = 96, dpi_y = 96;
  std::size_t at = 2;
  while (at + 4 <= b.size()) {
    if (b[at] != 0xFF) return std::nullopt;
    const int marker = b[at + 1];
    if (marker == 0xFF) { ++at; continue; }
    const int length = Be16(b, at + 2);
    if (length < 2 || at + 2 + static_cast<std::size_t>(length) > b.size()) return std::nullopt;
    const std::size_t body = at + 4;
    if (marker == 0xE0 && length >= 16 && b[body] == 'J' && b[body + 1] == 'F' && b[body + 7] == 1) {
      const int x = Be16(b, body + 8), y = Be16(b, body + 10);
      if (x > 0 && y > 0) { dpi_x = x; dpi_y = y; }
    }
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame && length >= 7) {
      const int h = Be16(b, body + 1), w = Be16(b, body + 3);
      if (w <= 0 || h <= 0) return std::nullopt;
      return FromPixels(w, h, dpi_x, dpi_y);
    }
    at += 2 + static_cast<std::size_t>(length);
  }
  return std::nullopt;
}

std::optional<PictureSize> BmpSize(const Bytes& b) {
  if (b.size() < 54) return std::nullopt;
  const int w = Le32(b, 18);
  const int h = Le32(b, 22) < 0 ? -Le32(b, 22) : Le32(b, 22);
  if (w <= 0 || h <= 0) return std::nullopt;
  const double ppm_x = Le32(b, 38), ppm_y = Le32(b, 42);
  return FromPixels(w, h, ppm_x > 0 ? ppm_x * 0.0254 : 96, ppm_y > 0 ? ppm_y * 0.0254 : 96);
}

}  // namespace

std::optional<PictureSize> ReadPictureSize(const std::filesystem::path& path) {
  const std::optional<std::string> whole = common::ReadFileBytes(path);
  if (!whole) return std::nullopt;
  const Bytes bytes(whole->begin(), whole->end());
  if (bytes.size() >= 4 && bytes[0] == 0xFF && bytes[1] == 0xD8) return JpegSize(bytes);
  if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') return BmpSize(bytes);
  return std::nullopt;
}

PicturePlacement PlacePicture(double box_width, double box_height, double width, double height) {
  float r = static_cast<float>(box_width / width);
  if (static_cast<float>(height * r) > box_height) r = static_cast<float>(box_height / height);
  const double f = r / 1.1;
  return {(box_width - width * f) / 2, (box_height - height * f) / 2, width * f, height * f};
}

bool DrawPicturePreview(vbf::PictureBox& box, const std::string& path) {
  box.canvas().cls();
  const std::string trimmed(platform::text::trim_blanks(path));
  if (trimmed.empty() || !common::FileExists(trimmed)) return false;
  const auto size = ReadPictureSize(trimmed);
  if (!size) return false;
  const PicturePlacement place = PlacePicture(box.width(), box.height(), size->width_twips, size->height_twips);
  box.autoRedraw = true;
  box.canvas().resetScale();
  auto picture = std::make_shared<platform::draw::Image>(
      platform::draw::PixelSize{size->width_pixels, size->height_pixels}, platform::draw::Color{0xFFFFFF});
  box.canvas().paintPicture(picture, place.left, place.top, place.width, place.height, trimmed);
  box.setPicture(trimmed);
  return true;
}

}  // namespace shell
