// zone_columns_rebuild.cpp: the column writers of a zone's input block, one after the other.
#include "main/hourly/zone_columns_rebuild.h"

#include "main/hourly/additional_gains.h"
#include "main/hourly/subzone_schedules.h"
#include "main/hourly/supply_air.h"
#include "main/hourly/system_shares.h"

namespace main_hourly {

void RebuildZoneColumns(const HourlyZoneTask& task, const common::records::ZoneRecord& zone_record, int zone) {
  (void)WriteSubZoneScheduleColumns(task, zone);
  RebuildZoneRecordColumns(task, zone_record, zone);
}

void RebuildZoneRecordColumns(const HourlyZoneTask& task, const common::records::ZoneRecord& zone_record, int zone) {
  WriteSupplyAirTemperatureColumn(task, zone_record, zone);
  WriteExtraGainsColumn(task, zone_record, zone);
  WriteHotWaterExtraEnergyColumn(task, zone_record, zone);
  WriteSystemShareColumns(task, zone_record, zone);
}

}  // namespace main_hourly
