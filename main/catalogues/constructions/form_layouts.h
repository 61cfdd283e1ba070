// form_layouts.h: the designed geometry of the construction catalogue's windows.
#pragma once

#include "platform/forms/form_layout.h"

namespace constructions {

[[nodiscard]] const vbf::FormLayout& FrmKatalogKciLayout();
extern const vbf::FormLayout kFrmFindList2Layout;

}  // namespace constructions
