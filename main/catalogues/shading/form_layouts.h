// form_layouts.h: the designed geometry of the movable shading catalogue window.
#pragma once

#include "platform/forms/form_layout.h"

namespace shading {

extern const vbf::FormLayout kWinMovShadLayout;

}  // namespace shading
