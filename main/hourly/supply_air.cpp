// supply_air.cpp: the supply-air temperature column of the hourly zone file.
#include "main/hourly/supply_air.h"

#include <optional>
#include <vector>

#include "common/file_paths.h"
#include "common/hourly_climate.h"
#include "common/hourly_zone_columns.h"
#include "common/numeric.h"
#include "common/program_folder.h"

namespace main_hourly {

std::filesystem::path TaskClimateFile(const HourlyZoneTask& task) {
  if (task.standard_climate_only) return common::program_folder() / common::kDefaultClimateFileName;
  return common::TaskClimateFile(task.stem(), task.task_record.i16("KlimaData"), common::program_folder());
}

namespace {

// The supply-air temperature of every hour: the outdoor temperature of the task's climate file, plus
// the zone's monthly difference where it gives them; nothing when the climate file is missing or short.
std::optional<std::vector<float>> SupplyAirTemperatures(const HourlyZoneTask& task,
                                                        const common::records::ZoneRecord& zone_record) {
  constexpr int kHours = common::kHourlyZoneInputRows;
  const std::filesystem::path climate = TaskClimateFile(task);
  if (!common::FileExists(climate)) return std::nullopt;
  std::vector<float> values(kHours, 0.0f);
  if (common::ReadHourlyClimateColumn(climate, common::kClimateTemperature, std::span<float, 8760>(values.data(), kHours)) !=
      kHours)
    return std::nullopt;
  // The byte before the twelve differences says whether they apply (any non-zero value).
  if (zone_record.u8("Vymenik") != 0) {
    for (int hour = 1; hour <= kHours; ++hour)
      values[hour - 1] += zone_record.f32("IntPrirozVetraniMimoProvoz_m", common::MonthOfHour(hour) - 1);
  }
  return values;
}

void SetSupplyAirCells(const HourlyZoneTask& task, const std::vector<float>& values, platform::csv::CsvTable& table) {
  for (int hour = 1; hour <= common::kHourlyZoneInputRows; ++hour)
    (void)table.set_cell(hour - 1, common::kInflowAirTemperature, task.cell_text(values[hour - 1]));
}

}  // namespace

bool FillSupplyAirTemperatureColumn(const HourlyZoneTask& task, const common::records::ZoneRecord& zone_record,
                                    platform::csv::CsvTable& table) {
  const auto values = SupplyAirTemperatures(task, zone_record);
  if (!values) return false;
  SetSupplyAirCells(task, *values, table);
  return true;
}

void WriteSupplyAirTemperatureColumn(const HourlyZoneTask& task, const common::records::ZoneRecord& zone_record,
                                     int zone) {
  // Without a usable climate file the column keeps what it holds, and the file is not touched.
  const auto values = SupplyAirTemperatures(task, zone_record);
  if (!values) return;
  platform::csv::CsvTable table;
  task.set_busy(true);
  if (LoadZoneHourlyTable(task, zone, table)) {
    SetSupplyAirCells(task, *values, table);
    (void)SaveHourlyTable(table, task.hourly_file(zone));
  }
  task.set_busy(false);
}

}  // namespace main_hourly
