// register_export_systems.h: the technical systems of one zone in the register export, after its
// envelope constructions: the heat sources of heating (with the solar collectors and the waste heat as
// sources of their own), the sources of cooling, the heat sources of hot water (again with solar and
// waste heat), the ventilation type with its heat recovery, the humidity treatment and the installed
// lighting power. Each source carries its rated power, efficiency, the share of the zone's need that it
// covers and its energy carrier in the register's carrier groups.
#pragma once

#include <string>

#include "calc/model/zone_data.h"
#include "platform/xml/xml_node.h"

namespace calc {

// The register's ventilation type of a zone.
[[nodiscard]] std::string VentilationSystemType(bool forced, bool combined, bool heat_recovery);

// Installed lighting power of a zone [kW]: E x specific power x source factor x (0.8 / maintenance
// factor) x net floor area / 1000, 0 when not positive (also for a maintenance factor of 0).
[[nodiscard]] float InstalledLightingPower(const Zone& zone, float max_required_illuminance);

// Appends the zone's source, ventilation, humidity and lighting elements to zona. False when the
// document refused an element.
[[nodiscard]] bool WriteRegisterZoneSystems(platform::xml::Node zona, const Zone& zone,
                                            float max_required_illuminance);

}  // namespace calc
