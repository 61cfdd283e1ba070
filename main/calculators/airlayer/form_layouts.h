// form_layouts.h: the designed geometry of the air-layer resistance calculator.
#pragma once

#include "platform/forms/form_layout.h"

namespace airlayer {

extern const vbf::FormLayout kFrmOdpor2Layout;

}  // namespace airlayer
