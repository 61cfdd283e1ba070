// page_options.h: the options dialog as a data page shows it from its tools menu: placed by the
// form-position setting, with the task-related options visible but locked.
#pragma once

#include "main/shell/shell_state.h"
#include "platform/forms/runtime.h"

namespace shell {

void ShowPageOptions(vbf::Runtime& runtime, ShellState& state);

}  // namespace shell
