// layout_check_forms.h: the material catalogue's windows for the layout check (layout_check/).
#pragma once

#include <vector>

#include "platform/forms/form_layout.h"

namespace materials {

[[nodiscard]] std::vector<vbf::LayoutCheckEntry> LayoutCheckForms();

}  // namespace materials
