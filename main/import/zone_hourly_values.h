// zone_hourly_values.h: the zone values that follow from the hourly input columns of a zone's file:
// the period means of the set points, the air change and the humidity limits, the forced-ventilation
// means over the operating hours, the lighting day and night means, the gains and vapour means over
// the hours of use with their shares, the hot-water sums, and the ventilation and lighting values
// weighted over the active sub-zones. They are read back from the file that the column writers saved,
// so nothing of the hourly computation is done twice.
#pragma once

#include <vector>

#include "common/records/sub_zone_record.h"
#include "common/records/zone_record.h"
#include "platform/csv/csv_table.h"

namespace import_previous {

void StoreZoneHourlyValues(common::records::ZoneRecord& zone,
                           const std::vector<common::records::SubZoneRecord>& sub_zones,
                           const platform::csv::CsvTable& hourly);

}  // namespace import_previous
