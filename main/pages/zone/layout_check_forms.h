// layout_check_forms.h: the zone page for the layout check.
#pragma once

#include <vector>

#include "platform/forms/form_layout.h"

namespace pages::zone {

[[nodiscard]] std::vector<vbf::LayoutCheckEntry> LayoutCheckForms();

}  // namespace pages::zone
