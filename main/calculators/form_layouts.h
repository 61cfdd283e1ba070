// form_layouts.h: the designed geometry of the construction helper calculators.
#pragma once

#include "platform/forms/form_layout.h"

namespace calculators {

extern const vbf::FormLayout kDesignTemperatureLayout;  // frmCSNTe

}  // namespace calculators
