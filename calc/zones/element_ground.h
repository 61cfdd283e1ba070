// element_ground.h: the constructions of a zone in contact with the ground (page "FB5", base + "P" +
// zone) as elements of the zone's hourly model (EN ISO 52016-1 ground model): behind the construction a
// ground layer of 0.5 m and a virtual layer whose resistance, with the monthly temperature behind it,
// reproduces the heat transfer to the ground found beforehand per EN ISO 13370 and stored in the record.
#pragma once

#include "calc/model/run_context.h"

namespace calc {

// Appends to NK of `zone`, per used P record, the floor and (for a basement) the wall element, each of
// Typ 1. A record whose floor or wall composition is missing gives no element at all. `variant`: 1
// evaluated, 2 reference, 3 reference for NZEB 2022 (U, R, R_vi and the monthly temperatures of that
// variant, always the five-node model).
void BuildGroundElements(RunContext& rc, int zone, int variant);

}  // namespace calc
