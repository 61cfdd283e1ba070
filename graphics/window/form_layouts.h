// form_layouts.h: the designed geometry of the graphics module's windows (twips).
#pragma once

#include "platform/forms/form_layout.h"

namespace graphics {

extern const vbf::FormLayout kGraphicsLayout;

// The designed window: the smallest the size rule keeps (height 10800, width 5/4 of it).
inline constexpr vbf::Twips kGraphicsWidth = 13500, kGraphicsHeight = 10800;
inline constexpr vbf::Twips kStripHeight = 370;
inline constexpr vbf::Twips kTabTop = 400;
inline constexpr vbf::Twips kTabPageTop = 420;  // first line below the tab row
inline constexpr vbf::Twips kPanelWidth = 2500;

}  // namespace graphics
