// hourly_regeneration.cpp: the check of the zones' hourly files and their regeneration.
#include "main/taskwindow/hourly_regeneration.h"

#include <fstream>
#include <string>

#include "common/file_open.h"
#include "common/file_paths.h"
#include "common/hourly_zone_columns.h"
#include "main/hourly/hourly_zone_header.h"
#include "main/hourly/subzone_schedules.h"
#include "main/hourly/zone_columns_rebuild.h"
#include "main/taskstore/record_length_checks.h"
#include "platform/text/fixed_text.h"

namespace taskwindow {

namespace {

using common::records::ZoneRecord;
using common::records::ZoneRecordLayout;
constexpr int kHours = common::kHourlyZoneInputRows;

// True when the file's first line, its column names, ends. A file cut inside it (a crash, a full disk)
// kept no hour and only part of the names, which a rebuild under its own header would keep.
bool HeaderLineEnded(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::string line;
  return std::getline(in, line) && !in.eof();
}

}  // namespace

bool HourlyColumnHasEmptyCell(const main_hourly::HourlyZoneTask& task, const std::filesystem::path& path, int column) {
  task.set_busy(true);
  platform::csv::CsvTable table;
  // One cell of the input rows of a file that also holds the results of a run (three times as many
  // lines): each read cell is found on its line instead of every line split at the load.
  table.set_cells_on_demand(true);
  bool empty = false;
  if (main_hourly::LoadHourlyTable(table, path)) {
    for (int row = 0; row < kHours && !empty; ++row) empty = platform::text::trim_blanks(table.cell(row, column)).empty();
  }
  task.set_busy(false);
  return empty;
}

bool CheckZoneHourlyFiles(const main_hourly::HourlyZoneTask& task, const std::function<void()>& after_each_zone,
                          const std::function<void(int zone, int zones)>& before_writing) {
  const std::filesystem::path zone_path = task.task_file("DT2");
  if (!common::FileExists(zone_path) || !taskstore::CheckDT2Format(task.host, zone_path.string())) return false;
  auto zones = common::OpenRandomFile(task.host, zone_path, ZoneRecord::kLength);
  if (!zones || zones->count() < 1) return false;
  bool humidity_raised = false;
  main_hourly::SubZoneColumnsWatch watch;
  watch.humidity_raised = [&humidity_raised] { humidity_raised = true; };
  const int count = static_cast<int>(zones->count());
  const auto zone_record = [&zones](int zone) { return zones->read_record<ZoneRecordLayout>(zone); };
  const auto zone_done = [&after_each_zone] {
    if (after_each_zone) after_each_zone();
  };
  const auto writing = [&before_writing, count](int zone) {
    if (before_writing) before_writing(zone, count);
  };

  for (int zone = 1; zone <= count; ++zone, zone_done()) {
    const std::filesystem::path path = task.hourly_file(zone);
    if (common::FileExists(path) && HeaderLineEnded(path)) continue;
    writing(zone);
    if (main_hourly::SetHourlyZoneHeader(path)) {
      // Not saved (no message here). A half-written file would pass for a short one at every later
      // launch and keep the hours it lost, so it goes.
      common::DeleteFileIfExists(path);
      continue;
    }
    if (auto record = zone_record(zone)) main_hourly::RebuildZoneColumns(task, *record, zone, &watch);
  }
  for (int zone = 1; zone <= count; ++zone, zone_done()) {
    const std::filesystem::path path = task.hourly_file(zone);
    if (!common::FileExists(path)) {
      // Its creation failed above: the writers could not load it either, so the user hears of it once.
      task.report_hourly_file_error();
      continue;
    }
    if (common::FileSize(path) >= kShortHourlyFileBytes) continue;
    writing(zone);
    if (auto record = zone_record(zone)) main_hourly::RebuildZoneColumns(task, *record, zone, &watch);
  }
  for (int zone = 1; zone <= count; ++zone, zone_done()) {
    if (HourlyColumnHasEmptyCell(task, task.hourly_file(zone), common::kUnderpressureInflow)) {
      writing(zone);
      main_hourly::WriteUnderpressureColumn(task, zone);
    }
  }
  return humidity_raised;
}

}  // namespace taskwindow
