// color.cpp: the classic desktop colour table behind the system colours.
#include "platform/draw/color.h"

#include <array>

namespace platform::draw {
namespace {

// Entries 0..24 of the classic "standard" desktop scheme, as RGB.
constexpr std::array<Color, 25> kSystemColors = {
    rgb(192, 192, 192),  // 0 scroll bars
    rgb(0, 128, 128),    // 1 desktop
    rgb(0, 0, 128),      // 2 active caption
    rgb(128, 128, 128),  // 3 inactive caption
    rgb(192, 192, 192),  // 4 menu bar
    rgb(255, 255, 255),  // 5 window background
    rgb(0, 0, 0),        // 6 window frame
    rgb(0, 0, 0),        // 7 menu text
    rgb(0, 0, 0),        // 8 window text
    rgb(255, 255, 255),  // 9 caption text
    rgb(192, 192, 192),  // 10 active border
    rgb(192, 192, 192),  // 11 inactive border
    rgb(128, 128, 128),  // 12 application workspace
    rgb(0, 0, 128),      // 13 highlight
    rgb(255, 255, 255),  // 14 highlight text
    rgb(192, 192, 192),  // 15 button face
    rgb(128, 128, 128),  // 16 button shadow
    rgb(128, 128, 128),  // 17 grey text
    rgb(0, 0, 0),        // 18 button text
    rgb(192, 192, 192),  // 19 inactive caption text
    rgb(255, 255, 255),  // 20 button highlight
    rgb(0, 0, 0),        // 21 3D dark shadow
    rgb(223, 223, 223),  // 22 3D light
    rgb(0, 0, 0),        // 23 tooltip text
    rgb(255, 255, 225),  // 24 tooltip background
};

}  // namespace

Color resolveColor(Color c) {
  if (!isSystemColor(c)) return Color{c.v & 0x00FFFFFFu};
  uint32_t index = c.v & 0xFFu;
  if ((c.v & 0x00FFFF00u) != 0 || index >= kSystemColors.size()) return Color{0};
  return kSystemColors[index];
}

}  // namespace platform::draw
