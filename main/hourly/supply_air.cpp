// supply_air.cpp: the supply-air temperature column of the hourly zone file.
#include "main/hourly/supply_air.h"

#include <array>
#include <vector>

#include "common/file_paths.h"
#include "common/hourly_climate.h"
#include "common/hourly_zone_columns.h"
#include "common/numeric.h"
#include "common/program_folder.h"

namespace main_hourly {

std::filesystem::path TaskClimateFile(const HourlyZoneTask& task) {
  if (task.task_record.i16("KlimaData") == 1) return task.stem() + "_RKR.csv";
  return common::program_folder() / common::kDefaultClimateFileName;
}

void WriteSupplyAirTemperatureColumn(const HourlyZoneTask& task, const common::records::ZoneRecord& zone_record,
                                     int zone) {
  constexpr int kHours = common::kHourlyZoneInputRows;
  const std::filesystem::path climate = TaskClimateFile(task);
  if (!common::FileExists(climate)) return;
  std::vector<float> outdoor(kHours, 0.0f);
  if (common::ReadHourlyClimateColumn(climate, common::kClimateTemperature, std::span<float, 8760>(outdoor.data(), kHours)) !=
      kHours)
    return;

  // The byte before the twelve differences says whether they apply (any non-zero value).
  const bool with_differences = zone_record.u8("Vymenik") != 0;
  std::array<float, 12> difference{};
  for (std::size_t m = 0; m < 12; ++m) difference[m] = zone_record.f32("IntPrirozVetraniMimoProvoz_m", m);

  platform::csv::CsvTable table;
  task.set_busy(true);
  const std::filesystem::path path = task.hourly_file(zone);
  if (LoadZoneHourlyTable(task, zone, table)) {
    for (int hour = 1; hour <= kHours; ++hour) {
      float value = outdoor[hour - 1];
      if (with_differences) value += difference[common::MonthOfHour(hour) - 1];
      (void)table.set_cell(hour - 1, common::kInflowAirTemperature, task.cell_text(value));
    }
    (void)SaveHourlyTable(table, path);
  }
  task.set_busy(false);
}

}  // namespace main_hourly
