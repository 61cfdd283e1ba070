// results_zones.h: the first sections of the evaluated building in the results file: the building's
// mean heating temperature with its months (Ti_Heating), every included zone with its sub-zones (Zones)
// and the unheated spaces next to the zones (UnheatedSpaces).
//
// A zone's heating and cooling set-points are, in the full calculation, the highest heating and the
// lowest cooling set-point of the year in the zone's hourly file; the limited calculation, which has no
// hourly data, writes the annual means instead. A zone's sub-zones come from its sub-zone file (base +
// "D" + zone number): a file of an older format warns and gives no sub-zone, one that cannot be read
// stops the run with the disk message.
#pragma once

#include <string>
#include <vector>

#include "calc/model/run_context.h"
#include "common/records/sub_zone_record.h"
#include "platform/xml/xml_node.h"

namespace calc {

inline constexpr const char* kOwnProfileText = "Vlastní profil";

// Ti_Heating below evlBuilding: the H-weighted mean heating set-point of the year, then Ti_Month1..12.
[[nodiscard]] bool WriteBuildingHeatingTemperature(platform::xml::Node evl_building, const RunContext& rc,
                                                   char decimal_separator);

// Zones below evlBuilding: TotNumber, then Zone1.. for the included zones in zone order.
[[nodiscard]] bool WriteZonesSection(platform::xml::Node evl_building, RunContext& rc, char decimal_separator);

// UnheatedSpaces below evlBuilding: TotNumber, then UnheatedSpace1.. with ID "NZ<j>" and the name.
[[nodiscard]] bool WriteUnheatedSpacesSection(platform::xml::Node evl_building, const std::vector<std::string>& names);

// The name of a sub-zone's usage profile as the results file gives it.
[[nodiscard]] std::string SubzoneProfileName(const common::records::Record<common::records::SubZoneRecordLayout>& r);

// A sub-zone record the results list: in use and with all three size values above 0.
[[nodiscard]] bool SubzoneIsValid(const common::records::Record<common::records::SubZoneRecordLayout>& r);

}  // namespace calc
