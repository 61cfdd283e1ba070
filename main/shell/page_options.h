// page_options.h: the options dialog as a data page shows it from its tools menu: placed by the
// form-position setting, with the task-related options visible but locked.
#pragma once

#include <functional>

#include "main/shell/options_dialog.h"
#include "main/shell/shell_state.h"
#include "platform/forms/runtime.h"

namespace shell {

// Which of the default-shading options the page itself sets for its new items and so disables.
struct PageShadingOptions {
  bool openings = false;  // chkStineni
  bool walls = false;     // chkStineniSten
};

// Placed, shown modally, its task-related parts disabled and the `locked` shading options with them;
// `adjust` may disable more before it is shown.
void ShowPageOptions(vbf::Runtime& runtime, ShellState& state, PageShadingOptions locked = {},
                     const std::function<void(frmVolby&)>& adjust = {});

}  // namespace shell
