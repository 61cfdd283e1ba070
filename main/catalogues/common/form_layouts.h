// form_layouts.h: the designed geometry of the shared catalogue windows.
#pragma once

#include "platform/forms/form_layout.h"

namespace catalogues {

extern const vbf::FormLayout kFrmSetKatLayout;
extern const vbf::FormLayout kFrmDirDat3Layout;

}  // namespace catalogues
