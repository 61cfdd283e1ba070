// element_opaque.h: the opaque envelope constructions of a zone (page "FB3", base + "S" + zone) as
// elements of the zone's hourly model, and the hourly temperature behind every opaque element of the
// zone, whichever builder made it.
#pragma once

#include "calc/model/run_context.h"

namespace calc {

// Appends one OpaqueConstruction to NK of `zone` per used S record with an area above 0 whose
// composition (DT6) exists. `variant`: 1 evaluated, 2 reference, 3 reference for NZEB 2022 (U from the
// record's reference values and always the five-node model).
void BuildOpaqueElements(RunContext& rc, int zone, int variant);

// Sets Te [degC] of every opaque element of `zone` for the hour: the other zone's previous internal
// temperature (Typ 0), the virtual-layer temperature of `month` 1..12 (Typ 1), Ti - b (Ti - theta_e)
// (Typ 2, 3 and 6 with a given b), the unheated space's stored temperature or theta_e (Typ 6 solved
// hour by hour); Typ 4 keeps its fixed temperature. `external_temperature` theta_e [degC].
void AdjacentZoneTemperatures(RunContext& rc, int zone, int month, float external_temperature);

}  // namespace calc
