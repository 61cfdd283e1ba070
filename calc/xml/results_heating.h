// results_heating.h: the Heating section of the results file's technical systems: the distinct heat
// sources of the included heated zones with their description, their energies summed over all their
// uses and their share of the building's heating need, then the two pseudo devices of solar heat
// ("SK1") and of waste heat from cooling ("OT1") when the building uses them. Each heat source of those
// zones is left carrying the identifier of its device: its own identifier, else "ZT" + the next number.
#pragma once

#include "calc/model/run_context.h"
#include "platform/xml/xml_node.h"

namespace calc {

// Appends Heating as the last child of `hvac`; false when the document refused an element.
[[nodiscard]] bool WriteHeatingXml(platform::xml::Node hvac, RunContext& rc, char decimal_separator);

}  // namespace calc
