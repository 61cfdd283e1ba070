// register_export_zones.h: one zona element per included zone of the register export, with its name,
// the air permeability of its envelope and its envelope constructions (konstrukceObalky): area, U,
// the register's construction type and, where the task's composition describes it by layers, the
// layers with their thickness and conductivity. The zone's systems follow through a callback.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "calc/model/zone_data.h"
#include "calc/protocol/construction_lists.h"
#include "common/records/composition_record.h"
#include "platform/xml/xml_node.h"

namespace calc {

using Compositions = std::vector<common::records::CompositionRecord>;

// The first composition whose name (after quote replacement, trimmed, not empty) equals the key;
// nullptr when none does or the key is empty.
[[nodiscard]] const common::records::CompositionRecord* FindRegisterComposition(const Compositions& compositions,
                                                                                const std::string& key);

// Whether the composition's layers are exported: it is not given by U alone, and a layer in use has a
// positive thickness and conductivity.
[[nodiscard]] bool CompositionHasLayers(const common::records::CompositionRecord& composition);

// Writes the systems of zone `zone` into its zona; false when the document refused an element.
using RegisterZoneSystemsWriter = std::function<bool(platform::xml::Node zona, int zone)>;

// Appends zona of every included zone 1..zone_count to penb, in zone order, with the register rows of
// its ordinal among the included zones. False when the document refused an element.
[[nodiscard]] bool WriteRegisterZones(platform::xml::Node penb, const ZoneArray& zones, int zone_count,
                                      const std::vector<RegisterRow>& rows, const Compositions& compositions,
                                      const RegisterZoneSystemsWriter& write_systems);

}  // namespace calc
