// zone_field_units.h: the unit shown beside each number box of the zone page that has one, so that
// a share is typed in % and a tank loss per litre and day. A unit is a string-table text or a plain
// symbol; the page puts it into a label "lblUnit"(k), k the position in the table, right of the box.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace pages::zone {

struct FieldUnit {
  std::string_view control;  // the box: "txtNum", "txtNumber" or "txtAtypZisk"
  int index;
  int caption;               // string-table text, or 0 for the plain symbol
  std::string_view plain = {};
};

[[nodiscard]] std::span<const FieldUnit> FieldUnits();
// The unit of the box and its label's index; nullptr when the box has none here.
[[nodiscard]] const FieldUnit* FieldUnitOf(std::string_view control, int index);
[[nodiscard]] int FieldUnitLabelIndex(const FieldUnit& unit);
[[nodiscard]] std::string FieldUnitText(const FieldUnit& unit);

inline constexpr std::string_view kFieldUnitLabel = "lblUnit";

}  // namespace pages::zone
