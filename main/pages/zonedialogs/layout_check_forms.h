// layout_check_forms.h: the zone's source and device dialogs for the layout check.
#pragma once

#include <vector>

#include "platform/forms/form_layout.h"

namespace zonedialogs {

[[nodiscard]] std::vector<vbf::LayoutCheckEntry> LayoutCheckForms();

}  // namespace zonedialogs
