// form_layouts.h: the designed geometry of this folder's windows, one table per window (each in its
// window's *_layout.cpp), applied in the window's constructor.
#pragma once

#include "platform/forms/form_layout.h"

namespace dialogs {

extern const vbf::FormLayout kDirDatLayout;
extern const vbf::FormLayout kDirectoryChooserLayout;
extern const vbf::FormLayout kNewTaskLayout;
extern const vbf::FormLayout kAboutLayout;
extern const vbf::FormLayout kInfoChartLayout;

}  // namespace dialogs
