// form_layouts.h: the designed geometry of the window of R from U.
#pragma once

#include "platform/forms/form_layout.h"

namespace calculators {

extern const vbf::FormLayout kResistanceFromULayout;  // frmUtoR

}  // namespace calculators
