// form_layouts.h: the designed geometry of the collector page (frm_filebox24_layout.cpp).
#pragma once

#include "platform/forms/form_layout.h"

namespace pages {

extern const vbf::FormLayout kCollectorPageLayout;

}  // namespace pages
