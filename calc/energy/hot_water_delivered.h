// hot_water_delivered.h: HotWaterDeliveredEnergy, the energy use for hot-water preparation of one
// zone-hour: collector split, reset of the hour, need and share checks, heat regained from waste water,
// the sources with their tanks, distribution and output limits, then the collector heat, PV storage,
// waste heat and fuel, and the result column 27.
#pragma once

#include "calc/energy/daily_loop_cells.h"
#include "common/records/zone_record.h"

namespace calc {

inline constexpr int kHotWaterColumn = 27;
inline constexpr const char* kHotWaterCaption = "Energy use for hot water preparation [Wh]";

// Returns E [Wh]: collector heat used for hot water, PV electricity from storage, ambient heat of heat
// pumps and the fuel of all sources; 0 in an hour without hot water. `collector_heat` is the heat the
// collectors offer in the hour (S), `te` the outdoor temperature [°C].
[[nodiscard]] float HotWaterDeliveredEnergy(DeliveredEnergyRun& run, const DeliveredZoneHour& at,
                                            const common::records::ZoneRecord& record, float collector_heat, float te);

}  // namespace calc
