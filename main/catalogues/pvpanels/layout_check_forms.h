// layout_check_forms.h: the photovoltaic panel catalogue for the layout check.
#pragma once

#include <vector>

#include "platform/forms/form_layout.h"

namespace pvpanels {

[[nodiscard]] std::vector<vbf::LayoutCheckEntry> LayoutCheckForms();

}  // namespace pvpanels
