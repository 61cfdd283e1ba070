// layout_check_forms.h: the page of energy use in unheated spaces for the layout check.
#pragma once

#include <vector>

#include "platform/forms/form_layout.h"

namespace pages {

[[nodiscard]] std::vector<vbf::LayoutCheckEntry> UnheatedUseLayoutCheckForms();

}  // namespace pages
