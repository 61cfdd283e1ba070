// bmp.cpp: 24-bit bitmap file encoding.
#include "platform/draw/bmp.h"

#include <cerrno>
#include <cmath>
#include <fstream>
#include <system_error>

namespace platform::draw {
namespace {

// Serialises an image into bitmap bytes in memory and puts them on disk through a temporary file.
// put16 and put32 append numbers lowest byte first, and encodeBmp builds the headers and pixel
// rows with them. saveBmp encodes everything, writes it beside the target under the added suffix
// ".tmp", then renames it into place, so an existing target is replaced only after a complete
// write.
void put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v & 0xFF));
  out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}

void put32(std::vector<uint8_t>& out, uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}

}  // namespace

std::vector<uint8_t> encodeBmp(const Image& image, double dpi) {
  const uint32_t width = static_cast<uint32_t>(image.width());
  const uint32_t height = static_cast<uint32_t>(image.height());
  // Rounds the row up to a multiple of 4: width 5 needs 15 bytes, and (15 + 3) / 4 * 4 gives 16,
  // one byte of padding.
  const uint32_t rowBytes = (width * 3 + 3) / 4 * 4;
  const uint32_t pixelBytes = rowBytes * height;
  const uint32_t pixelsPerMetre = static_cast<uint32_t>(std::lround(dpi / 0.0254));

  std::vector<uint8_t> out;
  out.reserve(54 + pixelBytes);
  out.push_back('B');
  out.push_back('M');
  put32(out, 54 + pixelBytes);  // file size
  put32(out, 0);                // reserved
  put32(out, 54);               // offset of the pixel data
  put32(out, 40);               // information header size
  put32(out, width);
  put32(out, height);  // positive: bottom row first
  put16(out, 1);       // planes
  put16(out, 24);      // bits per pixel
  put32(out, 0);       // no compression
  put32(out, pixelBytes);
  put32(out, pixelsPerMetre);
  put32(out, pixelsPerMetre);
  put32(out, 0);  // colours used
  put32(out, 0);  // important colours

  const auto& rgbBytes = image.rgbBytes();
  // The test comes before the decrement, so the unsigned counter runs from height - 1 down to 0,
  // and a height of 0 makes no pass.
  for (uint32_t row = height; row-- > 0;) {
    size_t start = static_cast<size_t>(row) * width * 3;
    for (uint32_t x = 0; x < width; ++x) {
      size_t i = start + static_cast<size_t>(x) * 3;
      out.push_back(rgbBytes[i + 2]);
      out.push_back(rgbBytes[i + 1]);
      out.push_back(rgbBytes[i]);
    }
    for (uint32_t pad = width * 3; pad < rowBytes; ++pad) out.push_back(0);
  }
  return out;
}

bool saveBmp(const Image& image, const std::filesystem::path& path, double dpi) {
  std::vector<uint8_t> bytes = encodeBmp(image, dpi);
  std::filesystem::path temp = path;
  temp += ".tmp";
  {
    // The enclosing block closes the stream before the rename, since Windows does not rename a
    // file held open this way.
    std::ofstream file(temp, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Flushing here brings out a late write error such as a full disk; in the destructor it would
    // go unnoticed.
    if (!file.flush()) {
      file.close();
      std::error_code ignored;
      std::filesystem::remove(temp, ignored);
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    std::error_code ignored;
    std::filesystem::remove(temp, ignored);
    errno = ec.value();  // the caller tells the rename's failure, not the clean-up's
    return false;
  }
  return true;
}

}  // namespace platform::draw
