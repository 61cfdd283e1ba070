#include "main/import/imported_hourly_files.h"

#include "common/records/record_file.h"
#include "main/hourly/hourly_zone_header.h"
#include "main/hourly/subzone_schedules.h"
#include "main/hourly/zone_columns_rebuild.h"
#include "main/hourly/zone_hourly_values.h"
#include "main/import/zone_summary.h"

namespace import_previous {

void WriteImportedZoneHourlyFiles(ImportRun& run, const common::records::TaskRecord& task, int zone) {
  using namespace common::records;
  auto zones = read_records<ZoneRecordLayout>(run.new_file("DT2"));
  if (!zones || static_cast<int>(zones->size()) < zone) return;
  auto sub_zones = read_records<SubZoneRecordLayout>(run.new_file("D" + ZoneNumber(zone)));
  if (!sub_zones) return;
  ZoneRecord& record = (*zones)[static_cast<std::size_t>(zone - 1)];
  if (ComputeZoneSummary(record, *sub_zones)) {
    const main_hourly::HourlyZoneTask hourly{run.host, run.new_base, task, run.decimal_separator};
    if (main_hourly::SetHourlyZoneHeader(hourly.hourly_file(zone))) {
      main_hourly::ShowHourlyFileError(run.host);
    } else {
      // The record's summaries come from the schedule columns; the writers after them read the record.
      (void)main_hourly::WriteSubZoneScheduleColumns(hourly, zone);
      platform::csv::CsvTable table;
      if (main_hourly::LoadHourlyTable(table, hourly.hourly_file(zone))) main_hourly::StoreZoneHourlyValues(record, *sub_zones, table);
      main_hourly::RebuildZoneRecordColumns(hourly, record, zone);
    }
  }
  if (!write_records<ZoneRecordLayout>(run.new_file("DT2"), *zones)) ReportConversionFailure(run.host, kCannotOpenDataFile);
}

}  // namespace import_previous
