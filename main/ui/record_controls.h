// record_controls.h: a page's controls as a table of the record fields they show (control, element,
// field by its layout name, display pattern, help tag). Showing sets the controls in table order, so
// the handlers of lists and check boxes run as the values change and the record's own values that
// follow win; gathering writes them back, and a text or number control that still shows what showing
// put there keeps the record's bytes (showing and storing changes nothing).
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/records/layout.h"

namespace vbf {
class Form;
}  // namespace vbf

namespace pages {

enum class RecordControlKind {
  Text,             // TextBox, the trimmed text
  Number,           // TextBox, the number by its pattern
  NumberBlankZero,  // as Number, but 0 shows as an empty box (points of a curve not given)
  Check,            // CheckBox, 0/1 in an integer or a Single
  Combo,            // ComboBox, the list position; no choice keeps the stored value
  ComboText,        // ComboBox whose entry text is stored (trimmed, any case); no choice keeps it
};

struct RecordControl {
  RecordControlKind kind;
  std::string_view control;
  int index;                // control-array element, -1 for a single control
  std::string_view field;   // the record field by its layout name
  int element;              // element of an array field
  std::string_view pattern; // display pattern of a number ("###0.0#")
  int help;                 // the control's help Tag; 0 none
};

// Record -> controls; returns what each row's text box shows (empty for other kinds).
[[nodiscard]] std::vector<std::string> ShowRecordControls(vbf::Form& page,
                                                          std::span<const common::records::Field> fields,
                                                          std::span<const RecordControl> table,
                                                          std::span<const char> record, char separator);

// Controls -> record; `shown` is what ShowRecordControls returned for the record.
void GatherRecordControls(const vbf::Form& page, std::span<const common::records::Field> fields,
                          std::span<const RecordControl> table, std::span<char> record, char separator,
                          const std::vector<std::string>& shown);

// What each row's text box shows now (empty for other kinds), in the form ShowRecordControls returns:
// once the form is stored, the record holds what these texts give, so a box that later shows one of
// them again keeps the stored bytes and any other text is written.
[[nodiscard]] std::vector<std::string> ShownRecordControls(const vbf::Form& page, std::span<const RecordControl> table);

// Every row's help Tag.
void SetRecordControlTags(vbf::Form& page, std::span<const RecordControl> table);

}  // namespace pages
