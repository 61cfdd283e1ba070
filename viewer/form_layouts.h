// form_layouts.h: the designed geometry of the viewer's window (twips).
#pragma once

#include "platform/forms/form_layout.h"

namespace viewer {

extern const vbf::FormLayout kViewerLayout;

// The tab control starts below the strip; the status bar takes the rest below it.
inline constexpr vbf::Twips kTabTop = 495;
inline constexpr vbf::Twips kStatusHeight = 300;

}  // namespace viewer
