// layout_check_forms.h: the reduction factor calculator for the layout check.
#pragma once

#include <vector>

#include "platform/forms/form_layout.h"

namespace calculators {

[[nodiscard]] std::vector<vbf::LayoutCheckEntry> ReductionFactorLayoutCheckForms();

}  // namespace calculators
