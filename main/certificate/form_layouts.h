// form_layouts.h: the designed geometry of this folder's windows, one table per window (each in its
// window's *_layout.cpp), applied in the window's constructor.
#pragma once

#include "platform/forms/form_layout.h"

namespace certificate {

extern const vbf::FormLayout kLabelDialogLayout;
extern const vbf::FormLayout kOptionsDialogLayout;
extern const vbf::FormLayout kMeasuresPageLayout;

}  // namespace certificate
