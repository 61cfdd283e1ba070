// results_systems.h: the technical systems section of the results file (HVAC, the last section of the
// evaluated building, written only in the full calculation). The section itself holds no values; each
// kind of system appends its own section below it through its writer, in a fixed order. The writers
// give identifiers to the sources and devices and write them back into the zone records, where the
// later writers of the run find them, so they take the run context to change.
#pragma once

#include <functional>

#include "calc/model/run_context.h"
#include "platform/xml/xml_node.h"

namespace calc {

// A section writer of one kind of system: appends its section(s) below hvac; false when the document
// refuses an element.
using SystemSectionWriter = std::function<bool(platform::xml::Node hvac, RunContext& rc, char decimal_separator)>;

// The writers of the system sections; one left empty writes nothing.
struct SystemSectionWriters {
  SystemSectionWriter heating;           // Heating
  SystemSectionWriter cooling;           // Cooling
  SystemSectionWriter ventilation;       // Ventilation
  SystemSectionWriter humidityTreatment; // Humidification, then Dehumidification
  SystemSectionWriter hotWater;          // HotWaterPreparation
  SystemSectionWriter lighting;          // Lighting
  SystemSectionWriter cogeneration;      // CombinedHeatPower
  SystemSectionWriter solarCollectors;   // SolarCollectors
  SystemSectionWriter photovoltaics;     // PhotovoltaicPanels
};

// Appends HVAC as the last child of evl_building and calls each writer once, in the order of the
// struct, each appending after the sections of the one before. False when HVAC cannot be added or a
// writer reports a failure (the later writers still run).
[[nodiscard]] bool WriteTechnicalSystemsResults(platform::xml::Node evl_building, RunContext& rc,
                                                char decimal_separator, const SystemSectionWriters& writers);

}  // namespace calc
