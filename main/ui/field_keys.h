// field_keys.h: the key rules every data page gives its free-text boxes (TextFieldKeys) and its number
// boxes (NumericFieldKeys). Wire them before the page's own handlers of the same events: the page's
// steps (default names, checks, tips) then run after the shared ones.
#pragma once

#include <vector>

#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/forms/text_box.h"

namespace pages {

class DataPage;

enum class TextKeyVariant {
  Refusing,           // "{", ",", "}", "\", ">", "<", "&" refused with a beep
  RefusingWithEnter,  // and Enter refused the same way (a multi-line comment)
  EnterSwallowed,     // Enter dropped without a beep, then refusing
  Markup,             // "{", "}", "\\", ">", "<", "&" refused (the comma passes); leaving removes only
                      // "&", "<", ">", "\\" (the task page's texts)
  LayerName,          // "{", ",", "}", "\\" refused; leaving only trims (the layer names of a
                      // composition: "&", "<" and ">" are part of a material's name)
  ProductName,        // "{", ",", "}", "\" refused; leaving removes every reserved character as
                      // Refusing does (a product's name: "&" is let through and taken out on leaving)
};

// GotFocus selects all; Enter moves on (name boxes only); refused characters beep; control characters
// are stripped at every key or mouse release; LostFocus trims and removes reserved characters with
// the notice 835 (a layer name is only trimmed).
void TextFieldKeys(DataPage& page, vbf::TextBox& box, TextKeyVariant variant, bool name_box);

// GotFocus selects all and disables Edit item 5 (paste); Shift+Insert and Ctrl+V beep; Enter moves
// on (unless `enterMovesOn` is false: the key is then left to the box); only numbers in the locale's
// notation can be typed; a second separator is taken back; LostFocus enables paste again.
void NumericFieldKeys(DataPage& page, vbf::TextBox& box, bool enterMovesOn = true);

// A combo box with a fixed list or a check box: cut, copy and paste (Edit items 3 to 5) are off while
// it has the focus, and Enter moves on unless `enterMovesOn` is false (the key is then left alone).
void ChoiceFieldKeys(DataPage& page, vbf::Control& choice, bool enterMovesOn = true);

// The tab order of a page that has a table of rows: its controls in the order they were made, but the
// fields of the table row by row, in the place of the table's first field, so that Enter and Tab go
// across a row before the next one.
void TabOrderByRows(vbf::Form& form, const std::vector<std::vector<vbf::Control*>>& rows);

// Moves `moved` in the form's tab order to just before `before`, the others keeping their order: a
// box that opens fields leads into them, wherever it was made.
void PlaceBeforeInTabOrder(vbf::Form& form, vbf::Control& moved, const vbf::Control& before);

// Puts `sequence` in the form's tab order one after another, in the place of the first of them, the
// others keeping their order: fields laid out in columns are gone through column by column, wherever
// they were made.
void PlaceInTabOrder(vbf::Form& form, const std::vector<vbf::Control*>& sequence);

}  // namespace pages
