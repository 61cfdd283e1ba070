// form_layouts.h: the designed geometry of the reduction factor calculator.
#pragma once

#include "platform/forms/form_layout.h"

namespace calculators {

extern const vbf::FormLayout kReductionFactorLayout;  // frmCalcB2
extern const vbf::FormLayout kConstructionReductionFactorLayout;  // frmCalcB

}  // namespace calculators
