// collector_sharing.h: zones with solar collectors offer the collector heat they do not use and the
// heat in their store to a building pool within one hour; zones without collectors that take part draw
// from it for their hot water, heating and cooling, and what they drew is booked back on the
// contributing zones numbered below them.
#pragma once

#include "calc/model/run_context.h"

namespace calc {

// One included zone of the evaluated building, after its hot-water, heating and cooling steps; the heat
// offered and not yet taken is CollectorPoolSurplusHeat and CollectorPoolStoredHeat of the hour's pools [Wh],
// the pool the hot water of the following zones draws from.
void ShareCollectorSurplus(RunContext& rc, BuildingHourPools& pools, int zone);

}  // namespace calc
