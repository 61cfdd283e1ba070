// The arithmetic of the page geometry: the shape height by resolution and the full-screen width.
#include "main/ui/page_geometry.h"

#include <gtest/gtest.h>

#include "common/placement/window_placement.h"

namespace pages {
namespace {

TEST(PageGeometry, FrameShapeHeightFollowsTheResolution) {
  for (const auto& [dpi, height] : {std::pair{72, 339}, {95, 339}, {96, 339}, {108, 327}, {120, 315}, {144, 315}})
    EXPECT_EQ(placement::FrameShapeHeight(dpi), height) << dpi;
}

TEST(PageGeometry, FullScreenWidthIsAWholeNumberOfPixels) {
  vbf::ScreenInfo screen;
  screen.width = 19200;
  EXPECT_EQ(FullScreenWidth(screen), 19200);  // 1280 pixels of 15 twips
  screen.twipsPerPixelX = 12;
  screen.width = 19205;
  EXPECT_EQ(FullScreenWidth(screen), 19200);  // 1600 pixels of 12 twips
}

}  // namespace
}  // namespace pages
