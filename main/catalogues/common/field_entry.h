// field_entry.h: the key rules of the catalogue and calculator windows' fields. Number fields select
// their text on focus, refuse Shift+Insert and Ctrl+V with a beep, admit only digits, the user's
// decimal separator and a leading minus sign, and take back a second separator on key release. Name
// fields select on focus, drop Enter, refuse "{", ",", "}" and "\" with a beep, and lose control
// characters (a pasted line break or tab) on key and mouse release.
#pragma once

#include <functional>

#include "platform/forms/list_controls.h"
#include "platform/forms/text_box.h"
#include "platform/host/host.h"

namespace catalogues {

void SelectAll(vbf::TextBox& box);
void SelectAll(vbf::ComboBox& box);

void NumberFieldKeys(vbf::Host& host, vbf::TextBox& box, std::function<char()> separator);

void NameFieldKeys(vbf::Host& host, vbf::TextBox& box);

}  // namespace catalogues
