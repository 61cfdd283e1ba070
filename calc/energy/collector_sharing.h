// collector_sharing.h: zones with solar collectors offer the collector heat they do not use and the
// heat in their store to a building pool within one hour; zones without collectors that take part draw
// from it for their hot water, heating and cooling, and what they drew is booked back on the
// contributing zones numbered below them.
#pragma once

#include "calc/frame/run_context.h"

namespace calc {

// The collector heat of one hour [Wh] offered and not yet taken; cleared at the start of every hour.
struct CollectorPools {
  float CollectorPoolSurplusHeat = 0;
  float CollectorPoolStoredHeat = 0;
};

// One included zone of the evaluated building, after its hot-water, heating and cooling steps.
void ShareCollectorSurplus(RunContext& rc, CollectorPools& pools, int zone);

}  // namespace calc
