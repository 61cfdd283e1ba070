// form_layouts.h: the designed geometry of the composition import's chooser.
#pragma once

#include "platform/forms/form_layout.h"

namespace compositionimport {

extern const vbf::FormLayout kFrmSelHestuLayout;

}  // namespace compositionimport
