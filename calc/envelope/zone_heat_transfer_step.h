// zone_heat_transfer_step.h: the per-zone heat transfer step of a run. In the order of the calculation
// it computes the envelope transmission, the ground, the adjoining unheated spaces, the approximate
// thermal bridges, the ventilation and the monthly solar gains of one zone, fills the zone record for
// the three building variants and writes the computed fields back into the zone's S, O, C, P and Z files.
#pragma once

#include "calc/envelope/ground_transmission.h"
#include "calc/envelope/solar_gains_monthly.h"
#include "calc/envelope/ventilation_coefficients.h"
#include "calc/model/run_context.h"

namespace calc {

// Run-wide values the driver keeps across the zones of a run.
struct HeatTransferRunState {
  float BudovaSumaA_UN_b = 0.0f;      // building requirement sum A U_N b; the driver sets 0 before zone 1
  bool SystemsWithoutSource = false;  // an included zone has a system without named sources or devices
  float VerticalEnvelopeSurface = 0.0f;  // building's vertical external envelope [m2] (reference U cap)
  float VerticalGlazingSurface = 0.0f;   // its glazed part [m2]
};

// The services of other parts of the calculation this step calls.
struct HeatTransferServices {
  VentilationAirFlow* air = nullptr;      // the air-flow model of the zone; no ventilation step without it
  UnheatedSpaceMonthSource unheated_month;  // monthly data of a solved unheated space
  WarningSink warn;                       // warning box of the ground checks
};

// ComputeHeatTransferCoefficients for zone 1..99. A zone that is not included is left untouched.
// Fatal errors leave as FatalError (GroundInputRejected after the ground messages were shown).
void ComputeHeatTransferCoefficients(RunContext& context, int zone_number, HeatTransferRunState& run,
                                     const HeatTransferServices& services);

}  // namespace calc
