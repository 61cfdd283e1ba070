// form_layouts.h: the designed geometry of the sub-zone page.
#pragma once

#include "platform/forms/form_layout.h"

namespace pages::subzones {

[[nodiscard]] const vbf::FormLayout& SubZonePageLayout();

}  // namespace pages::subzones
