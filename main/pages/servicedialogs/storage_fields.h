// storage_fields.h: the number fields of the storage dialogs and their calculators: the number keys of
// a number field, a correction and the field's pattern when it is left, and (where the field has one)
// the marker of its usual limits, tested on leaving while the limit check is on and no help window is
// shown, hidden by any change, explained by a click.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "main/ui/limits_marker.h"
#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/text_box.h"

namespace shell {
struct ShellState;
}  // namespace shell

namespace servicedialogs {

struct StorageFieldRules {
  std::function<float(float)> correct;      // the value as it is kept; unset: unchanged
  std::string pattern;                      // "########0.0##"
  bool swallowEnter = true;
  std::optional<pages::FieldLimits> limits; // none: no marker
};

// `marker` may be null when the field has no limits. `shell` tells whether limits are checked (none:
// never).
void WireStorageField(vbf::Form& form, vbf::TextBox& box, vbf::CommandButton* marker, char separator,
                      const shell::ShellState* shell, StorageFieldRules rules, vbf::Twips normal_width,
                      vbf::Twips marked_width);

// Enter in `box` moves the focus to the form's next field by tab order and is consumed.
void EnterMovesOn(vbf::Form& form, vbf::TextBox& box);

// A number text read with either decimal sign (grid cells, results of the calculators).
[[nodiscard]] float ReadNumberText(std::string text, char separator);

}  // namespace servicedialogs
