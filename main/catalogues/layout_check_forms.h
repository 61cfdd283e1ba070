// layout_check_forms.h: the catalogue windows for the layout check.
#pragma once

#include <vector>

#include "platform/forms/form_layout.h"

namespace catalogues {

[[nodiscard]] std::vector<vbf::LayoutCheckEntry> LayoutCheckForms();

}  // namespace catalogues
