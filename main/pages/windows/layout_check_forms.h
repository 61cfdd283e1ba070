// layout_check_forms.h: the windows page for the layout check.
#pragma once

#include <vector>

#include "platform/forms/form_layout.h"

namespace pages::windows {

[[nodiscard]] std::vector<vbf::LayoutCheckEntry> LayoutCheckForms();

}  // namespace pages::windows
