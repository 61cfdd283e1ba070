// form_layouts.h: the designed geometry of the U-correction dialog.
#pragma once

#include "platform/forms/form_layout.h"

namespace calculators {

extern const vbf::FormLayout kUCorrectionLayout;  // frmDeltaU

}  // namespace calculators
