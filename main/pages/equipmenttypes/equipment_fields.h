// equipment_fields.h: which control shows which EquipmentRecord field, in the order the record display
// sets them (a list's choice runs its handler, which may propose values; the record's own values
// that follow win). Showing and gathering the record go through this one table.
#pragma once

#include <span>
#include <string_view>

namespace pages::equipment {

enum class FieldControl {
  Text,    // TextBox, trimmed text
  Number,  // TextBox, a number by its pattern
  Check,   // CheckBox, 0/1 in an Integer or a Single
  Combo,   // ComboBox, the list position in an Integer or a Single; none: the record keeps its value
  Choice,  // ComboBox whose text is stored (the external heat source)
};

struct EquipmentField {
  FieldControl kind;
  std::string_view control;
  int index;                // control-array element, -1 for a single control
  std::string_view field;   // EquipmentRecord field
  int element;              // element of an array field
  std::string_view pattern; // display pattern of a number ("###0.0#"); "" plain
  int help;                 // the control's help Tag; 0 none
};

[[nodiscard]] std::span<const EquipmentField> EquipmentFieldTable();

}  // namespace pages::equipment
