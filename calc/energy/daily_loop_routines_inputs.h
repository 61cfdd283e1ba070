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

[[nodiscard]] HeatingHourInputs HeatingInputsOf(const DeliveredEnergyRun& run, const DeliveredZoneHour& at,
                                                const common::records::ZoneRecord& record, float te);
[[nodiscard]] CoolingHourInputs CoolingInputsOf(const DeliveredEnergyRun& run, const DeliveredZoneHour& at,
                                                const common::records::ZoneRecord& record, float te);
// `x` is the outdoor humidity ratio of the hour [kg/kg].
[[nodiscard]] HumidityHourInputs HumidityInputsOf(const DeliveredEnergyRun& run, const DeliveredZoneHour& at,
                                                  const common::records::ZoneRecord& record, float x);

// What the zone's collectors may cover of the hour's hot water, and their circuit.
[[nodiscard]] HotWaterHour CollectorHotWaterOf(const DeliveredEnergyRun& run, const DeliveredZoneHour& at,
                                               const common::records::ZoneRecord& record);
[[nodiscard]] CollectorZoneSystem CollectorSystemOf(const common::records::ZoneRecord& record);

}  // namespace calc
