// form_layouts.h: the designed geometry of the usage-profile catalogue's windows.
#pragma once

#include "platform/forms/form_layout.h"

namespace profiles {

extern const vbf::FormLayout kAddProfileLayout;        // frmAddProfile
[[nodiscard]] const vbf::FormLayout& ProfileCatalogueLayout();  // frmKatHodProf

}  // namespace profiles
