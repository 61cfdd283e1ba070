#include "main/ui/page_geometry.h"

#include <cmath>

#include "common/placement/window_placement.h"

namespace pages {

vbf::Twips ShapeHeightForDpi(int dpi) { return placement::FrameShapeHeight(dpi); }

vbf::Twips FullScreenWidth(const vbf::ScreenInfo& screen) {
  const double pixels = std::round(screen.width / screen.twipsPerPixelX);
  return static_cast<vbf::Twips>(std::lround(pixels * screen.twipsPerPixelX));
}

}  // namespace pages
