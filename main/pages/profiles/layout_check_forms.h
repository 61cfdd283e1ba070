// layout_check_forms.h: the usage-profile page and its dialogs for the layout check.
#pragma once

#include <vector>

#include "platform/forms/form_layout.h"

namespace pages::profiles {

[[nodiscard]] std::vector<vbf::LayoutCheckEntry> LayoutCheckForms();

}  // namespace pages::profiles
