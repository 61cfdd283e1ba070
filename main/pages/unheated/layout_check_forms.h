// layout_check_forms.h: the unheated-space page for the layout check.
#pragma once

#include <vector>

#include "platform/forms/form_layout.h"

namespace pages {

[[nodiscard]] std::vector<vbf::LayoutCheckEntry> UnheatedSpacePageLayoutCheckForms();

}  // namespace pages
