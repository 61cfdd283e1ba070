// zone_summary.h: the values of a zone record that follow from its active sub-zones: the volume,
// air volume and area sums, the zone type by the larger volume, the dominant design temperature, the
// number of persons and the four system switches of the last active sub-zone.
#pragma once

#include <vector>

#include "common/records/sub_zone_record.h"
#include "common/records/zone_record.h"

namespace import_previous {

// Clears the derived fields and sets them from the sub-zones. False without sub-zones, and when no
// sub-zone is active (or a sum is not above 0): the zone is then marked as not included.
bool ComputeZoneSummary(common::records::ZoneRecord& zone, const std::vector<common::records::SubZoneRecord>& sub_zones);

}  // namespace import_previous
