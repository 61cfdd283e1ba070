// supply_air.h: column 11 of a zone's hourly file, the temperature of the air that forced ventilation
// brings in: the outdoor temperature of the task's climate data, raised or lowered by the zone's
// monthly supply-air temperature difference when the zone uses such differences.
#pragma once

#include "common/records/zone_record.h"
#include "main/hourly/zone_hourly_task.h"

namespace main_hourly {

// The climate file of the task: its own copy <stem>_RKR.csv when the task record chooses the data of
// a locality (1), else GenClimData_Czechia.csv of the program folder.
[[nodiscard]] std::filesystem::path TaskClimateFile(const HourlyZoneTask& task);

// Column 11 of a loaded table from the task's climate file and the zone's monthly differences; false
// (the column untouched) when the climate file is missing or short.
[[nodiscard]] bool FillSupplyAirTemperatureColumn(const HourlyZoneTask& task,
                                                  const common::records::ZoneRecord& zone_record,
                                                  platform::csv::CsvTable& table);

// Writes column 11 of zone `zone`'s hourly file and saves the file. A missing or unreadable climate
// file, or an hourly file that does not load, leaves the column as it was, without a message.
void WriteSupplyAirTemperatureColumn(const HourlyZoneTask& task, const common::records::ZoneRecord& zone_record,
                                     int zone);

}  // namespace main_hourly
