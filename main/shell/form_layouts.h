// form_layouts.h: the designed geometry of the shell's windows, one table per window (each in its
// window's *_layout.cpp), applied in the window's constructor.
#pragma once

#include "platform/forms/form_layout.h"

namespace shell {

extern const vbf::FormLayout kMainWindowLayout;
extern const vbf::FormLayout kStartDialogLayout;
extern const vbf::FormLayout kOptionsDialogLayout;
extern const vbf::FormLayout kHelpTextLayout;
extern const vbf::FormLayout kSplashWindowLayout;
extern const vbf::FormLayout kImportCataloguesLayout;
extern const vbf::FormLayout kPathToTbcLayout;

}  // namespace shell
