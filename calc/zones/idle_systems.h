// idle_systems.h: the systems a task includes that contribute nothing because a value they need is
// missing: photovoltaics or solar collectors without a production, a battery or tank for the PV
// surplus that holds nothing (or a tank heated with an efficiency of 0), a hot-water tank whose loss
// is assigned to a source without a share in the zone's hot-water systems, lighting in a zone whose usage
// profile never asks for light, an unheated space or sunspace with no construction towards a zone,
// heating or cooling with a source in a zone whose profile never asks for heat or cold in the whole
// year, a heat, hot-water or cold source that delivered nothing to a zone with a need for it, a
// cogeneration unit whose electricity no purpose takes and none of which goes to the network, a
// humidification or dehumidification whose devices used nothing all year, a sub-zone ventilated by fans
// that move no air in any month, an edge insulation of a slab on ground without what makes it act (no
// width or depth, no thickness, the ground's own conductivity, an entered correction of 0); likewise a
// zone interface
// that couples nothing (a zone of it left out of the calculation or missing from the task) and a
// coefficient through the ground between two zones, which the hourly need does not use. Each is a
// notice naming the zone and the system; the run shows the notices at its end and the protocol lists
// them, so that none passes as a silent zero. An auxiliary source of main-and-auxiliary sharing that was
// never needed is no such system: it stays silent. Nor is any source of a run limited to the energy
// needs: there, the notices name what the zones lack instead.
#pragma once

#include <string>

#include "calc/model/run_context.h"
#include "common/records/zone_record.h"

namespace calc {

// At the loading of zone j (evaluated building): its PV system or solar collectors, included in the
// record but loaded without a production, a storage of its PV surplus that holds nothing, and a
// hot-water tank whose loss falls to a source the zone's hot-water systems do not use.
void NoteIdleProducers(RunContext& rc, int zone, const common::records::ZoneRecord& record);

// After the evaluated building's delivered energy: unheated spaces that pass nothing to their zone, a
// zone interface with a zone left out of the calculation or missing from the task, lighting without an
// occupied hour that asks for light, heating or cooling without a need all year, sources without output,
// electricity of cogeneration used for nothing,
// humidity treatments that used nothing, and edge insulations of slabs on ground that give nothing. A
// run limited to the energy needs (a zone lacks a source or device it asks for) names instead each
// source or device missing and says what the limited run computes.
void NoteIdleConsumers(RunContext& rc);

}  // namespace calc
