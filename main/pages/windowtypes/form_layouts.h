// form_layouts.h: the designed geometry of the window-type page (frm_filebox23_layout.cpp).
#pragma once

#include "platform/forms/form_layout.h"

namespace pages {

extern const vbf::FormLayout kWindowTypePageLayout;
extern const vbf::FormLayout kWindowTypePickerLayout;    // frmVyberOkno2
extern const vbf::FormLayout kQuickChangeChoiceLayout;   // frmVyberChange2
extern const vbf::FormLayout kQuickChangeValuesLayout;   // frmChange
extern const vbf::FormLayout kFrameGlazingChangeLayout;  // frmChangeFrame

}  // namespace pages
