// chp_production.h: the electricity of a zone's cogeneration units in one hour. The heating, hot-water
// and cooling routines have split each unit's fuel into a share for heat and a share for electricity;
// CHPElectricityProduction adds up the electricity the units yield (their whole fuel times the
// electrical efficiency) and the fuel share behind it, with the zone's CHP primary-energy and CO2 factors
// of the hour weighted by those fuel shares. CHPCompensationEnergy charges the zone the fuel share less
// the CHP electricity its own purposes used: the fuel behind electricity the zone does not use itself.
// Only the evaluated building has CHP electricity. Energies of the hour in Wh, monthly sums in kWh.
#pragma once

#include "calc/energy/daily_loop.h"

namespace calc {

inline constexpr int kChpCompensationColumn = 36;
inline constexpr int kChpProductionColumn = 37;
inline constexpr const char* kChpCompensationCaption =
    "Energy use for production of unused or exported electricity by CHP devices and for compensation of "
    "technical losses AND/OR energy use for electricity production by generators [Wh]";
inline constexpr const char* kChpProductionCaption = "Electricity production by CHP devices [Wh]";

// Fuel share F of the CHP electricity and the CHP electricity P of the zone-hour; sets akt_QelCHP, adds
// to QelCHP and the pom_ sums, sets the zone's akt_kvet_ factors when some unit ran, writes column 37.
[[nodiscard]] ChpCall CHPElectricityProduction(DeliveredEnergyRun& run, const DeliveredZoneHour& at,
                                               const ZoneRecord& record);

// `fuel_share` comes in as F of CHPElectricityProduction and leaves as the compensation energy K of
// column 36 (F less the zone's own uses of its CHP electricity; not limited, may be negative; 0 in the
// reference variants), which is also returned.
[[nodiscard]] float CHPCompensationEnergy(DeliveredEnergyRun& run, const DeliveredZoneHour& at,
                                          const ZoneRecord& record, float& fuel_share);

}  // namespace calc
