// air_flow_zone_pressure.h: the balance pressure of a zone for the monthly ventilation heat transfer
// (natural and mechanical cases, for the year or a month, mixed by the share of time and the share of
// the mechanical case), the leakage heat transfer at that pressure, and the additional air flow taken
// from the zone's sub-zones. The air of the zone's unheated spaces and of the other zones across the
// interfaces enters each balance at its own temperature.
#pragma once

#include "calc/model/run_context.h"
#include "calc/zones/air_flow_model.h"
#include "calc/zones/air_flow_unheated_space.h"

namespace calc {

// The zone as the balance sees it: air volume V [m3], facade and roof areas over which the leakage is
// split [m2], height [m], n50 [1/h], shielding class, roof tilt [deg], wind [m/s], cross ventilation.
struct ZoneLeakageInputs {
  float V = 0;
  float Afacade = 0;
  float Aroof = 0;
  float height = 0;
  float n50 = 0;
  float shielding_class = 0;
  float roof_tilt = 0;
  float wind = 0;
  bool cross_ventilation = false;
};

// Natural ventilation: n1 [1/h] during the share s [%] of the time, n2 for the rest.
struct NaturalVentilation {
  float n1 = 0;
  float s = 0;
  float n2 = 0;
};
// Mechanical case: natural n1 during s, supply and exhaust [m3/h] for the rest, a further inflow
// qExtra [m3/h] counted only when above 0.
struct MechanicalVentilation {
  float n1 = 0;
  float s = 0;
  float qSupply = 0;
  float qExhaust = 0;
  float qExtra = 0;
};

[[nodiscard]] float ZoneBalancePressureNatural(const RunContext& rc, int zone, int variant,
                                               const ZoneLeakageInputs& leakage, const NaturalVentilation& natural,
                                               const AirFlowPeriod& period = {});
[[nodiscard]] float ZoneBalancePressureMechanical(const RunContext& rc, int zone, int variant,
                                                  const ZoneLeakageInputs& leakage,
                                                  const MechanicalVentilation& mechanical,
                                                  const AirFlowPeriod& period = {});

// The mix: with s >= 100 the natural case with n1 all the time; else the mechanical pressure, weighted
// E / 100 against the natural one when the mechanical share E [%] is below 100.
struct VentilationMix {
  float n1 = 0, s = 0, qSupply = 0, qExhaust = 0, n2 = 0, E = 0, qExtra = 0;
};
[[nodiscard]] float ZoneBalancePressure(const RunContext& rc, int zone, int variant, const ZoneLeakageInputs& leakage,
                                        const VentilationMix& mix);
[[nodiscard]] float ZoneBalancePressureMonthly(const RunContext& rc, int zone, int month, bool heating_mode,
                                               int variant, const ZoneLeakageInputs& leakage,
                                               const VentilationMix& mix);

// Leakage heat transfer [W/K] of the monthly method at internal pressure p: 0.336 times the leakage
// inflow.
[[nodiscard]] float ZoneLeakageHeatTransfer(const ZoneLeakageInputs& leakage, float theta_i, float theta_e, float p);

// Additional air flow of the period (0 the year, 1..12) from the zone's sub-zones [m3/h]; 0 for a
// missing or old-format sub-zone file (the format check shows its warning). A file that cannot be
// read stops the run with the disk-error message.
[[nodiscard]] float SubzoneValue(RunContext& rc, int zone, int period);

}  // namespace calc
