// energy_need_gains.h: the monthly sums of the internal gains of a zone-hour by their parts, as the
// energy-need pass keeps them (people, appliances, the building services, the gains of the heating and
// cooling balances). The gains themselves come with the zone-hour's solve (ZoneHourSolution::gains).
#pragma once

#include "calc/model/run_context.h"
#include "calc/zones/hourly_zone_gains.h"

namespace calc {

// The four gains of the building services: fans, both tanks and the hot-water distribution [W].
[[nodiscard]] float ServiceGains(const ZoneHourGains& g);

// Adds an hour's power [W] as energy [kWh] to month `month` and to the year (element 0). Inline: the pass
// adds a dozen sums of every zone-hour.
inline void AddHourToMonth(Monthly13& sum, int month, double watts, const FloatRounding& rounding) {
  const double energy = watts / 1000.0;
  rounding.Add(sum[static_cast<std::size_t>(month)], energy);
  rounding.Add(sum[0], energy);
}

// Adds the hour's gains [W] to month `month` and the year of the zone's gains sums [kWh].
void AddGainsToMonth(Zone& zone, const ZoneHourGains& g, int month, const FloatRounding& rounding);

}  // namespace calc
