// control_helpers.h: what the windows' load steps do to their controls' look: a combo box's drop-down
// list made wider or longer than the box itself shows, a flat border instead of the sunken one, and the
// caption of a numbered row. They only set the controls' properties; the renderer shows them.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace vbf {

class ComboBox;
class Control;
class Form;

// The drop-down list factor times as wide as the list's horizontal extent, or, when none is set, as the
// box (its width in whole pixels of the screen); rounded to whole pixels. Callers pass 1.15 to 3.6.
void SetComboBoxListWidth(ComboBox& combo, double factor);
// The drop-down list shows `rows` rows before it scrolls.
void SetComboDropDownRows(ComboBox& combo, int rows);
// A thin flat edge in place of the sunken one.
void SetFlatBorder(Control& control);
// The same for the form's single controls of these names; a name the form does not have is passed
// over (the buttons a window makes only for some of its sections).
void SetFlatBorders(Form& form, std::initializer_list<std::string_view> names);
// The caption of row `number` (1-based) of a table: "&1" ... "&9", "1&0", then "11", "12" ...: the
// number with its access key where it has one.
std::string NumberedRowCaption(int number);

}  // namespace vbf
