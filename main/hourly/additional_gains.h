// additional_gains.h: two monthly values of the zone record spread over the hours of a zone's hourly
// file: the additional internal gains (column 12, the month's value in every hour) and the additional
// hot-water energy (column 13, the month's value divided by the month's hours).
#pragma once

#include "common/records/zone_record.h"
#include "main/hourly/zone_hourly_task.h"

namespace main_hourly {

// Each loads the zone's hourly file, writes its column and saves the file. A file that does not load
// or cannot be saved passes in silence and stays as it was; the writers after them report.
// Column 12 (further gains) and column 13 (further hot-water energy, the month's MJ spread over its
// hours) of a loaded table from the zone record.
void FillExtraGainsColumn(const HourlyZoneTask& task, const common::records::ZoneRecord& zone_record,
                          platform::csv::CsvTable& table);
void FillHotWaterExtraEnergyColumn(const HourlyZoneTask& task, const common::records::ZoneRecord& zone_record,
                                   platform::csv::CsvTable& table);

// Each loads the zone's file (created with its header when the task asks for it), writes its column
// and saves the file.
void WriteExtraGainsColumn(const HourlyZoneTask& task, const common::records::ZoneRecord& zone_record, int zone);
void WriteHotWaterExtraEnergyColumn(const HourlyZoneTask& task, const common::records::ZoneRecord& zone_record,
                                    int zone);

}  // namespace main_hourly
