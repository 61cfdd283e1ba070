// form_layouts.h: the designed geometry of the curtain-wall page (frm_filebox29_layout.cpp).
#pragma once

#include "platform/forms/form_layout.h"

namespace pages {

extern const vbf::FormLayout kCurtainWallPageLayout;

}  // namespace pages
