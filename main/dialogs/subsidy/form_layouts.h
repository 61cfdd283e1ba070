// form_layouts.h: the designed geometry of the subsidy programme's dialogs.
#pragma once

#include "platform/forms/form_layout.h"

namespace subsidy {

extern const vbf::FormLayout kFrmSelRegXLSLayout;
extern const vbf::FormLayout kFrmSelRegXLS2Layout;
extern const vbf::FormLayout kFrmNZU6Layout;

}  // namespace subsidy
