// pv_use.cpp: sharing the PV surplus and the batteries of sharing zones with zones without panels.
#include "calc/energy/pv_use.h"

#include "calc/energy/own_electricity_use_cover.h"
#include "calc/energy/zone_carriers.h"
#include "calc/model/energy_carriers.h"

namespace calc {
namespace {

// Hands the building's pooled PV surplus and shared battery energy to the included zones without
// panels, in ascending zone number. Both pools are passed on by reference, so each zone meets what
// earlier ones left. The surplus that remains is then booked to a zone with panels, and the
// batteries of the zones passing this test are scaled down to the energy left in the pool.
bool Shares(const Zone& z) {
  return z.Zahrnout && z.fv_PanelyZadany && (z.fv_ZpusobVyuziti == 3 || z.fv_ZpusobVyuziti == 4) &&
         (z.fv_TypAkumulace == 1 || z.fv_TypAkumulace == 3 || z.fv_TypAkumulace == 4);
}

// The surplus at entry is the same for each zone served, so a proportional share is measured from
// the full amount and not from what earlier zones left.
void ServeZone(RunContext& rc, BuildingHourPools& pools, int zone, float surplus_at_entry, float loss) {
  Zone& z = rc.Zones.At(zone);
  Zone_EnergyCarriers& c = rc.carriers.ZoneCarriers.at(static_cast<std::size_t>(zone - 1));
  const int grid = FindGridElectricityCarrier(c);
  c.aktivniFV_in = true;
  c.FV_in.Nazev = kPvUsedName;
  c.FV_in.fNPE = 0;
  c.FV_in.fCO2 = 0;
  z.akt_QfvProExport = 0;
  z.fv_OdberZeSite = 0;
  z.fv_NevyuzEnergie = 0;
  const float own = SharedPvReplaceableUse(rc, pools.shared, zone, false);
  // Proportional sharing needs a replaceable use above 0; otherwise the rule's flag is off.
  const ShareRule rule{pools.PvProportional == 1 && own > 0, surplus_at_entry, own, true, true};
  const BatteryDraw battery{true, &pools.SharedBatteryEnergy, loss, &z.fv_OdberZeSite};
  for (const std::string& slot : pools.shared.pv.purposes) {
    for (CoveredUse use : UsesOfSlot(slot)) {
      const int entry = CarrierToReplace(c, grid, use, pools.shared.pv.gridOnly);
      // A negative index means there is no carrier to replace for this use; it must be skipped
      // before the cast to an unsigned index.
      if (entry < 0) continue;
      CoverQuantity(c.Typ[static_cast<std::size_t>(entry)], c.FV_in, use, pools.BuildingPvSurplus, rule, &battery);
    }
  }
}

// What no zone took: the export of the first zone in mode 4, else unused in the first zone with panels.
void PlaceRemainder(RunContext& rc, BuildingHourPools& pools) {
  // Emptying the pool ends both loops, so a single zone gets the whole remainder, and the second
  // loop acts only if the first found no taker. Without an included zone with panels the remainder
  // stays in the pool.
  const int count = rc.options.ZoneCount;
  for (int zone = 1; zone <= count && pools.BuildingPvSurplus > 0; ++zone) {
    Zone& z = rc.Zones.At(zone);
    if (!z.Zahrnout || !z.fv_PanelyZadany) continue;
    if (rc.carriers.ZoneCarriers.at(static_cast<std::size_t>(zone - 1)).FV_Vyuziti != 4) continue;
    z.akt_QfvProExport += pools.BuildingPvSurplus;
    pools.BuildingPvSurplus = 0;
  }
  for (int zone = 1; zone <= count && pools.BuildingPvSurplus > 0; ++zone) {
    Zone& z = rc.Zones.At(zone);
    if (!z.Zahrnout || !z.fv_PanelyZadany) continue;
    z.fv_NevyuzEnergie += pools.BuildingPvSurplus;
    pools.BuildingPvSurplus = 0;
  }
}

}  // namespace

void ZoneHourPVElectricityUse(RunContext& rc, BuildingHourPools& pools, float battery_discharge_loss) {
  const float surplus_at_entry = pools.BuildingPvSurplus;
  const float battery_at_entry = pools.SharedBatteryEnergy;
  for (int zone = 1; zone <= rc.options.ZoneCount; ++zone) {
    const Zone& z = rc.Zones.At(zone);
    if (z.Zahrnout && !z.fv_PanelyZadany) ServeZone(rc, pools, zone, surplus_at_entry, battery_discharge_loss);
  }
  // A pool drawn below 0 is reset before it is booked or used as a ratio, which would otherwise
  // turn stored energies negative.
  if (pools.BuildingPvSurplus < 0) pools.BuildingPvSurplus = 0;
  if (pools.SharedBatteryEnergy < 0) pools.SharedBatteryEnergy = 0;
  PlaceRemainder(rc, pools);
  // Also keeps the division below from a zero divisor.
  if (battery_at_entry <= 0) return;
  for (int zone = 1; zone <= rc.options.ZoneCount; ++zone) {
    Zone& z = rc.Zones.At(zone);
    // With 2000 in the pool at entry and 1500 left, a battery holding 800 keeps 600.
    if (Shares(z) && z.fv_EnergieVBaterii > 0)
      z.fv_EnergieVBaterii = z.fv_EnergieVBaterii * pools.SharedBatteryEnergy / battery_at_entry;
  }
}

}  // namespace calc
