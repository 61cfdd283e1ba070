// hidden_while_ticked.h: fields that a ticked check box makes needless (a factor derived elsewhere):
// their caption and box are hidden while the box is ticked and shown again when it is not.
#pragma once

#include <initializer_list>

#include "platform/forms/buttons.h"

namespace pages {

// Wires the check box's Click: value 1 hides the dependents, any other value shows them.
void HideWhileTicked(vbf::CheckBox& box, std::initializer_list<vbf::Control*> dependents);

}  // namespace pages
