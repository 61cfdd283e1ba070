// daily_loop_routines.h: the per-use routines of the delivered-energy loop behind DeliveredEnergyRoutines:
// each call fills its routine's inputs from the zone-hour (the hourly files, the prepared zone record,
// the zone and the run context), runs it, writes its result columns and returns what the loop sums.
// Heating and cooling draw on the equipment file's hourly outputs, the building's pools of the hour
// carry collector heat, produced electricity and cogeneration fuel between the calls.
//
// Air transport, CHP production and CHP compensation keep the defaults of DeliveredEnergyRoutines here.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "calc/energy/air_transport.h"
#include "calc/energy/cooling_delivered.h"
#include "calc/energy/daily_loop.h"
#include "calc/energy/daily_loop_routines_inputs.h"
#include "calc/energy/export_electricity.h"
#include "calc/energy/zone_carriers.h"

namespace calc {

class PerUseRoutines : public DeliveredEnergyRoutines {
 public:
  // `names` gives the carriers' protocol names (by code, and the reference headings); the unheated
  // spaces (DailyLoopSettings::unheated_space_count) count in the hour's export limit.
  PerUseRoutines(CarrierNames names, int unheated_space_count)
      : names_(names), name_table_(names), unheated_space_count_(unheated_space_count) {}

  void BeginPass(DeliveredEnergyRun& run, const std::vector<int>& zones, const std::vector<ZoneRecord>& records) override;
  CollectorCall Collectors(DeliveredEnergyRun& run, const DeliveredZoneHour& at, const ZoneRecord& record) override;
  float Photovoltaics(DeliveredEnergyRun& run, const DeliveredZoneHour& at, const ZoneRecord& record) override;
  float Heating(DeliveredEnergyRun& run, const DeliveredZoneHour& at, const ZoneRecord& record, float te) override;
  float Cooling(DeliveredEnergyRun& run, const DeliveredZoneHour& at, const ZoneRecord& record, float te) override;
  void ShareCollectorSurplus(DeliveredEnergyRun& run, int zone) override;
  HumidityCall Humidity(DeliveredEnergyRun& run, const DeliveredZoneHour& at, const ZoneRecord& record,
                        float x) override;
  AirTransportCall AirTransport(DeliveredEnergyRun& run, const DeliveredZoneHour& at, const ZoneRecord& record,
                                float useful, float auxiliary) override;
  ChpCall ChpProduction(DeliveredEnergyRun& run, const DeliveredZoneHour& at, const ZoneRecord& record) override;
  float ChpCompensation(DeliveredEnergyRun& run, const DeliveredZoneHour& at, const ZoneRecord& record,
                        float& fuel_share) override;
  void ProducedEnergyUse(DeliveredEnergyRun& run, const DeliveredZoneHour& at, const ZoneRecord& record,
                         float hot) override;
  float SharedElectricityAndGenerators(DeliveredEnergyRun& run, const DeliveredZoneHour& at) override;
  void Export(DeliveredEnergyRun& run, const DeliveredZoneHour& at) override;
  EmissionsCall PrimaryEnergy(DeliveredEnergyRun& run, const DeliveredZoneHour& at) override;

 private:
  CarrierNames names_;
  CarrierNameTable name_table_;
  int unheated_space_count_ = 0;
  // Heating's and cooling's inputs of each zone of the pass with their record's part filled (BeginPass);
  // each hour fills in the rest. A zone not held here has its inputs read whole every hour.
  // By zone index (zone - 1).
  std::vector<std::optional<HeatingHourInputs>> heating_;
  std::vector<std::optional<CoolingHourInputs>> cooling_;
  std::vector<std::optional<AirTransportRecord>> air_records_;  // the same for what air transport asks of the record
  std::vector<std::optional<HumidityDistribution>> humidity_records_;  // and for what humidity treatment asks
  std::vector<ZoneCarrierEntries> carrier_entries_;
  std::vector<std::optional<ZoneOwnElectricityLists>> own_lists_;  // each zone record's purpose lists  // the carrier entries each zone's booking found in the pass
  std::vector<int> zones_;  // the pass's included zones (BeginPass)
  // The export's lists of the hour, kept so that every hour refills them instead of making them anew.
  std::vector<float> export_delivered_;
  std::vector<ZoneExportHour> export_pv_, export_chp_;
  std::vector<UnheatedSpaceDelivered> export_unheated_;
};

[[nodiscard]] std::unique_ptr<DeliveredEnergyRoutines> MakeDeliveredEnergyRoutines(const CarrierNames& names,
                                                                                   int unheated_space_count);

}  // namespace calc
