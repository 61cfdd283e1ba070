// desktop_support.h: what every desktop test needs besides a program to start: a program found on the
// PATH (Xvfb, openbox, xprop) and a judgement of what a screenshot shows.
#pragma once

#include <unistd.h>

#include <QColor>
#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace desktop_run {

inline std::optional<std::filesystem::path> FindOnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string rest = path ? path : "/usr/bin:/bin";
  while (!rest.empty()) {
    const auto colon = rest.find(':');
    const std::filesystem::path candidate = std::filesystem::path(rest.substr(0, colon)) / name;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    rest = colon == std::string::npos ? "" : rest.substr(colon + 1);
  }
  return std::nullopt;
}

// What a screenshot shows: enough colours, no single colour covering nearly everything, and dark
// pixels of text.
struct PictureContent {
  int colours = 0;
  double commonest_share = 1.0;
  double dark_share = 0.0;
};

inline PictureContent Examine(const QImage& image) {
  std::map<QRgb, long> counts;
  long dark = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      ++counts[pixel];
      if (qGray(pixel) < 90) ++dark;
    }
  long commonest = 0;
  for (const auto& [colour, count] : counts) commonest = std::max(commonest, count);
  const double all = static_cast<double>(image.width()) * image.height();
  return {static_cast<int>(counts.size()), commonest / all, dark / all};
}

}  // namespace desktop_run
