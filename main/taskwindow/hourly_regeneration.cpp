// hourly_regeneration.cpp: the check of the zones' hourly files and their regeneration.
#include "main/taskwindow/hourly_regeneration.h"

#include <array>
#include <string_view>
#include <vector>

#include "common/file_open.h"
#include "common/file_paths.h"
#include "common/hourly_zone_columns.h"
#include "common/string_table.h"
#include "main/hourly/additional_gains.h"
#include "main/hourly/hourly_zone_header.h"
#include "main/hourly/subzone_schedules.h"
#include "main/hourly/supply_air.h"
#include "main/hourly/system_shares.h"
#include "main/hourly/ventilation_day.h"
#include "main/taskstore/record_length_checks.h"
#include "platform/text/fixed_text.h"

namespace taskwindow {

namespace {

using common::records::ZoneRecord;
using common::records::ZoneRecordLayout;
constexpr int kHours = common::kHourlyZoneInputRows;
constexpr std::string_view kUnderpressureHeader = "Underpressure ventilation: flow in through openings [m3/h]";

// The hourly underpressure inflow of the zone: the sum over its sub-zones.
std::vector<float> UnderpressureSeries(const main_hourly::HourlyZoneTask& task,
                                       const std::vector<common::records::SubZoneRecord>& records) {
  std::vector<float> series(kHours, 0.0f);
  const int16_t first = task.first_weekday();
  int16_t weekday = first;
  for (int16_t day = 1; day <= 365; ++day) {
    std::array<std::array<float, 24>, 5> a{};
    const main_hourly::VentilationDayArrays out{a[0], a[1], a[2], a[3], a[4]};
    for (const auto& r : records) {
      if (r.u8("ProfileKind") == 1) {
        main_hourly::AddDayValuesMultiByCalendar(r, day, first, weekday, out);
      } else {
        main_hourly::AddDayValuesMultiByStandardCalendar(r, day, out);
      }
    }
    for (int h = 0; h < 24; ++h) series[24 * (day - 1) + h] = a[4][h];
    weekday = weekday == 7 ? 1 : static_cast<int16_t>(weekday + 1);
  }
  return series;
}

}  // namespace

bool HourlyColumnHasEmptyCell(const main_hourly::HourlyZoneTask& task, const std::filesystem::path& path, int column) {
  task.set_busy(true);
  platform::csv::CsvTable table;
  bool empty = false;
  if (main_hourly::LoadHourlyTable(table, path)) {
    for (int row = 0; row < kHours; ++row) {
      if (platform::text::trim_blanks(table.cell(row, column)).empty()) empty = true;
    }
  }
  task.set_busy(false);
  return empty;
}

void RebuildZoneColumns(const main_hourly::HourlyZoneTask& task, const ZoneRecord& zone_record, int zone) {
  main_hourly::WriteSubZoneScheduleColumns(task, zone);
  main_hourly::WriteSupplyAirTemperatureColumn(task, zone_record, zone);
  main_hourly::WriteExtraGainsColumn(task, zone_record, zone);
  main_hourly::WriteHotWaterExtraEnergyColumn(task, zone_record, zone);
  main_hourly::WriteSystemShareColumns(task, zone_record, zone);
}

void RebuildUnderpressureColumn(const main_hourly::HourlyZoneTask& task, int zone) {
  if (!taskstore::CheckDxxFormat(task.host, task.base, static_cast<int16_t>(zone), 0)) {
    task.host.msgBox(common::str(17570), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, common::str(28));
    return;
  }
  const std::filesystem::path sub_zone_path = task.sub_zone_file(zone);
  if (!common::FileExists(sub_zone_path)) return;
  const auto records = main_hourly::ReadSubZoneRecords(task.host, sub_zone_path);
  if (!records) {
    main_hourly::ShowInputFileError(task.host);
    return;
  }
  if (records->empty()) return;

  platform::csv::CsvTable table;
  const std::filesystem::path path = task.hourly_file(zone);
  if (!main_hourly::LoadHourlyTable(table, path)) {
    main_hourly::ShowHourlyFileError(task.host);
    return;
  }
  task.set_busy(true);
  const std::vector<float> series = UnderpressureSeries(task, *records);
  if (table.set_column_name(common::kUnderpressureInflow, kUnderpressureHeader)) {
    for (int row = 0; row < kHours; ++row) {
      (void)table.set_cell(row, common::kUnderpressureInflow, task.cell_text(series[row]));
    }
  }
  if (!main_hourly::SaveHourlyTable(table, path)) main_hourly::ShowHourlyFileError(task.host);
  task.set_busy(false);
}

void CheckZoneHourlyFiles(const main_hourly::HourlyZoneTask& task) {
  const std::filesystem::path zone_path = task.task_file("DT2");
  if (!common::FileExists(zone_path) || !taskstore::CheckDT2Format(task.host, zone_path.string())) return;
  auto zones = common::OpenRandomFile(task.host, zone_path, ZoneRecord::kLength);
  if (!zones || zones->count() < 1) return;
  const int count = static_cast<int>(zones->count());
  const auto zone_record = [&zones](int zone) { return zones->read_record<ZoneRecordLayout>(zone); };

  for (int zone = 1; zone <= count; ++zone) {
    const std::filesystem::path path = task.hourly_file(zone);
    if (common::FileExists(path)) continue;
    if (main_hourly::SetHourlyZoneHeader(path)) {
      // Not saved (no message here). A half-written file would pass for a short one at every later
      // launch and keep the hours it lost, so it goes.
      common::DeleteFileIfExists(path);
      continue;
    }
    if (auto record = zone_record(zone)) RebuildZoneColumns(task, *record, zone);
  }
  for (int zone = 1; zone <= count; ++zone) {
    const std::filesystem::path path = task.hourly_file(zone);
    if (!common::FileExists(path)) {
      // Its creation failed above: the writers could not load it either, so the user hears of it once.
      main_hourly::ShowHourlyFileError(task.host);
      continue;
    }
    if (common::FileSize(path) >= kShortHourlyFileBytes) continue;
    if (auto record = zone_record(zone)) RebuildZoneColumns(task, *record, zone);
  }
  for (int zone = 1; zone <= count; ++zone) {
    if (HourlyColumnHasEmptyCell(task, task.hourly_file(zone), common::kUnderpressureInflow)) {
      RebuildUnderpressureColumn(task, zone);
    }
  }
}

}  // namespace taskwindow
