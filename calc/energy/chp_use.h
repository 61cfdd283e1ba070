// chp_use.h: the CHP electricity that zones sharing their production left over in an hour serves the
// included zones without CHP production in that hour, with primary-energy and CO2 factors weighted by
// the CHP fuel burned so far in the run; what is left goes to the export of the first zone in mode 4.
#pragma once

#include "calc/energy/own_electricity_use.h"
#include "calc/model/run_context.h"

namespace calc {

// Factors of shared CHP electricity: fuel-weighted over the run when the hour burned fuel with positive
// factors, else 1.0 and 0.2.
struct ChpElectricityFactors {
  float fNPE = 1.0f;
  float fCO2 = 0.2f;
};
[[nodiscard]] ChpElectricityFactors SharedChpFactors(const BuildingHourPools& pools);

// One hour of the evaluated building, after the sharing of PV electricity.
void ZoneHourCHPElectricityUse(RunContext& rc, BuildingHourPools& pools);

}  // namespace calc
