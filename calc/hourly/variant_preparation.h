// variant_preparation.h: making the zones ready for the next building variant. The monthly accumulators
// the hourly passes, the delivered-energy loop and the monthly sums fill are set to zero, the computed
// fields the calculation writes back into a zone's S, O, P, Z and C files are zeroed, and the zone
// carriers, the export records and the building limits are reset. Heat transfer coefficients, element
// data and the envelope solar gains (computed once for all variants) stay as they are.
#pragma once

#include <string>

#include "calc/model/run_context.h"

namespace calc {

// Every monthly accumulator, source and device sum and single result of one zone to zero.
void ClearZoneVariantResults(Zone& zone);

// The computed fields of every record of the zone's S, O, P, Z and C files to zero; a file that holds no
// data is not opened. The constructions' annual heat losses only when the evaluated building is prepared
// (`evaluated`): only its pass adds them, and a reference variant keeps them. A file that cannot be read
// or written stops the run with the input-data message.
void ClearZoneResultFields(const std::string& task_prefix, int zone, bool evaluated);

// PrepareZonesForCalculation: the above for every included zone, then the export records and TotalLimit
// of the three building records. `variant`: 1 the evaluated building, 2 and 3 the reference buildings.
void PrepareZonesForCalculation(RunContext& rc, int variant);

}  // namespace calc
