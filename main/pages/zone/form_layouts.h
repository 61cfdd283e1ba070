// form_layouts.h: the designed geometry of the zone page's windows.
#pragma once

#include "platform/forms/form_layout.h"

namespace pages::zone {

// The zone page: the skeleton's controls, the header, the tab controls and the list placed by hand,
// the controls of the control table placed from it, tab by tab.
[[nodiscard]] const vbf::FormLayout& ZonePageLayout();

// Sizes the page's resize steps start from.
inline constexpr vbf::Twips kZonePageWidth = 17400;
inline constexpr vbf::Twips kZonePageHeight = 11840;

}  // namespace pages::zone
