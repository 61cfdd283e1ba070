#include "main/import/imported_hourly_files.h"

#include "common/file_paths.h"
#include "common/records/record_file.h"
#include "common/string_table.h"
#include "main/hourly/hourly_zone_header.h"
#include "main/hourly/subzone_schedules.h"
#include "main/hourly/zone_columns_rebuild.h"
#include "main/hourly/zone_hourly_values.h"
#include "main/import/zone_summary.h"
#include "main/taskstore/record_length_checks.h"

namespace import_previous {
namespace {

constexpr int kDataCannotBeOpened = 17570;  // "Data nelze otevřít."
constexpr int kInputFileCannotBeOpened = 3065;

// The hourglass while the sub-zones are read and the columns written; the normal pointer on every way out.
class BusyPointer {
 public:
  explicit BusyPointer(const ImportRun& run) : run_(run) { run_.set_busy(true); }
  ~BusyPointer() { release(); }
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;
  void release() {
    if (on_) run_.set_busy(false);
    on_ = false;
  }

 private:
  const ImportRun& run_;
  bool on_ = true;
};

}  // namespace

bool WriteImportedZoneHourlyFiles(ImportRun& run, const common::records::TaskRecord& task, int zone) {
  using namespace common::records;
  if (!common::FileExists(run.new_file("DT2"))) return true;  // no zones to complete
  auto zones = read_records<ZoneRecordLayout>(run.new_file("DT2"));
  if (!zones || static_cast<int>(zones->size()) < zone) return ReportConversionFailure(run.host, kDataCannotBeOpened);
  // A sub-zone file of a wrong length has been warned of by the check; the data then cannot be opened.
  if (!taskstore::CheckDxxFormat(run.host, run.new_base, static_cast<int16_t>(zone), 0)) {
    run.host.msgBox(common::str(kDataCannotBeOpened), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, common::str(28));
    return false;
  }
  // A zone without a sub-zone file has nothing to derive: its record stays as it is.
  const std::filesystem::path sub_zone_file = run.new_file("D" + ZoneNumber(zone));
  if (std::error_code ec; !std::filesystem::exists(sub_zone_file, ec) && !ec) return true;
  auto sub_zones = read_records<SubZoneRecordLayout>(sub_zone_file);
  if (!sub_zones) return ReportConversionFailure(run.host, kInputFileCannotBeOpened);
  ZoneRecord& record = (*zones)[static_cast<std::size_t>(zone - 1)];
  BusyPointer pointer(run);
  if (ComputeZoneSummary(record, *sub_zones)) {
    main_hourly::HourlyZoneTask hourly{run.host, run.new_base, task, run.decimal_separator};
    hourly.standard_climate_only = true;
    // An hourly file already there keeps the columns this import does not write.
    if (!common::FileExists(hourly.hourly_file(zone)) && main_hourly::SetHourlyZoneHeader(hourly.hourly_file(zone))) {
      main_hourly::ShowHourlyFileError(run.host);
      return false;
    }
    // The record's summaries come from the schedule columns; the writers after them read the record.
    // Each writer has told the user of its own failure.
    const main_hourly::SubZoneColumnsOutcome columns = main_hourly::WriteSubZoneScheduleColumns(hourly, zone);
    if (!columns.written) return false;
    platform::csv::CsvTable table;
    if (!main_hourly::LoadHourlyTable(table, hourly.hourly_file(zone))) {
      hourly.report_hourly_file_error();
      return false;
    }
    main_hourly::StoreZoneHourlyValues(record, *sub_zones, table, &columns.unraised);
    pointer.release();
    if (!main_hourly::RebuildZoneRecordColumns(hourly, record, zone)) return false;
  }
  if (!write_records<ZoneRecordLayout>(run.new_file("DT2"), *zones)) return ReportConversionFailure(run.host, kCannotOpenDataFile);
  return true;
}

}  // namespace import_previous
