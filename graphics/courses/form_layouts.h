// form_layouts.h: the designed geometry of the annual-courses picker (twips).
#pragma once

#include "platform/forms/form_layout.h"

namespace graphics {

extern const vbf::FormLayout kCoursesPickerLayout;

}  // namespace graphics
