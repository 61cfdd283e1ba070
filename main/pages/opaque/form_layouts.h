// form_layouts.h: the designed geometry of the opaque page (frm_filebox3_layout.cpp).
#pragma once

#include "platform/forms/form_layout.h"

namespace pages {

extern const vbf::FormLayout kOpaquePageLayout;

}  // namespace pages
