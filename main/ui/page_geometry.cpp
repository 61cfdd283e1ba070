/*
 * Rounds to whole pixels before converting back: 19205 twips at 12 per pixel are 1600 pixels,
 * hence 19200.
 */
#include "main/ui/page_geometry.h"

#include <cmath>

namespace pages {

vbf::Twips FullScreenWidth(const vbf::ScreenInfo& screen) {
  const double pixels = std::round(screen.width / screen.twipsPerPixelX);
  return static_cast<vbf::Twips>(std::lround(pixels * screen.twipsPerPixelX));
}

}  // namespace pages
