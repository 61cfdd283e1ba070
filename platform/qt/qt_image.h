// qt_image.h: conversions between the system's pictures (platform::draw::Image, the clipboard's
// Bitmap) and QImage, and PNG/BMP files of them.
#pragma once

#include <QImage>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/draw/image.h"
#include "platform/host/clipboard.h"

namespace platform::qt {

[[nodiscard]] QImage toQImage(const platform::draw::Image& image);
[[nodiscard]] platform::draw::Image fromQImage(const QImage& image);
[[nodiscard]] QImage toQImage(const vbf::Bitmap& bitmap);
[[nodiscard]] vbf::Bitmap bitmapFromQImage(const QImage& image);

// PNG file bytes; nullopt when encoding failed (an empty image).
[[nodiscard]] std::optional<std::vector<std::uint8_t>> encodePng(const QImage& image);
// Writes a PNG or a 24-bit BMP (by the extension .png / .bmp); false when it cannot be written.
[[nodiscard]] bool savePicture(const platform::draw::Image& image, const std::filesystem::path& path);

}  // namespace platform::qt
