// form_layouts.h: the designed geometry of the building-services dialogs of the data pages.
#pragma once

#include "platform/forms/form_layout.h"

namespace servicedialogs {

// frmHodinData: the four input tabs on the left, the three charts on the right.
extern const vbf::FormLayout kHourlyCourseLayout;

}  // namespace servicedialogs
