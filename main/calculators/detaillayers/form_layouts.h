// form_layouts.h: the designed geometry of the section composition dialog.
#pragma once

#include "platform/forms/form_layout.h"

namespace detaillayers {

extern const vbf::FormLayout kFrmSkladbaLayout;

}  // namespace detaillayers
