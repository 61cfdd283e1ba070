// curtain_wall_type_propagation.h: the curtain-wall-type page's closing brings every curtain wall of
// the zones, zone-interface construction and unheated-space element that names a type up to date with
// the type's current section, offering to keep the total area when the section area changed, and the
// opaque areas of the unheated spaces holding such sections. A record is written only when its bytes
// change.
#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "common/records/curtain_wall_type_record.h"
#include "main/ui/envelope_records.h"
#include "main/ui/type_references.h"

namespace curtainwalltypes {

using common::records::CurtainWallTypeRecord;

// Where the task's records name a curtain-wall type: plainly in the curtain walls, with "° " in the
// unheated spaces' lists and single element and in the zone interfaces.
[[nodiscard]] std::span<const pages::TypeReferenceField> CurtainWallTypeReferenceFields();

// A type the envelope may take: a positive section U and area, no negative part U.
[[nodiscard]] bool IsValidForEnvelope(const CurtainWallTypeRecord& type);
// Complete for the closing's check: besides, one part with area and one with a positive U.
[[nodiscard]] bool IsComplete(const CurtainWallTypeRecord& type);

// Where a section count may follow the changed section area.
enum class SectionPlace { CurtainWall, ZoneSide, ExteriorSide };
enum class SectionAnswer { Yes, No, Cancel };
struct SectionQuestion {
  SectionPlace place;
  std::string type;  // trimmed, in upper case
  int zone = 0;
};
using SectionCountQuestion = std::function<SectionAnswer(const SectionQuestion&)>;
// Asked when an unheated space's opaque area came out negative: true goes on.
using NegativeAreaQuestion = std::function<bool()>;

struct CurtainWallPropagationResult {
  bool refused = false;          // a referenced type is not valid for the envelope
  std::string refusedType;       // its name, trimmed, in upper case
  bool cancelled = false;        // the user kept the page open
  bool envelopeChanged = false;  // some record besides the page's own was rewritten
  std::vector<std::filesystem::path> unreadableFiles;
};

// Curtain walls, then zone interfaces, then unheated spaces. Stops at the first refused type or
// cancelled question; what was written before stays written.
[[nodiscard]] CurtainWallPropagationResult PropagateCurtainWallTypes(
    const std::filesystem::path& taskBase, const std::vector<CurtainWallTypeRecord>& types,
    const pages::ZoneTemperature& temperature, const SectionCountQuestion& askSectionCount,
    const NegativeAreaQuestion& askNegativeArea);

}  // namespace curtainwalltypes
