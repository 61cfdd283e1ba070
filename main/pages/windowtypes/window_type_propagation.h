// window_type_propagation.h: the window-type page's closing brings every opening, unheated-space
// element and zone-interface construction that names a type up to date with the type's current values,
// and the net areas of the opaque constructions that hold those openings. A record is written only
// when its bytes change.
#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "common/records/window_type_record.h"
#include "main/ui/envelope_records.h"
#include "main/ui/type_references.h"

namespace windowtypes {

using common::records::WindowTypeRecord;

// Where the task's records name a window type: plainly in the openings and the window lists of the
// unheated spaces (not "° " curtain walls), with "¨ " in the single element and the zone interfaces.
[[nodiscard]] std::span<const pages::TypeReferenceField> WindowTypeReferenceFields();

// UN,20, U,rq and U,rec a type gives an element of a zone whose design temperature is `theta`.
struct WindowRequirement {
  float un = 0, urq = -100, urc = -100;
};
[[nodiscard]] WindowRequirement WindowTypeRequirement(const WindowTypeRecord& type, float theta);

// The elements' renovation code of the type's status; -1 leaves the elements' code as it is.
[[nodiscard]] int WindowRenovationCode(const WindowTypeRecord& type);

// Which host construction came out with a negative net area.
enum class NegativeAreaHost { Exterior, UnheatedSpace };
// Asked when a net area had to be clamped to 0: true goes on, false cancels the closing.
using NegativeAreaQuestion = std::function<bool(NegativeAreaHost)>;

struct WindowPropagationResult {
  bool refused = false;          // a referenced type has no positive Uw
  std::string refusedType;       // its name, trimmed, in upper case
  bool cancelled = false;        // the user kept the page open at a negative area
  bool envelopeChanged = false;  // some record besides the page's own was rewritten
  std::vector<std::filesystem::path> unreadableFiles;
};

// Openings with their host constructions zone by zone, then unheated spaces, then zone interfaces.
// Stops at the first refused type or cancelled question; what was written before stays written.
[[nodiscard]] WindowPropagationResult PropagateWindowTypes(const std::filesystem::path& taskBase,
                                                           const std::vector<WindowTypeRecord>& types,
                                                           const pages::ZoneTemperature& temperature,
                                                           const NegativeAreaQuestion& askNegativeArea);

}  // namespace windowtypes
