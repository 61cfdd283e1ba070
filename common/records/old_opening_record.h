// old_opening_record.h: the previous version's opening record (base + "O" + zone number, 3,516
// bytes) and where its blocks lie in the current TransparentRecord (3,552 bytes). The movable-shading
// group of the current layout is derived from the old shading factor, not copied.
#pragma once

#include "common/records/block_moves.h"
#include "common/records/transparent_record.h"

namespace common::records {

struct OldOpeningRecordLayout {
  static constexpr std::string_view kName = "OldOpeningRecord";
  static constexpr std::string_view kFileSuffix = "O";
  static constexpr std::size_t kLength = 3516;
  static constexpr Field kFields[] = {
      text("VersionTag", 0, 10),
      i16("IncludeInCalculation", 10),
      bytes("Identity", 12, 328),          // window type name, comment, numbers
      i16("Orientation", 340),             // 9 = unknown, which the current version lacks
      bytes("Numbers342", 342, 8),
      bytes("Unused350", 350, 4),
      f32("DeviceShadingFactor", 354),     // the x of the derived shading pair
      bytes("Shading358", 358, 30),
      bytes("Unused388", 388, 8),
      bytes("Block396", 396, 40),          // holds the requirement-type code at 418
      f32("OpeningId", 436),
      bytes("Block440", 440, 10),
      bytes("Block450", 450, 72),
      bytes("Block522", 522, 4),
      bytes("Unused526", 526, 4),
      bytes("Block530", 530, 54),
      bytes("Unused584", 584, 236),
      bytes("Block820", 820, 4),
      bytes("Unused824", 824, 4),
      bytes("Block828", 828, 4),
      bytes("Reserve", 832, 2684),
  };
};
static_assert(OldOpeningRecordLayout::kLength == 3516);

using OldOpeningRecord = Record<OldOpeningRecordLayout>;

inline constexpr BlockMove kOldOpeningMoves[] = {
    {"IncludeInCalculation", "IncludeInCalculation"},
    {"Identity", "WindowTypeName"},
    {"Orientation", "Orientation"},
    {"Numbers342", "SolarTransmittance"},
    {"DeviceShadingFactor", "DeviceShadingFactor"},
    {"Shading358", "ShadingFactorBuildings"},
    {"Block396", "OverhangD"},
    {"OpeningId", "OpeningId"},
    {"Block440", "SurroundingL"},
    {"Block450", "FrameShareKnown"},
    {"Block522", "ShutterResistance"},
    {"Block530", "UComputedFromParts"},
    {"Block820", "Emissivity"},
    {"Block828", "SkyViewFactor"},
};
static_assert(moves_are_sound<OldOpeningRecordLayout, TransparentRecordLayout>(kOldOpeningMoves));

}  // namespace common::records
