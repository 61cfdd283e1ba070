// form_layouts.h: the designed geometry of this folder's windows, one table per window (each in its
// window's *_layout.cpp), applied in the window's constructor.
#pragma once

#include "platform/forms/form_layout.h"

namespace taskwindow {

extern const vbf::FormLayout kTaskWindowLayout;
extern const vbf::FormLayout kCalcOptionsLayout;
extern const vbf::FormLayout kReferenceDialogLayout;
extern const vbf::FormLayout kGlobZmenaLayout;

}  // namespace taskwindow
