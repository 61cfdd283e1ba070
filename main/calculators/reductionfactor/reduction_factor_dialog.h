// reduction_factor_dialog.h: what both reduction factor windows (frmCalcB, frmCalcB2) do alike: accept
// their result (a b not above 0 is questioned; No hands over 1) and take the design outdoor
// temperature from the district table.
#pragma once

#include "platform/forms/form.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace shell {
struct ShellState;
}  // namespace shell

namespace calculators {

// OK: the b>0 question when the result is not above 0, then the window hidden.
void AcceptReductionFactor(vbf::Form& dialog, vbf::Label& result, char separator);

}  // namespace calculators
