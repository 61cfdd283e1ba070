// equipment_references.h: where the task names an equipment type: the zones' sources, devices and
// generator (DT2) and the ventilation device of an unheated space (DT4). The in-use marks and the
// rename of a used type read this table.
#pragma once

#include <span>

#include "main/ui/type_references.h"

namespace pages::equipment {

[[nodiscard]] std::span<const TypeReferenceField> EquipmentReferenceFields();

}  // namespace pages::equipment
