// form_layouts.h: the designed geometry of the curtain-wall-type page (frm_filebox28_layout.cpp).
#pragma once

#include "platform/forms/form_layout.h"

namespace pages {

extern const vbf::FormLayout kCurtainWallTypePageLayout;

}  // namespace pages
