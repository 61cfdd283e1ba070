// lighting_power.h: the specific lighting power of a sub-zone [W/(m2.lx)], from the known installed
// power or from the lighting type and the room index (a table with linear interpolation), rounded to
// three decimals as the sub-zone page keeps it.
#pragma once

#include <cstdint>

#include "common/records/sub_zone_record.h"

namespace import_previous {

// The table value for lighting type 0..3 (4: 0.05 in a zone of type 2, else 0.032; others 0).
[[nodiscard]] float LightingPowerByRoomIndex(std::uint8_t lighting_type, float room_index, std::uint8_t zone_type);

// LightingPowerFromInstalledPower and LightingPowerFromRoomIndex on the record's fields.
void LightingPowerFromInstalledPower(common::records::SubZoneRecord& record);
void LightingPowerFromRoomIndex(common::records::SubZoneRecord& record);

// The lighting of a sub-zone whose user decides on it (no lighting design): the power from the room
// index, lighting type not known, and the factors of a residential sub-zone (kinds 0, 2, 3) or of
// another one.
void SetUserDecidedLighting(common::records::SubZoneRecord& record);

}  // namespace import_previous
