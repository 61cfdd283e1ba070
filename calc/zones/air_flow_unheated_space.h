// air_flow_unheated_space.h: the air that unheated spaces exchange: the hourly ventilation of a space
// (its natural air change, the air it receives from its zones and the leakage at its balance
// pressure), the steady temperature of a space from the zones' temperatures and its reduction and
// distribution factors (the temperature of the air it passes to a zone), and the monthly heat
// transfer coefficient of the air that enters a zone from its unheated spaces.
#pragma once

#include "calc/model/run_context.h"
#include "calc/zones/unheated_space_files.h"

namespace calc {

// The period a monthly-method temperature is taken for: the year (annual means) or one month in the
// heating or the cooling mode.
struct AirFlowPeriod {
  int month = 0;  // 0 the year, 1..12 a month
  bool heating_mode = true;
};

// Sums of an hour's ventilation of a space: H [W/K] and H theta [W] of the air that enters it.
struct VentilationHeat {
  float H = 0;
  float HTheta = 0;
};

// Temperature of a zone for the air-flow balances [degC]: the year takes vyt_Ti[0] of a heated zone,
// else chlaz_Ti[0]; a month takes vyt_Ti[month] in the heating mode, else chlaz_Ti_poz.
[[nodiscard]] float ZoneAirFlowTemperature(const Zone& zone, const AirFlowPeriod& period);
// External temperature of the period: the plain mean of the twelve monthly means, or the month's mean.
[[nodiscard]] float ExternalAirFlowTemperature(const common::records::TaskRecord& task, const AirFlowPeriod& period);

// Steady temperature of the space of `space` as seen from `zone` for building variant 1..3:
// theta_u = S - b (S - theta_e) with S = sum F theta_z over the records of the space in all included
// zones and b the record's reduction factor of the variant. A zone without Z records, or a variant
// other than 1..3, gives theta_e.
[[nodiscard]] float UnheatedSpaceTemperatureAnnual(const RunContext& rc, int zone, const UnheatedSpaceRecord& space,
                                                   int variant);
[[nodiscard]] float UnheatedSpaceTemperatureMonthly(const RunContext& rc, int zone, const UnheatedSpaceRecord& space,
                                                    int month, bool heating_mode, int variant);

// Adds the hour's ventilation of the space to `heat`: its natural air change to the exterior, the air
// that flows into it from its zones (at each zone's previous-step temperature) and the leakage
// inflow at its balance pressure. `wind` is already reduced by the terrain type; `n50` is that of the
// zone that owns `space`. Space height 3 m, leakage 0.8 facades / 0.2 roof, cross ventilation on.
void UnheatedSpaceVentilation(const RunContext& rc, const UnheatedSpaceRecord& space, float theta_e, float wind,
                              float n50, VentilationHeat& heat);

// Monthly-method coefficient [W/K] of the air that enters `zone` from its unheated spaces (records in
// use of any kind whose stored flow into the space is negative): sum of q b 0.336 with b of variant
// 1..3 (another variant adds nothing).
[[nodiscard]] float UnheatedSpaceValue(const RunContext& rc, int zone, int variant);

}  // namespace calc
