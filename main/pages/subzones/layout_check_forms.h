// layout_check_forms.h: the sub-zone page for the layout check.
#pragma once

#include <vector>

#include "platform/forms/form_layout.h"

namespace pages {

[[nodiscard]] std::vector<vbf::LayoutCheckEntry> SubZonePageLayoutCheckForms();

}  // namespace pages
