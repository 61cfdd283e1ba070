// equipment_references.h: where the task names an equipment type: the zones' sources, devices and
// generator (DT2) and the ventilation device of an unheated space (DT4). The in-use marks and the
// rename of a used type read these tables.
#pragma once

#include <span>

#include "main/ui/type_references.h"

namespace pages::equipment {

[[nodiscard]] std::span<const TypeReferenceField> EquipmentReferenceFields();

// Every field a rename of a used type rewrites: the fields above and the storage tanks' sources.
[[nodiscard]] std::span<const TypeReferenceField> EquipmentRenameFields();

}  // namespace pages::equipment
