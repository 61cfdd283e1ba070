// zone_columns_rebuild.cpp: the column writers of a zone's input block, one after the other, into the
// zone's hourly file loaded once and saved once.
#include "main/hourly/zone_columns_rebuild.h"

#include "main/hourly/additional_gains.h"
#include "main/hourly/hourly_zone_header.h"
#include "main/hourly/subzone_schedules.h"
#include "main/hourly/supply_air.h"
#include "main/hourly/system_shares.h"

namespace main_hourly {

bool FillZoneRecordColumns(const HourlyZoneTask& task, const common::records::ZoneRecord& zone_record,
                           platform::csv::CsvTable& table) {
  (void)FillSupplyAirTemperatureColumn(task, zone_record, table);  // no usable climate file: column 11 stays
  FillExtraGainsColumn(task, zone_record, table);
  FillHotWaterExtraEnergyColumn(task, zone_record, table);
  return FillSystemShareColumns(task, zone_record, table);
}

namespace {

// Loads the file (created with its header where the task asks for it), lets `fill` write and saves it
// once through a temporary file. A file that does not load, a writer that fails or a save that fails:
// text 19666 by the task's failure policy, and the file on disk stays as it was.
template <class Fill>
bool RebuildOnce(const HourlyZoneTask& task, int zone, Fill fill) {
  platform::csv::CsvTable table;
  if (!LoadZoneHourlyTable(task, zone, table)) {
    task.report_hourly_file_error();
    return false;
  }
  task.set_busy(true);
  const bool saved = fill(table) && SaveHourlyTable(table, task.hourly_file(zone));
  task.set_busy(false);
  if (!saved) task.report_hourly_file_error();
  return saved;
}

}  // namespace

void RebuildZoneColumns(const HourlyZoneTask& task, const common::records::ZoneRecord& zone_record, int zone,
                        const SubZoneColumnsWatch* watch) {
  auto records = SubZonesToBuild(task, zone);
  const auto totals = records ? QualifyingTotals(task, *records) : std::nullopt;
  RebuildOnce(task, zone, [&](platform::csv::CsvTable& table) {
    // A file cut short (a crash, a full disk) lost the hour numbers of the rows it lost, or has one cut
    // in its last line; the module refuses a row without its hour, so the rebuild writes them all again.
    if (!WriteHourNumbers(table)) return false;
    SubZoneColumnsOutcome outcome;
    if (totals && !WriteSubZoneColumns(task, *records, *totals, table, outcome, watch)) return false;
    return FillZoneRecordColumns(task, zone_record, table);
  });
}

bool RebuildZoneRecordColumns(const HourlyZoneTask& task, const common::records::ZoneRecord& zone_record, int zone) {
  return RebuildOnce(task, zone, [&](platform::csv::CsvTable& table) { return FillZoneRecordColumns(task, zone_record, table); });
}

}  // namespace main_hourly
