// qt_image.h: conversions between the system's pictures (platform::draw::Image, the clipboard's
// Bitmap) and QImage, and PNG/BMP files of them.
#pragma once

#include <QIcon>
#include <QImage>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/draw/image.h"
#include "platform/forms/image_list.h"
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

// The picture an image list holds under a key or a 1-based index, its mask colour left transparent;
// a null icon when there is no list, no such picture or the file cannot be read.
[[nodiscard]] QIcon imageListIcon(const vbf::ImageList* list, std::string_view keyOrIndex);

}  // namespace platform::qt
