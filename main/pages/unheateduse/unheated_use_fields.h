// unheated_use_fields.h: the energy-use page's controls by the UnheatedSpaceUseRecord fields they show,
// in the order the record display sets them, with their captions, units, usual ranges and hard bounds.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "common/records/unheated_space_use_record.h"
#include "main/ui/record_controls.h"

namespace pages::unheateduse {

[[nodiscard]] std::span<const RecordControl> UnheatedUseFieldTable();

// The number boxes txtNumber(i): caption and unit, the usual range with the subject the range warning
// names (string-table texts), and the hard bounds applied on leaving.
struct UseNumberField {
  int index;
  int caption;             // string-table text
  std::string_view unit;   // "" none
  float lower, upper;      // usual range
  int subject;             // string-table text of the range warning
  float floor, ceiling;    // hard bounds (ceiling < 0: none above)
  int unitText = 0;        // string-table text of the unit, where the unit is a text of the table
};
[[nodiscard]] std::span<const UseNumberField> UseNumberFields();
[[nodiscard]] const UseNumberField* UseNumberFieldOf(int index);

// The device copies (kind, fan power, control factors, carrier) from one record into another.
void CopyDeviceFields(common::records::UnheatedSpaceUseRecord& to, const common::records::UnheatedSpaceUseRecord& from);

}  // namespace pages::unheateduse
