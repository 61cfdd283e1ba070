#include "main/ui/page_geometry.h"

#include <cmath>

namespace pages {

vbf::Twips ShapeHeightForDpi(int dpi) {
  if (dpi < 96) return 339;
  if (dpi > 120) return 315;
  return 435 - dpi;
}

vbf::Twips FullScreenWidth(const vbf::ScreenInfo& screen) {
  const double pixels = std::round(screen.width / screen.twipsPerPixelX);
  return static_cast<vbf::Twips>(std::lround(pixels * screen.twipsPerPixelX));
}

}  // namespace pages
