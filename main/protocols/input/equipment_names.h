// equipment_names.h: the code-to-text tables of the equipment protocol (energy carriers, ENEX
// designations of heat and cold sources, months) and the scan that marks the equipment types which a
// zone or an unheated space names.
#pragma once

#include <string>
#include <vector>

#include "common/records/equipment_record.h"
#include "main/protocols/input/protocol_frame.h"

namespace protocols {

// Carrier codes 0..13 (13 the own carrier's general text); any other code gives the empty text.
[[nodiscard]] std::string EquipmentCarrierName(int code);
// ENEX designations of heat sources 0..40 (0 empty); any other code gives "Jiný zdroj tepla".
[[nodiscard]] std::string HeatSourceEnexName(int code);
// ENEX designations of cold sources 0..6 (0 empty); any other code gives the empty text.
[[nodiscard]] std::string ColdSourceEnexName(int code);
// Month 0 (January) .. 11 (December); any other index gives the empty text.
[[nodiscard]] std::string MonthName(int index);

// Sets "InUse" of every type to 1 when an unheated space (DT4) or a zone (DT2) names it, else to 0. A
// zone's generator counts only when the zone takes its electricity from it.
void MarkEquipmentInUse(const ProtocolRun& run, std::vector<common::records::EquipmentRecord>& types);

}  // namespace protocols
