// equipment_fields.h: which control shows which EquipmentRecord field, in the order the record display
// sets them (a list's choice runs its handler, which may propose values; the record's own values
// that follow win). Showing and gathering the record go through this one table.
#pragma once

#include <span>

#include "main/ui/record_controls.h"

namespace pages::equipment {

[[nodiscard]] std::span<const RecordControl> EquipmentFieldTable();

}  // namespace pages::equipment
