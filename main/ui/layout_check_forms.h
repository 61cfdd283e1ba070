// layout_check_forms.h: the page framework's dialogs for the layout check.
#pragma once

#include <vector>

#include "platform/forms/form_layout.h"

namespace pages {

[[nodiscard]] std::vector<vbf::LayoutCheckEntry> LayoutCheckForms();

}  // namespace pages
