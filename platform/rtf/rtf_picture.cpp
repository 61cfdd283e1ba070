// rtf_picture.cpp: hexadecimal picture data to bytes, and the bitmap inside a metafile.
#include "platform/rtf/rtf_picture.h"
#include "platform/rtf/hex_digit.h"

#include <cstddef>
#include <span>

namespace platform::rtf {
namespace {

using Bytes = std::span<const std::uint8_t>;

std::uint32_t le16(Bytes b, std::size_t at) { return b[at] | (b[at + 1] << 8); }
std::uint32_t le32(Bytes b, std::size_t at) { return le16(b, at) | (le16(b, at + 2) << 16); }

// A packed device-independent bitmap: the information header, then the pixels (24 bits, no
// compression, no colour table), bottom row first unless the height is negative.
std::optional<platform::draw::Image> decode_dib(Bytes b) {
  if (b.size() < 40) return std::nullopt;
  const std::uint32_t header = le32(b, 0);
  const auto width = static_cast<std::int32_t>(le32(b, 4));
  const auto height = static_cast<std::int32_t>(le32(b, 8));
  if (header < 40 || header > b.size() || le16(b, 14) != 24 || le32(b, 16) != 0) return std::nullopt;
  const int rows = height < 0 ? -height : height;
  if (width <= 0 || rows <= 0 || width > 20000 || rows > 20000) return std::nullopt;
  const std::size_t row_bytes = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
  if (b.size() < header + row_bytes * static_cast<std::size_t>(rows)) return std::nullopt;
  platform::draw::Image image({width, rows}, platform::draw::rgb(255, 255, 255));
  for (int r = 0; r < rows; ++r) {
    const std::size_t row = header + row_bytes * static_cast<std::size_t>(r);
    const int y = height < 0 ? r : rows - 1 - r;
    for (int x = 0; x < width; ++x) {
      const std::size_t p = row + static_cast<std::size_t>(x) * 3;
      image.setPixel(x, y, platform::draw::rgb(b[p + 2], b[p + 1], b[p]));
    }
  }
  return image;
}

// The bitmap of the first META_STRETCHDIB or META_DIBSTRETCHBLT record of a metafile.
std::optional<platform::draw::Image> decode_metafile(Bytes b) {
  constexpr std::uint32_t kStretchDib = 0x0F43, kDibStretchBlt = 0x0B41;
  if (b.size() < 18) return std::nullopt;
  std::size_t at = le16(b, 2) * 2u;  // the header's size is given in 16-bit words
  while (at + 6 <= b.size()) {
    const std::size_t size = static_cast<std::size_t>(le32(b, at)) * 2;
    const std::uint32_t function = le16(b, at + 4);
    if (size < 6 || at + size > b.size()) return std::nullopt;
    // Parameters before the bitmap: raster operation, then usage (STRETCHDIB only) and eight sizes.
    if (function == kStretchDib) return decode_dib(b.subspan(at + 6 + 4 + 2 + 16, size - 28));
    if (function == kDibStretchBlt) return decode_dib(b.subspan(at + 6 + 4 + 16, size - 26));
    if (function == 0) break;
    at += size;
  }
  return std::nullopt;
}

}  // namespace

std::vector<std::uint8_t> picture_bytes(const Picture& picture) {
  std::vector<std::uint8_t> out;
  out.reserve(picture.hex.size() / 2);
  for (std::size_t i = 0; i + 1 < picture.hex.size(); i += 2) {
    const int high = hex_value(picture.hex[i]), low = hex_value(picture.hex[i + 1]);
    if (high < 0 || low < 0) break;
    out.push_back(static_cast<std::uint8_t>(high * 16 + low));
  }
  return out;
}

std::optional<platform::draw::Image> bitmap_of_picture(const Picture& picture) {
  const std::vector<std::uint8_t> bytes = picture_bytes(picture);
  if (picture.kind == PictureKind::WindowsMetafile) return decode_metafile(bytes);
  if (picture.kind == PictureKind::Bitmap) return decode_dib(bytes);
  return std::nullopt;
}

}  // namespace platform::rtf
