// form_layouts.h: the designed geometry of the construction-type page (frm_filebox22_layout.cpp).
#pragma once

#include "platform/forms/form_layout.h"

namespace pages {

extern const vbf::FormLayout kConstructionTypePageLayout;

}  // namespace pages
