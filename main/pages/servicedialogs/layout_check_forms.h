// layout_check_forms.h: the building-services dialogs of the data pages for the layout check.
#pragma once

#include <vector>

#include "platform/forms/form_layout.h"

namespace servicedialogs {

[[nodiscard]] std::vector<vbf::LayoutCheckEntry> LayoutCheckForms();

}  // namespace servicedialogs
