// equipment_propagation.h: the closing of the equipment-type page brings the copies of the types'
// parameters that the zones (DT2) and unheated spaces (DT4) keep up to date. A slot naming a type
// (trimmed, any case; the first type of that name) receives its values when the type is valid for the
// slot; an invalid type stops the closing. A record is written only when its bytes change.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "common/records/equipment_record.h"
#include "common/records/unheated_space_use_record.h"

namespace pages::equipment {

struct EquipmentPropagationResult {
  bool refused = false;     // a named type is invalid for its slot
  std::string refusedType;  // its name, trimmed, in upper case
  int errorText = 0;        // the slot's text (18447, 18483, 18582, 18612, 18711, 19456)
  bool generator = false;   // the refusal concerns the generator slot (its own lead texts)
  bool changed = false;     // some DT2 or DT4 record was rewritten
  std::vector<std::filesystem::path> unreadableFiles;
};

// DT4 first, then DT2 slot by slot over all zones. Stops at the first invalid type; what was written
// before stays written. Missing files and files of a wrong length are passed over.
[[nodiscard]] EquipmentPropagationResult PropagateEquipmentTypes(
    const std::filesystem::path& taskBase, const std::vector<common::records::EquipmentRecord>& types);

// The copy of a ventilation type's data that an unheated space keeps (its device kind, fan power,
// control factors and carrier).
void CopyDeviceIntoUnheatedUse(common::records::UnheatedSpaceUseRecord& use, const common::records::EquipmentRecord& type);

}  // namespace pages::equipment
