// layout_check_forms.h: the calculation module's window for the layout check (layout_check/).
#pragma once

#include <vector>

#include "platform/qt/layout_check.h"

namespace calc {

[[nodiscard]] std::vector<platform::qt::WidgetCheckEntry> LayoutCheckForms();

}  // namespace calc
