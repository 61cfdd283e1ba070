// pv_use.h: the PV electricity that zones sharing their production (use modes 3 and 4) left over in an
// hour, and the energy in their batteries, serve the included zones without panels, purpose by purpose
// in the order of the last producing zone's slots; what is left goes to the export of the first zone
// in mode 4, else is booked as unused, and every sharing battery gives up the same fraction.
#pragma once

#include "calc/energy/own_electricity_use.h"
#include "calc/model/run_context.h"

namespace calc {

// One hour of the evaluated building, after all zones' own use. `battery_discharge_loss` is the
// capacity-weighted mean DC/AC loss of the batteries [%].
void ZoneHourPVElectricityUse(RunContext& rc, BuildingHourPools& pools, float battery_discharge_loss);

}  // namespace calc
