// layout_check_forms.h: the movable shading catalogue window for the layout check.
#pragma once

#include <vector>

#include "platform/forms/form_layout.h"

namespace shading {

[[nodiscard]] std::vector<vbf::LayoutCheckEntry> LayoutCheckForms();

}  // namespace shading
