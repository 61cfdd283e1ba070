// results_ventilation.h: the Ventilation section of the results file's technical systems: the distinct
// air-handling devices of the included force-ventilated zones (told apart by name and modified flag),
// then those that serve only counted unheated spaces of the task's unheated-space use file (DT4). A
// device is described from its first use (a zone's when it has one) with its flows, fan energy and
// longest operating time over all its uses; an unheated space adds to every device of its device's
// name. Every device of those zones is left carrying "VT" + the number of its device; the unheated-space
// records are not changed.
#pragma once

#include "calc/model/run_context.h"
#include "platform/xml/xml_node.h"

namespace calc {

// Appends Ventilation as the last child of `hvac`; false when the document refused an element. A DT4
// or DT5 file that exists but cannot be read stops the run (FatalError, the input-data message).
[[nodiscard]] bool WriteVentilationXml(platform::xml::Node hvac, RunContext& rc, char decimal_separator);

}  // namespace calc
