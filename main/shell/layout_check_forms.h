// layout_check_forms.h: the windows of the application shell for the layout check (layout_check/).
#pragma once

#include <vector>

#include "platform/forms/form_layout.h"

namespace shell {

[[nodiscard]] std::vector<vbf::LayoutCheckEntry> LayoutCheckForms();

}  // namespace shell
