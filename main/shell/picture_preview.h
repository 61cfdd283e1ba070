// picture_preview.h: the size of a picture read from its file header (JPEG or BMP), its centred
// placement in a preview box with its proportions and a margin, and drawing that preview. Every
// picture preview of the program (the task's building picture, the certificate's photograph, the
// specialist's scanned signatures) draws by this one rule.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/forms/picture_box.h"

namespace shell {

struct PictureSize {
  int width_pixels = 0;
  int height_pixels = 0;
  double width_twips = 0;   // through HiMetric at the picture's resolution (96 dpi when it gives none)
  double height_twips = 0;
};

// nullopt when the file is neither a JPEG nor a BMP picture with a size, or cannot be read.
[[nodiscard]] std::optional<PictureSize> ReadPictureSize(const std::filesystem::path& path);

struct PicturePlacement {
  double left = 0, top = 0, width = 0, height = 0;
};

// Scale to the box width, or to its height when the height would not fit, then shrink by 1.1 and
// centre.
[[nodiscard]] PicturePlacement PlacePicture(double box_width, double box_height, double width, double height);

// Clears the box and draws the picture centred at 1/1.1 of the largest size that fits. False when the
// path (trimmed) names no readable picture (the box stays empty).
bool DrawPicturePreview(vbf::PictureBox& box, const std::string& path);

}  // namespace shell
