// results_solar.h: the SolarCollectors and PhotovoltaicPanels sections of the technical systems in the
// results file. Each describes at most one system, the building's whole installation: totals of the
// included zones that produce, the uses of the heat or electricity, the production and its use.
#pragma once

#include "calc/model/run_context.h"
#include "platform/xml/xml_node.h"

namespace calc {

// Appends SolarCollectors below `hvac`; false when the document refused an element.
[[nodiscard]] bool WriteSolarCollectorSection(platform::xml::Node hvac, const RunContext& rc,
                                              char decimal_separator);
// Appends PhotovoltaicPanels below `hvac`; false when the document refused an element.
[[nodiscard]] bool WritePhotovoltaicSection(platform::xml::Node hvac, const RunContext& rc, char decimal_separator);

}  // namespace calc
