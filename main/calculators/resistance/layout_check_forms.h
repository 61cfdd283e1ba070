// layout_check_forms.h: the window of R from U for the layout check.
#pragma once

#include <vector>

#include "platform/forms/form_layout.h"

namespace calculators {

[[nodiscard]] std::vector<vbf::LayoutCheckEntry> ResistanceFromULayoutCheckForms();

}  // namespace calculators
