// zone_columns_rebuild.h: the whole input block of a zone's hourly file written again from its stored
// sub-zones and zone record: what the task window does before a calculation, the zone page when it
// closes, and an import for the zones it brings in.
#pragma once

#include "common/records/zone_record.h"
#include "main/hourly/subzone_schedules.h"
#include "main/hourly/zone_hourly_task.h"

namespace main_hourly {

// The five column writers in their order: sub-zone schedules, supply-air temperature, additional
// gains, additional hot-water energy, systems and shares, into the file loaded once and saved once
// (a failure leaves the file as it was, text 19666 by the task's failure policy). `watch` follows the
// sub-zone schedules' build (optional).
void RebuildZoneColumns(const HourlyZoneTask& task, const common::records::ZoneRecord& zone_record, int zone,
                        const SubZoneColumnsWatch* watch = nullptr);

// The four writers after the sub-zone schedules, which read the zone record, likewise in one load and
// save: for a rebuild that completes the zone record from the schedule columns in between. False when
// the file could not be loaded, written or saved (told by the task's failure policy).
bool RebuildZoneRecordColumns(const HourlyZoneTask& task, const common::records::ZoneRecord& zone_record, int zone);

// The same four writers into a table already loaded (and saved by the caller); false when a cell
// cannot be written.
[[nodiscard]] bool FillZoneRecordColumns(const HourlyZoneTask& task, const common::records::ZoneRecord& zone_record,
                                         platform::csv::CsvTable& table);

}  // namespace main_hourly
