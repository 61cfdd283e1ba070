// layout_check_forms.h: the windows of this folder for the layout check (layout_check/).
#pragma once

#include <vector>

#include "platform/forms/form_layout.h"

namespace certificate {

[[nodiscard]] std::vector<vbf::LayoutCheckEntry> LayoutCheckForms();

}  // namespace certificate
