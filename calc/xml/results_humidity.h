// results_humidity.h: the Humidification and Dehumidification sections of the results file's technical
// systems: the distinct humidifiers of the included humidified zones, then the distinct dehumidifiers
// of the included dehumidified zones, each described from its first use with its energies summed over
// all its uses. Devices are told apart by name alone; every device of those zones is left carrying
// "ZV" (humidifiers) or "ZO" (dehumidifiers) + the number of its device.
#pragma once

#include "calc/model/run_context.h"
#include "platform/xml/xml_node.h"

namespace calc {

// Appends Humidification, then Dehumidification, as the last children of `hvac`; false when the
// document refused an element.
[[nodiscard]] bool WriteHumidityTreatmentXml(platform::xml::Node hvac, RunContext& rc, char decimal_separator);

}  // namespace calc
