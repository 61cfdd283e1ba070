// daily_loop_routines_inputs.h: the plain inputs of the per-use routines filled for one zone-hour from the
// hourly zone file (shares, volumes, ventilation, results of the need pass), the prepared zone record
// (systems, source slots, tanks, air heating and cooling, solar circuit) and the run's settings.
#pragma once

#include "calc/energy/collector_systems.h"
#include "calc/energy/cooling_delivered.h"
#include "calc/energy/daily_loop_cells.h"
#include "calc/energy/heating_delivered.h"
#include "calc/energy/humidity_treatment.h"
#include "common/records/zone_record.h"

namespace calc {

// The record's systems, source slots and tanks of heating and cooling, the same for every hour of a pass.
[[nodiscard]] ZoneSupplies ReadZoneSupplies(const common::records::ZoneRecord& record);

// Heating's and cooling's inputs of a zone-hour. They come in two parts: what the zone's record fixes
// for the whole pass (systems, source slots, tanks, air heating or cooling of system 1), and what the
// hour gives (the hour, the need nearby, the shares, the forced supply flow, the run's flags). A pass
// that holds the first part per zone fills only the second part each hour, instead of copying the
// slots' and tanks' names for every zone-hour; the inputs are the same either way.
[[nodiscard]] HeatingHourInputs HeatingInputsOf(const DeliveredEnergyRun& run, const DeliveredZoneHour& at,
                                                const common::records::ZoneRecord& record, float te);
[[nodiscard]] HeatingHourInputs HeatingInputsOfRecord(const DeliveredEnergyRun& run, int zone,
                                                      const common::records::ZoneRecord& record);
void FillHeatingHour(HeatingHourInputs& in, const DeliveredEnergyRun& run, const DeliveredZoneHour& at, float te);
[[nodiscard]] CoolingHourInputs CoolingInputsOf(const DeliveredEnergyRun& run, const DeliveredZoneHour& at,
                                                const common::records::ZoneRecord& record, float te);
[[nodiscard]] CoolingHourInputs CoolingInputsOfRecord(const DeliveredEnergyRun& run, int zone,
                                                      const common::records::ZoneRecord& record);
void FillCoolingHour(CoolingHourInputs& in, const DeliveredEnergyRun& run, const DeliveredZoneHour& at, float te);
// The distribution efficiencies of humidification and dehumidification the zone record gives [%].
struct HumidityDistribution {
  float humidification = 0;
  float dehumidification = 0;
};
[[nodiscard]] HumidityDistribution HumidityDistributionOf(const common::records::ZoneRecord& record);
// `x` is the outdoor humidity ratio of the hour [kg/kg].
[[nodiscard]] HumidityHourInputs HumidityInputsOf(const DeliveredEnergyRun& run, const DeliveredZoneHour& at,
                                                  const HumidityDistribution& distribution, float x);

// What the zone's collectors may cover of the hour's hot water, and their circuit.
[[nodiscard]] HotWaterHour CollectorHotWaterOf(const DeliveredEnergyRun& run, const DeliveredZoneHour& at,
                                               const common::records::ZoneRecord& record);
[[nodiscard]] CollectorZoneSystem CollectorSystemOf(const common::records::ZoneRecord& record);

}  // namespace calc
