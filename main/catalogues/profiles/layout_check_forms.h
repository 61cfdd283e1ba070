// layout_check_forms.h: the usage-profile catalogue's windows for the layout check.
#pragma once

#include <vector>

#include "platform/forms/form_layout.h"

namespace profiles {

[[nodiscard]] std::vector<vbf::LayoutCheckEntry> LayoutCheckForms();

}  // namespace profiles
