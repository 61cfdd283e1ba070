// variant_take_over.h: a run takes over a building variant that another run over a copy of its task
// calculated ahead of the earlier variants (CalculateVariantHours with EarlierVariants::NotCalculated).
// The two variants of a run need nothing of each other's hourly results, so what the variant made is
// all the other run holds beyond the preparation both runs did alike: its result block of every hourly
// table and the run state the variant's hours leave behind. The run then finishes the variant
// (FinishVariant) as if it had calculated it itself.
#pragma once

#include "calc/model/run_context.h"

namespace calc {

// Variant 2 (the reference building) only: `from` ran its preparation and the variant's hours; `into`
// ran its preparation and the variants before. `from` is left with what `into` held. The result blocks
// (TakeOverVariantRows, once) may be taken before the run state (TakeOverVariantState): the run's own
// variants read nothing of them, and the state is the run's until its evaluated building is written.
void TakeOverVariantRows(RunContext& into, RunContext& from, int variant);
void TakeOverVariantState(RunContext& into, RunContext& from, int variant);

}  // namespace calc
