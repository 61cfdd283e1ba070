// control_helpers.h: what the windows' load steps do to their controls' look: a combo box's drop-down
// list made wider or longer than the box itself shows, and a flat border instead of the sunken one.
// They only set the controls' properties; the renderer shows them.
#pragma once

namespace vbf {

class ComboBox;
class Control;

// The drop-down list factor times as wide as the list's horizontal extent, or, when none is set, as the
// box (its width in whole pixels of the screen); rounded to whole pixels. Callers pass 1.15 to 3.6.
void SetComboBoxListWidth(ComboBox& combo, double factor);
// The drop-down list shows `rows` rows before it scrolls.
void SetComboDropDownRows(ComboBox& combo, int rows);
// A thin flat edge in place of the sunken one.
void SetFlatBorder(Control& control);

}  // namespace vbf
