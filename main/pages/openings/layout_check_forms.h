// layout_check_forms.h: the opening selection for the layout check.
#pragma once

#include <vector>

#include "platform/forms/form_layout.h"

namespace pages::openings {

[[nodiscard]] std::vector<vbf::LayoutCheckEntry> LayoutCheckForms();

}  // namespace pages::openings
