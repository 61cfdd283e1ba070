// additional_gains.cpp: monthly additional gains and hot-water energy into the hourly zone file.
#include "main/hourly/additional_gains.h"

#include <array>
#include <string>

#include "common/hourly_zone_columns.h"
#include "common/numeric.h"

namespace main_hourly {

namespace {

constexpr std::array<int, 12> kHoursOfMonth = {744, 672, 744, 720, 744, 720, 744, 744, 720, 744, 720, 744};

// Writes the month's text into every hour of each month.
void WriteMonthlyColumn(const HourlyZoneTask& task, int zone, int column, const std::array<float, 12>& monthly) {
  platform::csv::CsvTable table;
  task.set_busy(true);
  const std::filesystem::path path = task.hourly_file(zone);
  if (LoadZoneHourlyTable(task, zone, table)) {
    std::array<std::string, 12> texts;
    for (int m = 0; m < 12; ++m) texts[m] = task.cell_text(monthly[m]);
    for (int hour = 1; hour <= common::kHourlyZoneInputRows; ++hour) {
      (void)table.set_cell(hour - 1, column, texts[common::MonthOfHour(hour) - 1]);
    }
    (void)SaveHourlyTable(table, path);
  }
  task.set_busy(false);
}

}  // namespace

void WriteExtraGainsColumn(const HourlyZoneTask& task, const common::records::ZoneRecord& zone_record, int zone) {
  std::array<float, 12> monthly{};
  for (std::size_t m = 0; m < 12; ++m) monthly[m] = zone_record.f32("PridavnyZisk", m);
  WriteMonthlyColumn(task, zone, common::kGainsAdditional, monthly);
}

void WriteHotWaterExtraEnergyColumn(const HourlyZoneTask& task, const common::records::ZoneRecord& zone_record,
                                    int zone) {
  std::array<float, 12> hourly{};
  for (std::size_t m = 0; m < 12; ++m) {
    hourly[m] = static_cast<float>(static_cast<double>(zone_record.f32("tv_AtypPotreba", m)) / kHoursOfMonth[m]);
  }
  WriteMonthlyColumn(task, zone, common::kHotWaterAdditionalEnergy, hourly);
}

}  // namespace main_hourly
