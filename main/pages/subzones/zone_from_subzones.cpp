#include "main/pages/subzones/zone_from_subzones.h"

#include <filesystem>

#include "common/records/record_file.h"
#include "common/string_table.h"
#include "common/records/zone_record.h"
#include "main/hourly/hourly_zone_header.h"
#include "main/hourly/subzone_schedules.h"
#include "main/hourly/system_shares.h"
#include "main/hourly/zone_columns_rebuild.h"
#include "main/hourly/zone_hourly_values.h"
#include "main/import/zone_summary.h"
#include "main/taskstore/record_length_checks.h"

namespace pages::subzones {

namespace rec = common::records;

ZoneRebuild RecalculateZoneFromSubZones(const main_hourly::HourlyZoneTask& task, int zone,
                                        const RequirementUpdate& update_requirements,
                                        const main_hourly::SubZoneColumnsWatch* watch) {
  std::error_code ec;
  const std::filesystem::path zone_file = task.task_file("DT2");
  if (!std::filesystem::is_regular_file(zone_file, ec)) return ZoneRebuild::kNoSubZones;
  // A zone file of another layout has been warned of by its check; one that does not read, or that has
  // no record for the zone, with a beep. Either way the zone's data cannot be opened.
  const auto cannot_open = [&task](bool beep) {
    if (!task.report_failures) return ZoneRebuild::kFailed;
    if (beep) task.host.beep();
    task.host.msgBox(common::str(17570), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, common::str(28));
    return ZoneRebuild::kFailed;
  };
  if (!taskstore::CheckDT2Format(task.host, zone_file.string())) return cannot_open(false);
  auto zones = rec::read_records<rec::ZoneRecordLayout>(zone_file);
  if (!zones || zone < 1 || zone > static_cast<int>(zones->size())) return cannot_open(true);
  if (!std::filesystem::is_regular_file(task.sub_zone_file(zone), ec)) return ZoneRebuild::kNoSubZones;
  const auto sub_zones = main_hourly::ReadSubZoneRecords(task.host, task.sub_zone_file(zone));
  if (!sub_zones) {
    task.report_input_file_error();
    return ZoneRebuild::kFailed;
  }
  rec::ZoneRecord record = (*zones)[static_cast<std::size_t>(zone - 1)];
  if (!import_previous::ComputeZoneSummary(record, *sub_zones)) return ZoneRebuild::kNoSubZones;
  // The element files of the zone are read and rewritten one by one: the hourglass shows meanwhile.
  if (update_requirements) {
    task.set_busy(true);
    update_requirements(zone, record.f32("Tim"));
    task.set_busy(false);
  }
  if (!std::filesystem::is_regular_file(task.hourly_file(zone), ec) &&
      main_hourly::SetHourlyZoneHeader(task.hourly_file(zone))) {
    task.report_hourly_file_error();
    return ZoneRebuild::kFailed;
  }
  auto to_build = main_hourly::SubZonesToBuild(task, zone);  // wrong length, not openable: reported there
  if (!to_build) return ZoneRebuild::kFailed;
  const auto totals = main_hourly::QualifyingTotals(task, *to_build);
  if (!totals) return ZoneRebuild::kFailed;
  // The totals as the zone page stores them when it builds the zone's hourly data, so that both
  // rebuilds leave the zone alike (the profile's floor area per person, dwellings, daylight factor).
  main_hourly::StoreZoneTotals(record, *to_build, *totals);
  // One load and one save: the schedule columns first, the zone record's summaries from them, then the
  // writers that read the completed record. A failure leaves the hourly file and DT2 as they were.
  platform::csv::CsvTable table;
  if (!main_hourly::LoadHourlyTable(table, task.hourly_file(zone))) {
    task.report_hourly_file_error();
    return ZoneRebuild::kFailed;
  }
  main_hourly::SubZoneColumnsOutcome outcome;
  task.set_busy(true);
  bool written = main_hourly::WriteSubZoneColumns(task, *to_build, *totals, table, outcome, watch);
  if (written) {
    main_hourly::StoreZoneHourlyValues(record, *sub_zones, table, &outcome.unraised);
    main_hourly::TrimSystemShareNames(record);  // written back with the zone as the share columns read them
    written = main_hourly::FillZoneRecordColumns(task, record, table) &&
              main_hourly::SaveHourlyTable(table, task.hourly_file(zone));
  }
  task.set_busy(false);
  if (!written) {
    task.report_hourly_file_error();
    return ZoneRebuild::kFailed;
  }
  // The zone's record alone, in place: the zone page that opened the sub-zone page holds the zone file
  // open, and a file replaced under it would take that page's later stores into the replaced file.
  auto file = rec::RecordFile::open(zone_file, rec::ZoneRecordLayout::kLength, rec::RecordFile::Mode::ReadWrite);
  if (!file || !file->write_record(static_cast<std::size_t>(zone), record)) {
    task.report_input_file_error();
    return ZoneRebuild::kFailed;
  }
  return ZoneRebuild::kRebuilt;
}

}  // namespace pages::subzones
