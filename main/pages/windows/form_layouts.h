// form_layouts.h: the designed geometry of the windows page (frm_filebox4_layout.cpp).
#pragma once

#include "platform/forms/form_layout.h"

namespace pages::windows {

extern const vbf::FormLayout kWindowsPageLayout;

}  // namespace pages::windows
