// layout_check_forms.h: the thermal-bridge catalogue's windows for the layout check.
#pragma once

#include <vector>

#include "platform/forms/form_layout.h"

namespace bridges {

std::vector<vbf::LayoutCheckEntry> LayoutCheckForms();

}  // namespace bridges
