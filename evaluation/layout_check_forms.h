// layout_check_forms.h: the windows of the evaluation module and the requirements table for the
// layout check (layout_check/).
#pragma once

#include <vector>

#include "platform/forms/form_layout.h"

namespace evaluation {

[[nodiscard]] std::vector<vbf::LayoutCheckEntry> LayoutCheckForms();

}  // namespace evaluation
