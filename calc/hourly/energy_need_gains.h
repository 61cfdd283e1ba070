// energy_need_gains.h: the internal gains of a zone-hour by their parts, as the energy-need pass sums
// them per month (people, appliances, the building services, the gains of the heating and cooling
// balances) and the hour's lighting energy, with the daylight statistics of the lighting collected.
#pragma once

#include "calc/frame/hourly_file_access.h"
#include "calc/frame/run_context.h"
#include "calc/hourly/hourly_pass_zone_hour.h"
#include "calc/zones/hourly_zone_gains.h"

namespace calc {

// ZoneHourGainsAndFans for the zone-hour with its inputs from the zone's hourly file, adding the hour
// to the daylight statistics of the lighting. The node balance takes the same gains (the statistics
// do not change them).
[[nodiscard]] ZoneHourGains ZoneHourGainParts(RunContext& rc, const HourlyFiles& files, int variant, int zone,
                                              const PassHour& at, const ZoneHourAirInputs& air);

// The four gains of the building services: fans, both tanks and the hot-water distribution [W].
[[nodiscard]] float ServiceGains(const ZoneHourGains& g);

// Adds an hour's power [W] as energy [kWh] to month `month` and to the year (element 0).
void AddHourToMonth(Monthly13& sum, int month, double watts, const FloatRounding& rounding);

// Adds the hour's gains [W] to month `month` and the year of the zone's gains sums [kWh].
void AddGainsToMonth(Zone& zone, const ZoneHourGains& g, int month, const FloatRounding& rounding);

}  // namespace calc
