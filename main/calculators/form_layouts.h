// form_layouts.h: the designed geometry of the construction helper calculators.
#pragma once

#include "platform/forms/form_layout.h"

namespace calculators {

extern const vbf::FormLayout kDesignTemperatureLayout;  // frmCSNTe
extern const vbf::FormLayout kChangeNameLayout;         // frmChangeName
extern const vbf::FormLayout kSurfaceResistanceLayout;  // frmPrestup
extern const vbf::FormLayout kSkylightLayout;            // frmSvetlik
extern const vbf::FormLayout kNetAreaLayout;             // frmPlocha
extern const vbf::FormLayout kRoomIndexLayout;           // frmIndex
extern const vbf::FormLayout kLightingPowerLayout;       // frmPn
extern const vbf::FormLayout kRequiredULayout;          // frmUrq_Urc
extern const vbf::FormLayout kRequiredU2022Layout;      // frmUrq_Urc_22
extern const vbf::FormLayout kIndoorAdditionLayout;     // frmDeltaTai

}  // namespace calculators
