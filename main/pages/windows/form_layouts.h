// form_layouts.h: the designed geometry of the windows page (frm_filebox4_layout.cpp) and of an
// opening's tabs (opening_tabs_layout.cpp).
#pragma once

#include <vector>

#include "platform/forms/form_layout.h"

namespace pages::windows {

extern const vbf::FormLayout kWindowsPageLayout;

// The places of an opening's tab contents (OpeningTabs), the same on every page that shows one.
void AppendOpeningTabPlaces(std::vector<vbf::ControlPlacement>& places);

}  // namespace pages::windows
