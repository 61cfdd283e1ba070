// zone_link_record.h: ZoneLinkRecord, one interface between two conditioned zones in the task-wide
// file base + "DT3" (9,322 bytes per record): air flow and ground heat transfer between the zones, up to
// ten planar constructions and ten linear thermal bridges. Rows are arrays of ten, element 0 first.
#pragma once

#include <string>
#include <string_view>

#include "common/records/record.h"

namespace common::records {

struct ZoneLinkRecordLayout {
  static constexpr std::string_view kName = "ZoneLinkRecord";
  static constexpr std::string_view kFileSuffix = "DT3";
  static constexpr std::size_t kLength = 9322;
  static constexpr std::size_t kRows = 10;
  static constexpr Field kFields[] = {
      text("VersionTag", 0, 10),                        // "2020"; no reader tests it
      i16("FirstZoneIndex", 10),                        // zone number - 1
      i16("SecondZoneIndex", 12),                       // zone number - 1
      f32("AirFlow", 14),                               // first -> second zone [m3/h]; negative: reverse
      f32("GroundHeatTransfer", 18),                    // through the ground between the zones [W/K]
      i16("ConstructionIncluded", 22, kRows),           // only exactly 1 counts
      text("ConstructionName", 42, 150, kRows),         // type reference, see parse_construction_reference
      text("ConstructionComment", 1542, 150, kRows),
      f32("ConstructionA", 3042, kRows),                // [m2]
      f32("ConstructionU", 3082, kRows),                // [W/(m2K)]
      text("RequirementCode", 3122, 10, kRows),         // e.g. "WallExtH11", "IndivInput"
      f32("UN20", 3222, kRows),                         // reference value U,ref [W/(m2K)]; 0 = not given
      f32("URequired", 3262, kRows),                    // U,rq corrected for both zones [W/(m2K)]
      f32("URecommended", 3302, kRows),                 // U,rc corrected likewise [W/(m2K)]
      i16("ChangeKind", 3342, kRows),                   // 0..3, see ZoneLinkChangeKind
      f32("CurtainWallTransparentA", 3362, kRows),      // of the row's curtain-wall type, else 0
      f32("CurtainWallOpaqueA", 3402, kRows),
      f32("CurtainWallTransparentUN20", 3442, kRows),
      f32("CurtainWallOpaqueUN20", 3482, kRows),
      i16("BridgeIncluded", 3522, kRows),               // only exactly 1 counts
      text("BridgeName", 3542, 150, kRows),             // free designation, not a reference
      f32("BridgeLength", 5042, kRows),                 // [m]
      f32("BridgePsi", 5082, kRows),                    // [W/(m.K)], may be negative
      bytes("Reserved", 5122, 1200),                    // carried as read
      text("ReservedText", 6322, 150, 20),              // carried as read
  };
};

using ZoneLinkRecord = Record<ZoneLinkRecordLayout>;

inline constexpr std::string_view kZoneLinkVersionTag = "2020";

// `ChangeKind` of a construction row.
enum class ZoneLinkChangeKind : int16_t {
  Unchanged = 0,           // "neměněná konstrukce / není relevantní"
  Changed = 1,             // "měněná konstrukce"
  ChangedSubsidised = 2,   // "měněná konstrukce + dotace NZÚ"
  NewBuildSubsidised = 3,  // "konstrukce v novostavbě + dotace NZÚ"
};

// The record of a new, empty form: zones 1 and 2, every text blank, every number 0.
[[nodiscard]] ZoneLinkRecord new_zone_link_record();

// The emptiness rule shared by the page's closing checks and the calculation: no air flow, no ground
// heat transfer, no included construction row with a positive area, U or UN20, and no included bridge
// row with a non-zero psi or a positive length. Rows not included (flag other than 1), the zone indices
// and the texts are not looked at.
[[nodiscard]] bool is_form_empty(const ZoneLinkRecord& r);

// The two zone indices name the same zone (refused on closing unless the record is empty).
[[nodiscard]] bool zones_are_equal(const ZoneLinkRecord& r);

// What a `ConstructionName` refers to: a composition (DT6) by its plain name, a window or door type
// (DT7) behind "¨ ", a curtain-wall type (DT8) behind "° ".
enum class ConstructionKind { None, Composition, WindowType, CurtainWallType };
struct ConstructionReference {
  ConstructionKind kind = ConstructionKind::None;
  std::string type_name;  // trimmed, without the prefix
};
[[nodiscard]] ConstructionReference parse_construction_reference(std::string_view construction_name);

// The text a row stores for a reference (the inverse of parse_construction_reference).
[[nodiscard]] std::string construction_reference_text(ConstructionKind kind, std::string_view type_name);

}  // namespace common::records
