// form_layouts.h: the designed geometry of the two shading catalogue windows.
#pragma once

#include "platform/forms/form_layout.h"

namespace shading {

extern const vbf::FormLayout kWinMovShadLayout;
extern const vbf::FormLayout kWinFixShadLayout;

}  // namespace shading
