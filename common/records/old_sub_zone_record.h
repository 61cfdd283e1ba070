// old_sub_zone_record.h: OldSubZoneRecord, a sub-zone of the previous version (base + "D" + zone
// number, 10,546 bytes), and where its fields lie in the current SubZoneRecord. The two standard
// profile indexes are translated, not copied; the own-profile name is not taken over.
#pragma once

#include "common/records/block_moves.h"
#include "common/records/sub_zone_record.h"

namespace common::records {

struct OldSubZoneRecordLayout {
  static constexpr std::string_view kName = "OldSubZoneRecord";
  static constexpr std::string_view kFileSuffix = "D";
  static constexpr std::size_t kLength = 10546;
  static constexpr Field kFields[] = {
      text("VersionTag", 0, 10),
      text("Name", 10, 150),
      text("Comment", 160, 150),
      i16("IncludeInCalculation", 310),
      u8("SubZoneKind", 312),
      u8("Unused313", 313),
      u8("ProfileKind", 314),                   // 0 standard profile, otherwise own profile
      u8("StandardProfileResidential", 315),    // previous list positions
      u8("StandardProfileNonResidential", 316),
      text("OwnProfileName", 317, 150),
      bytes("Sizes", 467, 29),                  // volumes, areas, persons
      f32("DesignInternalTemperature", 496),
      bytes("Illuminance", 500, 5),
      bytes("Absence", 505, 8),
      bytes("LightingFactors", 513, 20),
      bytes("LightingMore", 533, 24),
      bytes("HotWater", 557, 19),
      u8("Heated", 576),
      bytes("Unused577", 577, 344),
      u8("Cooled", 921),
      bytes("Unused922", 922, 53),
      u8("VentilationType", 975),
      bytes("Unused976", 976, 61),
      u8("BalancedVentilation", 1037),
      f32("NominalFlows", 1038, 2),
      bytes("Unused1046", 1046, 954),
      f32("DwellingUnits", 2000),
      bytes("AirChange", 2004, 12),
      f32("MaintenanceFactor", 2016),
      bytes("Rest", 2020, 8526),
  };
};
static_assert(OldSubZoneRecordLayout::kLength == 10546);

using OldSubZoneRecord = Record<OldSubZoneRecordLayout>;

inline constexpr BlockMove kOldSubZoneMoves[] = {
    {"Name", "Name"},
    {"Comment", "Comment"},
    {"IncludeInCalculation", "IncludeInCalculation"},
    {"SubZoneKind", "SubZoneKind"},
    {"ProfileKind", "ProfileKind"},
    {"Sizes", "Volume"},
    {"DesignInternalTemperature", "DesignInternalTemperature"},
    {"Illuminance", "IlluminanceLocked"},
    {"Absence", "AbsenceFactor"},
    {"LightingFactors", "SpaceUseFactor"},
    {"LightingMore", "LightSourceEfficacy"},
    {"HotWater", "HotWaterLocked"},
    {"Heated", "Heated"},
    {"Cooled", "Cooled"},
    {"VentilationType", "VentilationType"},
    {"BalancedVentilation", "BalancedVentilation"},
    {"NominalFlows", "NominalSupplyFlow"},
    {"DwellingUnits", "DwellingUnits"},
    {"AirChange", "AirChangeOutsideUse"},
    {"MaintenanceFactor", "MaintenanceFactor"},
};
static_assert(moves_are_sound<OldSubZoneRecordLayout, SubZoneRecordLayout>(kOldSubZoneMoves));

// The blocks that the standard-profile set-up may overwrite and the conversion writes again after it.
inline constexpr BlockMove kOldSubZoneMovesAfterProfile[] = {
    {"Heated", "Heated"},
    {"Cooled", "Cooled"},
    {"VentilationType", "VentilationType"},
};

}  // namespace common::records
