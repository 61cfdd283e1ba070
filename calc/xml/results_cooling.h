// results_cooling.h: the Cooling section of the results file's technical systems: the distinct cooling
// sources of the included cooled zones with their description, their energies summed over all their
// uses and their share of the building's cooling need, and for an absorption source fed by a heat
// source of its own that heat source and its energies. Every cooling source of those zones is left
// carrying "ZC" + the number of its device. Runs after the Heating section, whose identifiers the
// external heat sources take over by name.
#pragma once

#include "calc/model/run_context.h"
#include "platform/xml/xml_node.h"

namespace calc {

// Appends Cooling as the last child of `hvac`; false when the document refused an element.
[[nodiscard]] bool WriteCoolingXml(platform::xml::Node hvac, RunContext& rc, char decimal_separator);

}  // namespace calc
