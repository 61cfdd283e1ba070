// layout_check_forms.h: the thermal-resistance calculator for the layout check.
#pragma once

#include <vector>

#include "platform/forms/form_layout.h"

namespace calculators {

[[nodiscard]] std::vector<vbf::LayoutCheckEntry> ThermalResistanceLayoutCheckForms();

}  // namespace calculators
