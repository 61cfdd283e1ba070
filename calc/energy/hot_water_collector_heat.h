// hot_water_collector_heat.h: the collector heat of a zone-hour for hot water, heating and cooling: the
// split at the start of the hot-water routine (own collectors with their storage, or the pooled
// surpluses of the zones that share them), the settlement once the sources' heat is known (surplus to
// heating or cooling, or into the collector storage), and the storage loss.
#pragma once

#include "calc/energy/daily_loop_cells.h"

namespace calc {

// Whether heating or cooling runs in the zone-hour (a need now or within the neighbouring hours).
[[nodiscard]] bool HeatingActive(const DeliveredEnergyRun& run, const DeliveredZoneHour& at);
[[nodiscard]] bool CoolingActive(const DeliveredEnergyRun& run, const DeliveredZoneHour& at);

// Puts collector heat Y [Wh] into the zone's collector storage up to its capacity; the rest is unused.
void StoreCollectorHeat(Zone& zone, float heat);

// Sets akt_QscTV, akt_QscH and akt_QscC from the offered collector heat S [Wh]; `own_hot_water_share`
// is the zone record's share of its own collector heat given to hot water in the month [%].
void SplitCollectorHeat(DeliveredEnergyRun& run, const DeliveredZoneHour& at, float offered, float own_hot_water_share);

// Settles the collector heat against the sources' unlimited heat ΣQnl [Wh] and returns the heat still
// to cover R [Wh]; books the solar part of hot water (akt_QfuelW_solar, QfuelW_solar).
[[nodiscard]] float SettleCollectorHeat(DeliveredEnergyRun& run, const DeliveredZoneHour& at, float sources_no_limit);

}  // namespace calc
