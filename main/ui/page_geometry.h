// page_geometry.h: the arithmetic of a page's geometry: the shape height by screen resolution and the
// full-screen width of the widen button, in twips.
#pragma once

#include "platform/host/host_types.h"

namespace pages {

// 339 twips below 96 dpi, 435 - dpi from 96 to 120, 315 above 120.
[[nodiscard]] vbf::Twips ShapeHeightForDpi(int dpi);

// The screen's width in whole pixels times twips per pixel, to the nearest twip.
[[nodiscard]] vbf::Twips FullScreenWidth(const vbf::ScreenInfo& screen);

}  // namespace pages
