// layout_check_forms.h: the viewer's window for the layout check (layout_check/).
#pragma once

#include <vector>

#include "platform/forms/form_layout.h"

namespace viewer {

[[nodiscard]] std::vector<vbf::LayoutCheckEntry> LayoutCheckForms();

}  // namespace viewer
