// form_layouts.h: the designed geometry of the ground reduction window.
#pragma once

#include "platform/forms/form_layout.h"

namespace calculators {

extern const vbf::FormLayout kGroundReductionLayout;  // frmRedukceU

}  // namespace calculators
