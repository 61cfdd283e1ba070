// layout_check_forms.h: the thermal-bridge page for the layout check.
#pragma once

#include <vector>

#include "platform/forms/form_layout.h"

namespace pages {

[[nodiscard]] std::vector<vbf::LayoutCheckEntry> ThermalBridgePageLayoutCheckForms();

}  // namespace pages
