// form_layouts.h: the designed geometry of the thermal-bridge page (frm_filebox30_layout.cpp).
#pragma once

#include "platform/forms/form_layout.h"

namespace pages {

extern const vbf::FormLayout kThermalBridgePageLayout;

}  // namespace pages
