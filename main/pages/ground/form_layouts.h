// form_layouts.h: the designed geometry of the ground-contact page.
#pragma once

#include "platform/forms/form_layout.h"

namespace pages::ground {

[[nodiscard]] const vbf::FormLayout& GroundPageLayout();

}  // namespace pages::ground
