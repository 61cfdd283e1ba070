// old_usage_profile_record.h: the previous version's usage profile (base + "DT9", 15,911 bytes) and
// where its blocks lie in the current UsageProfileRecord (17,955 bytes). Each quantity block of the
// old layout lacks the two day selections and the three holiday bytes of the current one, so a block
// moves in three pieces: head with the regular grids and the first atypical period, the second
// atypical period, and the monthly values with their extras. The lighting block kept only its head;
// the hot-water block keeps its monthly values only in one mode (HotWater.Kind 2).
#pragma once

#include "common/records/block_moves.h"
#include "common/records/usage_profile_record.h"

namespace common::records {

#define KALORIN_OLD_PROFILE_BLOCK(Q, head, first_bytes, values, values_bytes)                \
  bytes(Q ".First", (head), (first_bytes)), bytes(Q ".Second", (head) + (first_bytes), 153), \
      bytes(Q ".Values", (values), (values_bytes))

struct OldUsageProfileRecordLayout {
  static constexpr std::string_view kName = "OldUsageProfileRecord";
  static constexpr std::string_view kFileSuffix = "DT9";
  static constexpr std::size_t kLength = 15911;
  static constexpr Field kFields[] = {
      text("VersionTag", 0, 10),
      text("Name", 10, 150),
      bytes("Head160", 160, 26),
      f32("AreaUtilisationFactor", 186),
      f32("AbsenceFactor", 190),
      bytes("Head194", 194, 13),
      KALORIN_OLD_PROFILE_BLOCK("Occupancy", 207, 454, 814, 100),
      KALORIN_OLD_PROFILE_BLOCK("HeatingSetpoint", 914, 454, 1521, 52),
      bytes("HeatingSetpoint.Extras", 1573, 292),   // dropped
      KALORIN_OLD_PROFILE_BLOCK("CoolingSetpoint", 1865, 454, 2472, 52),
      u8("CoolingSetpoint.Extra", 2524),            // dropped
      KALORIN_OLD_PROFILE_BLOCK("NaturalVentilation", 2525, 464, 3142, 52),
      KALORIN_OLD_PROFILE_BLOCK("ForcedVentilation", 3194, 460, 3807, 656),
      KALORIN_OLD_PROFILE_BLOCK("PersonGains", 4463, 455, 5071, 104),
      KALORIN_OLD_PROFILE_BLOCK("ApplianceGains", 5175, 454, 5782, 104),
      u8("Lighting.Method", 5886),
      bytes("Lighting.Rest", 5887, 105),            // dropped
      KALORIN_OLD_PROFILE_BLOCK("MoistureProduction", 5992, 455, 6600, 104),
      u8("HotWater.Kind", 6704),                    // 2: the monthly values carry over
      bytes("HotWater.Rest", 6705, 608),            // dropped
      f32("HotWater.Monthly", 7313, 13),
      bytes("Reserve", 7365, 1196),
      text("ReserveTexts", 8561, 150, 49),
  };
};
#undef KALORIN_OLD_PROFILE_BLOCK
static_assert(OldUsageProfileRecordLayout::kLength == 15911);

using OldUsageProfileRecord = Record<OldUsageProfileRecordLayout>;

#define KALORIN_PROFILE_BLOCK_MOVES(Q, head, monthly)                             \
  {Q ".First", head}, {Q ".Second", Q ".SpecialGiven"}, { Q ".Values", monthly }

// Every block but lighting and hot water; the new day selections and holiday bytes are set apart.
inline constexpr BlockMove kOldUsageProfileMoves[] = {
    {"Name", "Name"},
    {"Head160", "Used"},
    {"AreaUtilisationFactor", "AreaUtilisationFactor"},
    {"AbsenceFactor", "AbsenceFactor"},
    {"Head194", "CharacteristicRoomIndex"},
    KALORIN_PROFILE_BLOCK_MOVES("Occupancy", "Occupancy.Method", "Occupancy.Monthly"),
    KALORIN_PROFILE_BLOCK_MOVES("HeatingSetpoint", "HeatingSetpoint.Method", "HeatingSetpoint.Monthly"),
    KALORIN_PROFILE_BLOCK_MOVES("CoolingSetpoint", "CoolingSetpoint.Method", "CoolingSetpoint.Monthly"),
    KALORIN_PROFILE_BLOCK_MOVES("NaturalVentilation", "VentilationType", "NaturalVentilation.Monthly"),
    KALORIN_PROFILE_BLOCK_MOVES("ForcedVentilation", "ForcedVentilation.FlowMethod", "ForcedVentilation.MonthlySupply"),
    KALORIN_PROFILE_BLOCK_MOVES("PersonGains", "PersonGains.GainMethod", "PersonGains.Monthly"),
    KALORIN_PROFILE_BLOCK_MOVES("ApplianceGains", "ApplianceGains.Method", "ApplianceGains.Monthly"),
    KALORIN_PROFILE_BLOCK_MOVES("MoistureProduction", "MoistureProduction.ProductionMethod", "MoistureProduction.Monthly"),
    {"Lighting.Method", "Lighting.Method"},
};
#undef KALORIN_PROFILE_BLOCK_MOVES
static_assert(moves_are_sound<OldUsageProfileRecordLayout, UsageProfileRecordLayout>(kOldUsageProfileMoves));

// The blocks that moved in three pieces, in the current layout's names, with the old byte that says
// whether the first atypical period is given (its use byte follows it, except in the natural
// ventilation block, where it is always on).
inline constexpr std::string_view kConvertedProfileBlocks[] = {
    "Occupancy",      "HeatingSetpoint", "CoolingSetpoint", "NaturalVentilation",
    "ForcedVentilation", "PersonGains", "ApplianceGains",  "MoistureProduction",
};

}  // namespace common::records
