// subzone_schedules.h: the columns of a zone's hourly file that come from the usage schedules of its
// sub-zones: set points (1, 2), ventilation (3, 4, 5, 64, 66), lighting (6), absence (65), gains (7, 8),
// hot water (9), humidity limits (15, 14) and water vapour (10). Set points and humidity limits are
// volume-weighted means, lighting, absence, gains and vapour floor-area-weighted means, air flows and
// hot water sums over the zone's qualifying sub-zones.
#pragma once

#include "main/hourly/zone_hourly_task.h"

namespace main_hourly {

// Loads the zone's hourly file, writes the columns above and saves it once. A zone without a sub-zone
// file, or without a qualifying sub-zone, leaves the file untouched and silent. A sub-zone file of the
// wrong length: "Data nelze otevřít."; one that cannot be opened: text 3065; an hourly file that does
// not load or cannot be saved: text 19666, and the file on disk stays as it was.
void WriteSubZoneScheduleColumns(const HourlyZoneTask& task, int zone);

}  // namespace main_hourly
