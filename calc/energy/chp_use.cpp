// chp_use.cpp: sharing the CHP surplus with the zones without CHP production in the hour.
#include "calc/energy/chp_use.h"

#include "calc/energy/own_electricity_use_cover.h"
#include "calc/energy/zone_carriers.h"
#include "calc/model/energy_carriers.h"

namespace calc {

// Lets zones that made no CHP electricity in the hour use the building's shared surplus, then
// passes any remainder to one exporting zone. Factors are fixed once before the zone loop, while
// BuildingChpSurplus is handed on from zone to zone in ascending order.
ChpElectricityFactors SharedChpFactors(const BuildingHourPools& pools) {
  if (pools.HourChpFuel > 0 && pools.HourChpFuelNpe > 0 && pools.HourChpFuelCo2 > 0 && pools.ChpFuelTotal > 0)
    return {pools.ChpFuelNpeTotal / pools.ChpFuelTotal, pools.ChpFuelCo2Total / pools.ChpFuelTotal};
  return {};
}

void ZoneHourCHPElectricityUse(RunContext& rc, BuildingHourPools& pools) {
  const ChpElectricityFactors factors = SharedChpFactors(pools);
  // Kept apart from the running surplus so that each zone's share rule refers to the same starting
  // amount.
  const float surplus_at_entry = pools.BuildingChpSurplus;
  for (int zone = 1; zone <= rc.options.ZoneCount; ++zone) {
    const Zone& z = rc.Zones.At(zone);
    if (!z.Zahrnout || z.akt_QelCHP > 0) continue;
    Zone_EnergyCarriers& c = rc.carriers.ZoneCarriers.at(static_cast<std::size_t>(zone - 1));
    const int grid = FindGridElectricityCarrier(c);
    c.aktivniKVET_in = true;
    c.KVET_in.Nazev = kChpUsedName;
    c.KVET_in.fNPE = factors.fNPE;
    c.KVET_in.fCO2 = factors.fCO2;
    const float own = SharedChpReplaceableUse(rc, pools.shared, zone);
    const ShareRule rule{pools.ChpProportional == 1 && own > 0, surplus_at_entry, own, true, false};
    for (const std::string& slot : pools.shared.chp.purposes) {
      for (CoveredUse use : UsesOfSlot(slot)) {
        const int entry = CarrierToReplace(c, grid, use, pools.shared.chp.gridOnly);
        // A negative index means no carrier qualifies for this use, so it must not reach Typ.
        if (entry < 0) continue;
        CoverQuantity(c.Typ[static_cast<std::size_t>(entry)], c.KVET_in, use, pools.BuildingChpSurplus, rule, nullptr);
      }
    }
  }
  if (pools.BuildingChpSurplus <= 0) return;
  for (int zone = 1; zone <= rc.options.ZoneCount; ++zone) {
    Zone& z = rc.Zones.At(zone);
    if (!z.Zahrnout || z.akt_QelCHP <= 0) continue;
    if (rc.carriers.ZoneCarriers.at(static_cast<std::size_t>(zone - 1)).KVET_Vyuziti != 4) continue;
    z.akt_QelCHPproExport += pools.BuildingChpSurplus;
    // The whole remainder is booked once; if no zone qualifies, it stays in the pool.
    pools.BuildingChpSurplus = 0;
    return;
  }
}

}  // namespace calc
