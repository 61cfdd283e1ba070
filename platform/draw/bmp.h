// bmp.h: an image as a 24-bit Windows bitmap file: 14-byte file header, 40-byte information
// header, rows bottom first, 3 bytes per pixel in the order blue, green, red, each row padded with
// zero bytes to a multiple of 4. The pixel size is the image's, whatever the dpi.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/draw/image.h"

namespace platform::draw {

// dpi only fills the header's pixels-per-metre fields (96 dpi -> 3780).
std::vector<uint8_t> encodeBmp(const Image& image, double dpi = 96.0);

// Writes the file; false when it cannot be written (the file is then not left half-written).
[[nodiscard]] bool saveBmp(const Image& image, const std::filesystem::path& path, double dpi = 96.0);

}  // namespace platform::draw
