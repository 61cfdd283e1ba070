// form_layouts.h: the designed geometry of the composition import's two choosers.
#pragma once

#include "platform/forms/form_layout.h"

namespace compositionimport {

extern const vbf::FormLayout kFrmSelHestuLayout;
extern const vbf::FormLayout kFrmSelHestu3Layout;

}  // namespace compositionimport
