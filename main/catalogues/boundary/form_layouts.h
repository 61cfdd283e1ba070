// form_layouts.h: the designed geometry of the boundary-condition catalogue's window.
#pragma once

#include "platform/forms/form_layout.h"

namespace boundary {

extern const vbf::FormLayout kFrmKatPodmLayout;

}  // namespace boundary
