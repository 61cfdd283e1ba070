// element_unheated.h: the constructions between a zone and its adjoining unheated spaces, sunspaces and
// neighbours (base + "Z" + zone) as elements of the zone's hourly model.
#pragma once

#include "calc/model/run_context.h"

namespace calc {

// Appends to NK and PK of `zone` the elements of every Z record in use: for a detailed record (kind 1)
// the used construction and opening slots towards the zone (Typ 6, temperature of the space solved hour
// by hour); for any other record its single construction with its b (Typ 6 with b given directly, or
// Typ 4 with the fixed temperature b - 100,000 degC when b is above 90,000). `variant` 1 takes the
// entered U, 2 and 3 the reference U values stored in the record.
void BuildUnheatedSpaceElements(RunContext& rc, int zone, int variant);

}  // namespace calc
