// form_layouts.h: the designed geometry of the thermal-resistance calculator.
#pragma once

#include "platform/forms/form_layout.h"

namespace calculators {

extern const vbf::FormLayout kThermalResistanceLayout;  // frmOdpor

}  // namespace calculators
