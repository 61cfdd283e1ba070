// subzone_schedules.h: the columns of a zone's hourly file that come from the usage schedules of its
// sub-zones: set points (1, 2), ventilation (3, 4, 5, 64, 66), lighting (6), absence (65), gains (7, 8),
// hot water (9), humidity limits (15, 14) and water vapour (10). Set points and humidity limits are
// volume-weighted means, lighting, absence, gains and vapour floor-area-weighted means, air flows and
// hot water sums over the zone's qualifying sub-zones.
#pragma once

#include <vector>

#include "common/records/sub_zone_record.h"
#include "main/hourly/subzone_totals.h"
#include "main/hourly/zone_hourly_task.h"
#include "platform/csv/csv_table.h"

namespace main_hourly {

// What a build of the sub-zone columns did. A cooling set point below the heating set point of the
// same hour is raised to it, and so is a required maximum humidity below the minimum while the zone is
// both humidified and dehumidified; only the zone page tells the user.
struct SubZoneColumnsOutcome {
  bool written = false;  // the file was saved with the new columns
  bool cooling_raised = false;
  bool humidity_raised = false;
};

// Writes the columns above into a loaded table from the zone's records and their totals; the effective
// hot-water volumes of the records are scaled in memory on the way. False when a column could not be
// written. For builders that load and save the table themselves (the zone page with its progress).
[[nodiscard]] bool WriteSubZoneColumns(const HourlyZoneTask& task, std::vector<common::records::SubZoneRecord>& records,
                                       const SubZoneTotals& totals, platform::csv::CsvTable& table,
                                       SubZoneColumnsOutcome& outcome);

// Loads the zone's hourly file, writes the columns above and saves it once. A zone without a sub-zone
// file, or without a qualifying sub-zone, leaves the file untouched and silent. A sub-zone file of the
// wrong length: "Data nelze otevřít."; one that cannot be opened: text 3065; an hourly file that does
// not load or cannot be saved: text 19666, and the file on disk stays as it was. The messages follow
// the task's failure policy. The sub-zone file is only read.
SubZoneColumnsOutcome WriteSubZoneScheduleColumns(const HourlyZoneTask& task, int zone);

// Column 66 alone, the underpressure inflow summed over the zone's sub-zones; the other columns stay.
void WriteUnderpressureColumn(const HourlyZoneTask& task, int zone);

}  // namespace main_hourly
