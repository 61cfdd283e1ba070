// element_curtain_walls.h: the curtain walls of a zone (page "FB29", base + "C" + zone) as elements of
// the zone's hourly model: the opaque part (five-node model of fixed capacity) and the glazed part
// (glazing and shading as a window).
#pragma once

#include "calc/model/run_context.h"

namespace calc {

// Per used C record whose curtain-wall type (DT8) exists: an opaque element in NK when the opaque area
// and the evaluated opaque U are above 0, and a transparent element in PK when the glazed area and the
// evaluated glazed U are above 0. `variant`: 1 evaluated, 2 and 3 reference.
void BuildCurtainWallElements(RunContext& rc, int zone, int variant);

}  // namespace calc
