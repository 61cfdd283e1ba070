// rtf_picture.h: the pixels of a picture embedded in rich text. The protocols embed PNG and JPEG
// blips, device-independent bitmaps, and metafiles that hold one device-independent bitmap (the
// charted protocol). The picture's hexadecimal data stays as read; this only reads it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/draw/image.h"
#include "platform/rtf/rtf_document.h"

namespace platform::rtf {

// The picture's bytes from its hexadecimal data (a stray odd digit at the end is dropped).
[[nodiscard]] std::vector<std::uint8_t> picture_bytes(const Picture& picture);

// The bitmap of a metafile or device-independent-bitmap picture: the first stretch-bitmap record of
// a metafile, or the bitmap itself; 24-bit uncompressed bitmaps only. nullopt for anything else
// (PNG and JPEG are decoded by the desktop's image readers).
[[nodiscard]] std::optional<platform::draw::Image> bitmap_of_picture(const Picture& picture);

}  // namespace platform::rtf
