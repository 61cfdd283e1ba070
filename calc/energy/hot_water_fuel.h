// hot_water_fuel.h: the second half of a zone-hour of hot water once the sources have their heat: heat
// from the PV hot-water storage of the zone and of the zones that share it, waste heat of cooling of the
// zone and of the zones that offer it, the sources scaled to what is left, their fuel by source kind
// (efficiency, heat-pump COP with its outdoor curve, cogeneration split), and the accumulations.
#pragma once

#include "calc/energy/daily_loop_cells.h"

namespace calc {

// Heat [Wh] a PV hot-water storage gives towards `rest`, lowering its content.
[[nodiscard]] float TakeFromStorage(float& content, float rest);

// COP of a hot-water heat pump at the outdoor temperature: COP, or the curve when it is used.
[[nodiscard]] float HotWaterHeatPumpCop(const ZdrojTV& source, float te);

// Fuel of one source and its electricity from cogeneration [Wh].
struct SourceFuel {
  float fuel = 0;
  float electricity = 0;  // akt_Qel of a cogeneration unit
  float ambient = 0;      // ambient heat of a heat pump
};
// A divisor that is not positive (efficiency or COP missing) gives no fuel rather than an infinity.
[[nodiscard]] SourceFuel HotWaterSourceFuel(const ZdrojTV& source, int variant, float te);

// Covers `rest` [Wh] from PV storage and waste heat (evaluated building), scales the sources, forms
// their fuel and the zone's accumulations, and returns the energy use E [Wh] of everything after the
// collector heat (which the caller adds).
[[nodiscard]] float SettleHotWaterSources(DeliveredEnergyRun& run, const DeliveredZoneHour& at, float rest,
                                          float sources_heat, float te);

}  // namespace calc
