// calculator_fields.h: what every number field of the construction calculators does: the whole text
// selected on entry, pasting by Ctrl+V and Shift+Insert refused with a beep, only number keys in the
// locale's notation, a second separator taken back on key release, and the value rewritten in the
// field's pattern when the field is left.
#pragma once

#include <functional>
#include <string>

#include "platform/forms/text_box.h"

namespace vbf {
class CommandButton;
class Control;
class Form;
class Host;
class Label;
}  // namespace vbf

namespace shell {
struct ShellState;
}  // namespace shell

namespace calculators {

inline constexpr const char* kCancelledResult = "-100";
inline constexpr vbf::Color kIncludedRowColor{0x80000005};  // window background
inline constexpr vbf::Color kExcludedRowColor{0x8000000F};  // button face

struct NumberFieldRules {
  bool swallowEnter = false;
  // The text written back when the field is left, from the value the text reads as; none: unchanged.
  std::function<std::string(float)> leave;
};

void WireNumberField(vbf::Host& host, vbf::TextBox& box, char separator, NumberFieldRules rules);

// A text field: the whole text selected on entry.
void SelectAllOnFocus(vbf::TextBox& box);

// The window placed by the form-position setting under `name` and its position remembered there when
// it is unloaded; nothing without the program's state (tests, the layout check).
void RememberPosition(vbf::Form& form, const std::string& name, shell::ShellState* state);

// The helper dialogs' result hand-over: OK hides the dialog with the result as it stands; "Storno",
// Esc and the close box leave kCancelledResult in `result` (the opener then changes nothing).
void WireResultButtons(vbf::Form& form, vbf::CommandButton& ok, vbf::CommandButton& cancel, vbf::Label& result);

// Enter moves the focus to `next` (the key is consumed); Ctrl+Left to `previous`.
void WireFocusWalk(vbf::Control& from, vbf::Control& next, vbf::Control& previous);

}  // namespace calculators
