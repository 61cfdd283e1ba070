// page_geometry.h: the arithmetic of a page's geometry: the full-screen width of the widen button, in
// twips.
#pragma once

#include "platform/host/host_types.h"

namespace pages {

// The screen's width in whole pixels times twips per pixel, to the nearest twip.
[[nodiscard]] vbf::Twips FullScreenWidth(const vbf::ScreenInfo& screen);

}  // namespace pages
