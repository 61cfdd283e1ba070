// qt_progress_window_layout.h: the designed geometry of the progress window (twips, as every window's).
#pragma once

#include "platform/forms/form_layout.h"

namespace calc {

extern const vbf::FormLayout kProgressWindowLayout;

}  // namespace calc
