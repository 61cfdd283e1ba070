#include "common/records/zone_link_record.h"

#include "platform/text/fixed_text.h"

namespace common::records {
namespace {

constexpr std::string_view kWindowPrefix = "¨";        // U+00A8, followed by a blank
constexpr std::string_view kCurtainWallPrefix = "°";   // U+00B0, followed by a blank

// The rest of a UTF-8 text after its first character.
std::string_view after_first_character(std::string_view s) {
  if (s.empty()) return s;
  std::size_t n = 1;
  while (n < s.size() && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) ++n;
  return s.substr(n);
}

}  // namespace

ZoneLinkRecord new_zone_link_record() {
  ZoneLinkRecord r;  // numbers and flags 0, reserved blocks zero bytes
  r.set_text("VersionTag", kZoneLinkVersionTag);
  r.set_i16("SecondZoneIndex", 1);
  for (std::size_t i = 0; i < ZoneLinkRecordLayout::kRows; ++i) {
    r.set_text("ConstructionName", "", i);
    r.set_text("ConstructionComment", "", i);
    r.set_text("RequirementCode", "", i);
    r.set_text("BridgeName", "", i);
  }
  return r;
}

bool is_form_empty(const ZoneLinkRecord& r) {
  if (r.f32("AirFlow") != 0.0f || r.f32("GroundHeatTransfer") != 0.0f) return false;
  for (std::size_t i = 0; i < ZoneLinkRecordLayout::kRows; ++i) {
    if (r.i16("ConstructionIncluded", i) == 1 &&
        (r.f32("ConstructionA", i) > 0.0f || r.f32("ConstructionU", i) > 0.0f || r.f32("UN20", i) > 0.0f))
      return false;
    // A negative psi counts, a negative length does not.
    if (r.i16("BridgeIncluded", i) == 1 && (r.f32("BridgePsi", i) != 0.0f || r.f32("BridgeLength", i) > 0.0f))
      return false;
  }
  return true;
}

bool zones_are_equal(const ZoneLinkRecord& r) { return r.i16("FirstZoneIndex") == r.i16("SecondZoneIndex"); }

ConstructionReference parse_construction_reference(std::string_view construction_name) {
  const std::string_view text = platform::text::trim_blanks(construction_name);
  if (text.empty()) return {};
  for (auto [prefix, kind] : {std::pair{kWindowPrefix, ConstructionKind::WindowType},
                              std::pair{kCurtainWallPrefix, ConstructionKind::CurtainWallType}}) {
    if (text.starts_with(prefix)) {
      // The type name runs from the third character on, whatever the second one is.
      const std::string_view name = after_first_character(text.substr(prefix.size()));
      return {kind, std::string(platform::text::trim_blanks(name))};
    }
  }
  return {ConstructionKind::Composition, std::string(text)};
}

std::string construction_reference_text(ConstructionKind kind, std::string_view type_name) {
  switch (kind) {
    case ConstructionKind::None: return {};
    case ConstructionKind::Composition: return std::string(type_name);
    case ConstructionKind::WindowType: return std::string(kWindowPrefix) + " " + std::string(type_name);
    case ConstructionKind::CurtainWallType: return std::string(kCurtainWallPrefix) + " " + std::string(type_name);
  }
  return {};
}

}  // namespace common::records
