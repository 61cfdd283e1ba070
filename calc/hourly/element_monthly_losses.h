// element_monthly_losses.h: the transmission heat loss of every construction of a heated zone over the
// months with a heating need, added to a result field of the construction's own record in the task's
// element files (S, O, C, P and Z files of the zone), where the construction lists and the results
// read it. Runs once per heated zone at the end of the energy-need pass of the evaluated building;
// the variant preparation clears the fields before.
//
// Loss of month m [kWh]: d(m) (theta_int(m) - theta_ref) H 24 / 1000 with d(m) the days of the month
// (February 28), theta_int the zone's heating set point of the month and H the construction's heat
// transfer coefficient [W/K]; theta_ref is the month's mean external temperature, the annual mean for
// ground contact, or the fixed temperature of a space given by one.
#pragma once

#include "calc/model/run_context.h"

namespace calc {

// Adds the losses of the zone's hourly-model elements (zone.NK, zone.PK, by their page code FBx and
// record number cForm) for `variant` 1; any other variant adds nothing. Every record is rewritten in
// place and only its loss field changes. A file that cannot be read or written, or an element whose
// record is missing, stops the run with the input-data message.
void WriteElementHeatLosses(RunContext& rc, int variant, int zone);

// The loss of one month [kWh].
[[nodiscard]] double MonthHeatLoss(int month, float theta_int, float theta_ref, float h);

}  // namespace calc
