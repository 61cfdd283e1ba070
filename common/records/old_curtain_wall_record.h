// old_curtain_wall_record.h: the previous version's curtain-wall record (base + "C" + zone number,
// 5,008 bytes) and where its blocks lie in the current CurtainWallRecord (5,056 bytes). The
// movable-shading group of the current layout is derived from the old shading factor.
#pragma once

#include "common/records/block_moves.h"
#include "common/records/curtain_wall_record.h"

namespace common::records {

struct OldCurtainWallRecordLayout {
  static constexpr std::string_view kName = "OldCurtainWallRecord";
  static constexpr std::string_view kFileSuffix = "C";
  static constexpr std::size_t kLength = 5008;
  static constexpr Field kFields[] = {
      text("VersionTag", 0, 10),
      text("TypeName", 10, 250),
      i16("Included", 260),
      bytes("Block262", 262, 190),          // comment, numbers, requirement-type code
      i16("Orientation", 452),              // 9 = unknown, which the current version lacks
      bytes("Block454", 454, 24),
      bytes("Unused478", 478, 4),
      f32("DeviceShadingFactor", 482),      // the x of the derived shading pair
      bytes("Unused486", 486, 8),
      bytes("Block494", 494, 80),
      bytes("Block574", 574, 4),
      bytes("Unused578", 578, 4),
      bytes("Block582", 582, 28),
      bytes("Unused610", 610, 360),
      bytes("Block970", 970, 8),
      bytes("Unused978", 978, 4),
      bytes("Block982", 982, 4),
      bytes("Reserve", 986, 4022),
  };
};
static_assert(OldCurtainWallRecordLayout::kLength == 5008);

using OldCurtainWallRecord = Record<OldCurtainWallRecordLayout>;

inline constexpr BlockMove kOldCurtainWallMoves[] = {
    {"TypeName", "TypeName"},
    {"Included", "Included"},
    {"Block262", "Comment"},
    {"Orientation", "Orientation"},
    {"Block454", "Slope"},
    {"Block970", "GlazingEmissivity"},
    {"Block982", "SkyViewFactor"},
    {"DeviceShadingFactor", "DeviceReductionFactor"},
    {"Block574", "ShutterResistance"},
    {"Block494", "OpaqueU"},
    {"Block582", "JointLength"},
};
static_assert(moves_are_sound<OldCurtainWallRecordLayout, CurtainWallRecordLayout>(kOldCurtainWallMoves));

}  // namespace common::records
