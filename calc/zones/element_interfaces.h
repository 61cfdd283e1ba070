// element_interfaces.h: the constructions between two conditioned zones (task file DT3) as elements of
// both zones' hourly models (Typ 0: the temperature behind them is the other zone's).
#pragma once

#include "calc/model/run_context.h"

namespace calc {

// Appends to NK and PK of `zone` the elements of every DT3 record between two included zones of which
// one is `zone`: per used slot an opaque construction, a window or door ("¨" type) or a curtain wall
// ("°" type) split into its parts. `variant` 1 takes the slot's U and the compositions' layers, 2 and 3
// the slot's reference U and the five-node model. A record naming a zone outside 1..99 is skipped.
void BuildInterfaceElements(RunContext& rc, int zone, int variant);

}  // namespace calc
