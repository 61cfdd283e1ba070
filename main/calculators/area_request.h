// area_request.h: the net-area calculator frmPlocha as a page's auxiliary calculation opens it for one
// area field: placed, shown modally, its result (nothing after Storno) read and the window unloaded.
#pragma once

#include <optional>
#include <string>

#include "common/placement/window_placement.h"
#include "platform/forms/runtime.h"

namespace calculators {

[[nodiscard]] std::optional<std::string> AskArea(vbf::Runtime& rt, char separator, const placement::Placement& where);

}  // namespace calculators
