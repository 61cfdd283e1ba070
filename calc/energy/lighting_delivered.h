// lighting_delivered.h: electricity for lighting and appliances of one zone-hour. The lighting energy of
// the hour comes from the energy-need pass (result column 26); emergency lighting is spread evenly over
// the 8760 hours of the year, and appliances count as delivered electricity unless the zone takes them
// as internal gains only. The total replaces column 26 and is added to the zone's monthly sums.
#pragma once

#include "calc/energy/daily_loop_cells.h"
#include "common/records/zone_record.h"

namespace calc {

inline constexpr int kLightingColumn = 26;
inline constexpr const char* kLightingCaption = "Energy use for lighting (+ appliances) [Wh]";

struct LightingHour {
  float total = 0;       // lighting + emergency lighting + appliances [Wh]
  float appliances = 0;  // the appliance part [Wh]
};

// Appliance electricity [Wh] of floor area [m²] with gains g [W/m²]: the gains are 79 % of the power.
[[nodiscard]] float ApplianceElectricity(float floor_area, float gains);
// Emergency lighting of one hour [Wh] from its annual energy [kWh/(m²·a)] on the floor area [m²].
[[nodiscard]] float EmergencyLightingHour(float annual_per_m2, float floor_area);

// LightingDeliveredEnergy: sets Zone.akt_QfuelL, adds to QfuelL and QfuelAppl, writes column 26. It is
// LightingOfHour, which only reads (the zone's table and record), then BookLightingHour.
[[nodiscard]] LightingHour LightingDeliveredEnergy(DeliveredEnergyRun& run, const DeliveredZoneHour& at,
                                                  const common::records::ZoneRecord& record);
[[nodiscard]] LightingHour LightingOfHour(const DeliveredEnergyRun& run, const DeliveredZoneHour& at,
                                          const common::records::ZoneRecord& record, float floor_area);
LightingHour BookLightingHour(DeliveredEnergyRun& run, const DeliveredZoneHour& at, const LightingHour& hour);

}  // namespace calc
