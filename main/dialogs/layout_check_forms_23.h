// layout_check_forms_23.h: the task dialogs and field help windows for the layout check, each made
// with fakes for what its constructor needs.
#pragma once

#include <vector>

#include "platform/forms/form_layout.h"

namespace dialogs {

std::vector<vbf::LayoutCheckEntry> TaskDialogLayoutCheckForms();

}  // namespace dialogs
