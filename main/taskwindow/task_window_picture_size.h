// task_window_picture_size.h: the size of a building picture read from its file header (JPEG or BMP)
// and its centred placement in the preview box with its proportions and a margin.
#pragma once

#include <filesystem>
#include <optional>

namespace taskwindow {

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

}  // namespace taskwindow
