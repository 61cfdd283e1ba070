// direct_production.h: the hourly production of a zone's photovoltaic system (column 67) or solar
// collectors (column 68) as the user enters it hour by hour, written into the zone's hourly file.
#pragma once

#include <span>

#include "main/hourly/zone_hourly_task.h"

namespace main_hourly {

// Writes `values` (Wh, hour 1 first) into `column` (67 or 68) under its header text and saves the
// file; the other cells stay. A file that cannot be created, loaded or saved is left as it was and,
// where the task reports failures, text 19666 says so.
void WriteDirectProductionColumn(const HourlyZoneTask& task, int zone, int column, std::span<const float, 8760> values);

}  // namespace main_hourly
