// form_layouts.h: the designed geometry of the material catalogue's windows, one table per window.
#pragma once

#include "platform/forms/form_layout.h"

namespace materials {

extern const vbf::FormLayout kFrmKatalogLayout;
extern const vbf::FormLayout kFrmFindListLayout;

}  // namespace materials
