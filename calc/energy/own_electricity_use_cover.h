// own_electricity_use_cover.h: how electricity produced in the building (photovoltaics, cogeneration)
// takes over a zone's delivered energy of the current hour, one carrier quantity at a time. Shared by
// the use of a zone's own production and by the sharing of surpluses between zones: the purposes a
// slot text names, the carrier whose quantity is replaced, the share taken from a pool (in slot order
// or in proportion to the consumptions), the draw on batteries for what the pool left open, and the
// primary energy and CO2 of both sides recomputed afterwards. The auxiliary energy carries its five
// parts (heating, cooling, hot water, humidity treatment, fans) along.
//
// Units: Wh for energies (CO2 in g); loss percentages in %.
#pragma once

#include <span>
#include <string_view>

#include "calc/model/energy_carrier_records.h"

namespace calc {

// A carrier quantity that produced electricity may replace.
enum class CoveredUse { Lighting, Auxiliary, Ventilation, Heating, HotWater, Cooling, Humidity };

// The purpose a slot text names: 0 lighting, 1 auxiliary energy and ventilation, 2 heating, 3 hot water,
// 4 cooling and humidity treatment; -1 for none. The slot is trimmed and a..z folded to capitals before
// it is compared.
[[nodiscard]] int PurposeOfSlot(std::string_view slot);
// The quantities of a purpose (PurposeOfSlot), in the order they are covered; none for -1.
[[nodiscard]] std::span<const CoveredUse> UsesOfPurpose(int purpose);
// The quantities a slot text names: UsesOfPurpose(PurposeOfSlot(slot)).
[[nodiscard]] std::span<const CoveredUse> UsesOfSlot(std::string_view slot);

// The current-hour quantity `use` of a carrier entry.
[[nodiscard]] float QuantityOf(const EN_standard& entry, CoveredUse use);

// The entry whose quantity is replaced: the grid-electricity entry `grid` when it has some of it, none
// (-1) under the grid-only switch, else the entry with the largest quantity (-1 when none is positive).
[[nodiscard]] int CarrierToReplace(const Zone_EnergyCarriers& carriers, int grid, CoveredUse use, bool grid_only);

// How a share is taken from the pool.
struct ShareRule {
  bool proportional = false;  // offer = quantity × total / consumption instead of the whole pool
  float total = 0;            // proportional: the production (own) or the pool at entry (shared)
  float consumption = 0;      // proportional: the replaceable consumption, > 0
  bool partly_at_tie = false;  // a quantity equal to the offer counts as partly covered
  bool add_hot_water = false;  // hot water is added to the produced carrier instead of set
};

// A battery that may cover what the pool left open.
struct BatteryDraw {
  bool usable = false;     // false: what is left open is drawn from the grid and the battery set to 0
  float* energy = nullptr;  // stored energy [Wh], drawn down
  float loss_percent = 0;  // DC/AC conversion loss when discharging
  float* grid_draw = nullptr;  // grows by what neither pool nor battery covered
};

// Covers quantity `use` of carrier entry `entry` from `pool` and books it on the produced carrier
// (FV_in or KVET_in); with `battery` the rest of a partly covered quantity is offered to it. Both
// sides' primary energy and CO2 are recomputed with their own factors.
void CoverQuantity(EN_standard& entry, OwnElectricityUse& produced, CoveredUse use, float& pool, const ShareRule& rule,
                   const BatteryDraw* battery);

}  // namespace calc
