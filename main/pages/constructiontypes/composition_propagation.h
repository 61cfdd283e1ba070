// composition_propagation.h: the closing's last step: the current U, R, requirement values, surface
// properties, code and renovation status of every construction type reach each envelope record of all
// zones that names it (opaque, ground-contact, unheated-space, zone-interface and special solar
// construction records). A record is written only when its bytes change.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/records/composition_record.h"
#include "main/ui/envelope_records.h"

namespace constructiontypes {

using pages::ZoneTemperature;
using pages::ZoneTemperaturesOf;

struct PropagationResult {
  bool refused = false;          // a used type has no positive U (or R where the file needs it)
  std::string refusedType;       // its name, trimmed, in upper case
  bool envelopeChanged = false;  // some envelope record was rewritten
  std::vector<std::filesystem::path> unreadableFiles;  // skipped, to be reported once
};

// Runs the propagation over the task's files in the order opaque, ground-contact, unheated spaces,
// zone interfaces, special solar constructions. Stops at the first refused type: what was written
// before stays written.
[[nodiscard]] PropagationResult PropagateCompositions(const std::filesystem::path& taskBase,
                                                      const std::vector<common::records::CompositionRecord>& types,
                                                      const ZoneTemperature& temperature);

}  // namespace constructiontypes
