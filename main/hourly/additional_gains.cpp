// additional_gains.cpp: monthly additional gains and hot-water energy into the hourly zone file.
#include "main/hourly/additional_gains.h"

#include <array>
#include <string>

#include "common/hourly_zone_columns.h"
#include "common/numeric.h"

namespace main_hourly {

namespace {

// February has 28 days, so the twelve values add up to 8760 hours.
constexpr std::array<int, 12> kHoursOfMonth = {744, 672, 744, 720, 744, 720, 744, 744, 720, 744, 720, 744};

// Writes the month's text into every hour of each month.
void FillMonthlyColumn(const HourlyZoneTask& task, platform::csv::CsvTable& table, int column,
                       const std::array<float, 12>& monthly) {
  std::array<std::string, 12> texts;
  // Each value is turned into text once per month, not once per hour.
  for (int m = 0; m < 12; ++m) texts[m] = task.cell_text(monthly[m]);
  // Hours and months count from 1, rows and texts from 0: hour 745 goes to row 744 and takes
  // texts[1], February.
  for (int hour = 1; hour <= common::kHourlyZoneInputRows; ++hour) {
    (void)table.set_cell(hour - 1, column, texts[common::MonthOfHour(hour) - 1]);
  }
}

// Loads the zone's file (created with its header when the task asks for it), fills and saves it.
void WriteWithFill(const HourlyZoneTask& task, int zone, void (*fill)(const HourlyZoneTask&,
                   const common::records::ZoneRecord&, platform::csv::CsvTable&),
                   const common::records::ZoneRecord& zone_record) {
  platform::csv::CsvTable table;
  task.set_busy(true);
  // When loading fails, nothing is filled or saved, and control still reaches the line that ends
  // the busy state.
  if (LoadZoneHourlyTable(task, zone, table)) {
    fill(task, zone_record, table);
    (void)SaveHourlyTable(table, task.hourly_file(zone));
  }
  task.set_busy(false);
}

}  // namespace

void FillExtraGainsColumn(const HourlyZoneTask& task, const common::records::ZoneRecord& zone_record,
                          platform::csv::CsvTable& table) {
  // The month's value is copied undivided: 100 for February puts 100 into each of its 672 hours.
  std::array<float, 12> monthly{};
  for (std::size_t m = 0; m < 12; ++m) monthly[m] = zone_record.f32("PridavnyZisk", m);
  FillMonthlyColumn(task, table, common::kGainsAdditional, monthly);
}

void FillHotWaterExtraEnergyColumn(const HourlyZoneTask& task, const common::records::ZoneRecord& zone_record,
                                   platform::csv::CsvTable& table) {
  std::array<float, 12> hourly{};
  for (std::size_t m = 0; m < 12; ++m) {
    // The division runs in double and is rounded to float once: 100 in April gives 100 / 720 =
    // 0.1388889 in every hour, and the hours of the month add up to the month's value again.
    hourly[m] = static_cast<float>(static_cast<double>(zone_record.f32("tv_AtypPotreba", m)) / kHoursOfMonth[m]);
  }
  FillMonthlyColumn(task, table, common::kHotWaterAdditionalEnergy, hourly);
}

// Loads and saves the whole file for one column. Code that already holds the table can call the
// Fill function directly and save once.
void WriteExtraGainsColumn(const HourlyZoneTask& task, const common::records::ZoneRecord& zone_record, int zone) {
  WriteWithFill(task, zone, FillExtraGainsColumn, zone_record);
}

void WriteHotWaterExtraEnergyColumn(const HourlyZoneTask& task, const common::records::ZoneRecord& zone_record,
                                    int zone) {
  WriteWithFill(task, zone, FillHotWaterExtraEnergyColumn, zone_record);
}

}  // namespace main_hourly
