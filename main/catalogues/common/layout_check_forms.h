// layout_check_forms.h: the shared catalogue windows for the layout check (layout_check/).
#pragma once

#include <vector>

#include "platform/forms/form_layout.h"

namespace catalogues {

[[nodiscard]] std::vector<vbf::LayoutCheckEntry> SharedLayoutCheckForms();

}  // namespace catalogues
