// unheated_space_record.h: UnheatedSpaceRecord, one unheated space or sunspace adjoining a zone, in the
// per-zone file base + "Z" + zone number (23,754 bytes per record). The page writes the inputs; the
// calculation rewrites its computed fields in place. Suffix _i marks the side between zone and space,
// _e the side between space and exterior or ground; every list holds ten items.
#pragma once

#include <cstddef>
#include <cstdint>

#include "common/records/record.h"

namespace common::records {

struct UnheatedSpaceRecordLayout {
  static constexpr std::string_view kName = "UnheatedSpaceRecord";
  static constexpr std::string_view kFileSuffix = "Z";
  static constexpr std::size_t kLength = 23754;
  static constexpr Field kFields[] = {
      text("VersionTag", 0, 10),                  // "v2023"; older records carry "v2022" or "2020"
      text("SpaceName", 10, 150),                 // the key that joins the records of one space across zones
      f32("AirVolume", 160),                      // air volume V of the space [m3]
      f32("ZoneAirFlow", 164),                    // air flow from the zone into the space [m3/h], may be negative
      f32("AirChangeRate", 168),                  // air change rate n between space and exterior [1/h]
      f32("InternalGain", 172),                   // permanent internal heat gain [W]
      f32("InternalGainRef", 176),                // the same in the reference building [W]
      f32("ApproxURec", 180),                     // U,rec of the approximate-method construction [W/(m2.K)]
      f32("ApproxA", 184),                        // area between zone and space [m2]
      f32("ApproxU", 188),                        // U of that construction [W/(m2.K)]
      f32("ApproxFactorB", 192),                  // factor b, or a constant temperature + 100,000 [°C]
      i16("CalcMethod", 196),                     // 0 approximate (factor b), 1 detailed per EN ISO 13789
      f32("ApproxUN20", 198),                     // U,N,20 [W/(m2.K)]
      text("ApproxTypeCode", 202, 10),            // requirement-type code
      f32("ApproxURq", 212),                      // U,rq [W/(m2.K)]
      i16("ApproxChangeCode", 216),               // changed-construction code
      text("Comment", 218, 150),
      text("ApproxTypeName", 368, 150),           // composition, window or curtain-wall type name
      f32("ApproxCwGlazedA", 518),                // curtain-wall type: glazed area of a section [m2]
      f32("ApproxCwOpaqueA", 522),                // curtain-wall type: opaque area of a section [m2]
      f32("ApproxCwUN20", 526),                   // curtain-wall type: U,N,20 [W/(m2.K)]
      f32("ApproxCwOpaqueUN20", 530),             // curtain-wall type: U,N,20 of the opaque part
      i16("OpaqueInUse_i", 534, 10),              // 1 = counted
      text("OpaqueName_i", 554, 150, 10),         // composition name
      f32("OpaqueA_i", 2054, 10),                 // net area [m2]
      f32("OpaqueU_i", 2094, 10),
      text("OpaqueTypeCode_i", 2134, 10, 10),
      f32("OpaqueURec_i", 2234, 10),
      f32("OpaqueUN20_i", 2274, 10),
      f32("OpaqueURq_i", 2314, 10),
      i16("OpaqueChangeCode_i", 2354, 10),
      i16("OpaqueEntryMode_i", 2374, 10),         // 0 net area, 1 gross area less the glazed items in it
      i16("OpaqueWindows_i", 2394, 100),          // 10 x 10 glazed-item indexes, see window_slot; -1 free
      f32("OpaqueReserved_i", 2594, 10),          // reserved, carried as read
      f32("OpaqueWidth_i", 2634, 10),             // width for area mode 1 [m]
      f32("OpaqueHeight_i", 2674, 10),            // height or length for area mode 1 [m]
      text("OpaqueLabel_i", 2714, 150, 10),       // designation shown in the page's lists
      i16("GlazedInUse_i", 4214, 10),
      text("GlazedName_i", 4234, 150, 10),        // window or curtain-wall type name
      f32("GlazedA_i", 5734, 10),                 // area of one window or curtain-wall section [m2]
      f32("GlazedU_i", 5774, 10),
      f32("GlazedCount_i", 5814, 10),             // number of such windows or sections
      i16("GlazedChangeCode_i", 5854, 10),
      text("GlazedTypeCode_i", 5874, 10, 10),
      f32("GlazedURq_i", 5974, 10),
      f32("GlazedURec_i", 6014, 10),
      f32("GlazedUN20_i", 6054, 10),
      text("GlazedLabel_i", 6094, 150, 10),       // designation shown in the page's lists
      f32("GlazedCwGlazedA_i", 7594, 10),
      f32("GlazedCwOpaqueA_i", 7634, 10),
      f32("GlazedCwUN20_i", 7674, 10),
      f32("GlazedCwOpaqueUN20_i", 7714, 10),
      i16("BridgeInUse_i", 7754, 10),
      text("BridgeName_i", 7774, 150, 10),
      f32("BridgeL_i", 9274, 10),                 // length L [m]
      f32("BridgePsi_i", 9314, 10),               // psi [W/(m.K)]
      i16("OpaqueInUse_e", 9354, 10),
      text("OpaqueName_e", 9374, 150, 10),
      f32("OpaqueA_e", 10874, 10),
      f32("OpaqueU_e", 10914, 10),
      f32("OpaqueAbsorptance_e", 10954, 10),      // solar absorptance of the outer surface, 0..1
      i16("OpaqueOrientation_e", 10994, 10),      // orientation code 0..9 (9 = ground contact)
      f32("OpaqueShadeHorizon_e", 11014, 10),     // shading factor for other buildings
      f32("OpaqueShadeOverhang_e", 11054, 10),    // shading factor for horizontal overhangs
      f32("OpaqueShadeFins_e", 11094, 10),        // shading factor for vertical fins
      i16("OpaqueEntryMode_e", 11134, 10),
      i16("OpaqueWindows_e", 11154, 100),
      f32("OpaqueReserved_e", 11354, 10),
      f32("OpaqueWidth_e", 11394, 10),
      f32("OpaqueHeight_e", 11434, 10),
      f32("OpaqueEmissivity_e", 11474, 10),       // emissivity of the outer surface
      i16("OpaqueDoubleSkin_e", 11514, 10),       // 1 = double-skin construction
      text("OpaqueLabel_e", 11534, 150, 10),
      i16("GlazedInUse_e", 13034, 10),
      text("GlazedName_e", 13054, 150, 10),
      f32("GlazedA_e", 14554, 10),
      f32("GlazedU_e", 14594, 10),
      f32("GlazedShadeOverhang_e", 14634, 10),
      f32("GlazedCorrection_e", 14674, 10),       // correction factor of the glazing
      f32("GlazedShadeFins_e", 14714, 10),
      f32("GlazedSolarG_e", 14754, 10),           // total solar energy transmittance g
      f32("GlazedShadeHorizon_e", 14794, 10),
      i16("GlazedOrientation_e", 14834, 10),      // orientation code 0..8
      f32("GlazedCount_e", 14854, 10),
      f32("GlazedEmissivity_e", 14894, 10),       // emissivity taken from the type
      text("GlazedLabel_e", 14934, 150, 10),
      i16("BridgeInUse_e", 16434, 10),
      text("BridgeName_e", 16454, 150, 10),
      f32("BridgeL_e", 17954, 10),
      f32("BridgePsi_e", 17994, 10),
      f32("GroundCorrectionU_e", 18034, 10),      // dU for the adjoining ground [W/(m2.K)]; U + dU >= 0
      i16("GroundCalcUsed_e", 18074, 10),         // Boolean (-1 true): dU from the ground-reduction calculator
      // Stored inputs of the ground-reduction calculator per exterior opaque construction (GroundValueN_e
      // is the calculator's input n); only that calculator reads them.
      f32("GroundValue0_e", 18094, 10),
      f32("GroundValue2_e", 18134, 10),
      f32("GroundValue3_e", 18174, 10),
      f32("GroundValue4_e", 18214, 10),
      i16("GroundCalcKind_e", 18254, 10),         // kind of ground-contact construction (calculator list)
      f32("GroundValue1_e", 18274, 10),
      f32("GroundValue6_e", 18314, 10),
      i16("GroundEdgeInsulation_e", 18354, 10),   // edge insulation option 0..2
      f32("GroundValue7_e", 18374, 10),
      f32("GroundValue8_e", 18414, 10),
      f32("GroundValue9_e", 18454, 10),
      i16("GroundPsiKnown_e", 18494, 10),         // additional correction for added insulation known
      f32("GroundValue10_e", 18514, 10),
      f32("GroundValue5_e", 18554, 10),
      f32("GroundValue13_e", 18594, 10),
      f32("GroundValue14_e", 18634, 10),
      f32("GroundValue15_e", 18674, 10),
      f32("GroundValue24_e", 18714, 10),
      f32("GroundValue16_e", 18754, 10),
      i16("GroundVentilation_e", 18794, 10),      // ventilation of the underfloor space 0..3
      f32("GroundValue17_e", 18814, 10),
      f32("GroundValue18_e", 18854, 10),
      f32("GroundValue19_e", 18894, 10),
      f32("GroundValue20_e", 18934, 10),
      f32("GroundValue11_e", 18974, 10),
      // Computed by the calculation (variants: evaluated, N20, Ref, Ref07); the page carries them through.
      f32("ComputedFactorB", 19014),              // factor b, evaluated building
      f32("ComputedFactorBN20", 19018),
      f32("ComputedFactorBRef", 19022),
      f32("ComputedFactorBRef07", 19026),
      f32("ZoneShare", 19030),                    // share F,ztc of this zone in the heat flow into the space
      f32("ZoneShareN20", 19034),
      f32("ZoneShareRef", 19038),
      f32("ZoneShareRef07", 19042),
      f32("OpaqueURef_i", 19046, 10),
      f32("OpaqueURef07_i", 19086, 10),
      f32("GlazedURef_i", 19126, 10),
      f32("GlazedURef07_i", 19166, 10),
      f32("OpaqueH_i", 19206, 10),                // A x U x b [W/K]
      f32("OpaqueHRef_i", 19246, 10),
      f32("OpaqueHRef07_i", 19286, 10),
      f32("GlazedH_i", 19326, 10),                // A x count x U x b [W/K]
      f32("GlazedHRef_i", 19366, 10),
      f32("GlazedHRef07_i", 19406, 10),
      f32("BridgesH_i", 19446),                   // sum of L x psi x b of the counted bridges [W/K]
      f32("ApproxURef", 19450),
      f32("ApproxURef07", 19454),
      f32("ApproxH", 19458),                      // H of the approximate-method construction [W/K]
      f32("ApproxHN20", 19462),
      f32("ApproxHRef", 19466),
      f32("ApproxHRef07", 19470),
      f32("OpaqueHN20_i", 19474, 10),
      f32("GlazedHN20_i", 19514, 10),
      f32("OpaqueHeatLoss_i", 19554, 10),         // heat lost over the months of the run [kWh]
      f32("GlazedHeatLoss_i", 19594, 10),         // heat lost over the months of the run [kWh]
      f32("ApproxHeatLoss", 19634),               // heat lost over the months of the run [kWh]
      f32("SpaceTempPrevious", 19638),            // space temperature in the previous hour [°C]
      f32("SpaceTempCurrent", 19642),             // space temperature in this hour [°C]; -10,000 unsolved
      f32("SpaceInUse", 19646),                   // Single: rounds to 1 when the space is counted
      f32("ReservedValues", 19650, 276),          // reserved, carried as read
      text("ReservedTexts", 20754, 150, 20),      // reserved, carried as read
  };
};

using UnheatedSpaceRecord = Record<UnheatedSpaceRecordLayout>;

namespace unheated_space {

constexpr std::size_t kItems = 10;  // items per list (opaque, glazed, bridges) on each side

enum CalcMethod : int16_t { kApproximate = 0, kDetailed = 1 };

// Changed-construction codes (approximate construction and interior-side items); -1 = none chosen.
enum ChangeCode : int16_t {
  kNoChoice = -1,
  kUnchanged = 0,            // "neměněná konstrukce / není relevantní"
  kChanged = 1,              // "měněná konstrukce"
  kChangedSubsidised = 2,    // "měněná konstrukce + dotace NZÚ"
  kNewBuildSubsidised = 3,   // "konstrukce v novostavbě + dotace NZÚ"
};

// Orientation codes of the exterior-side items; kGroundContact only for opaque constructions.
enum Orientation : int16_t {
  kEast = 0, kSouthEast, kSouth, kSouthWest, kWest, kNorthWest, kNorth, kNorthEast, kHorizontal,
  kGroundContact = 9,
};

enum AreaMode : int16_t { kNetArea = 0, kGrossLessGlazed = 1 };

constexpr int16_t kFreeWindowSlot = -1;           // unused slot of OpaqueWindows_i / _e
constexpr float kUnsolvedTemperature = -10000.0f;  // SpaceTempCurrent before the space is solved

// Element index of slot k of opaque construction i in OpaqueWindows_i / OpaqueWindows_e: the
// construction varies fastest.
constexpr std::size_t window_slot(std::size_t construction, std::size_t slot) {
  return construction + kItems * slot;
}

// ApproxFactorB holds either the factor b or, for a construction with the same outer temperature all
// year, that temperature + 100,000. Every reader decides by the threshold 90,000.
struct ApproxBoundary {
  bool constant_temperature = false;
  float value = 0.0f;  // factor b, or the constant temperature [°C]
};
[[nodiscard]] ApproxBoundary decode_approx_factor_b(float stored);
// Note that a float near 100,000 keeps the temperature to about 0.01 K.
[[nodiscard]] float encode_approx_factor_b(const ApproxBoundary& boundary);

}  // namespace unheated_space

// The record of a blank form: tag "v2023", blank texts, zero numbers, change codes 0 (the first
// entry), calculation method 0, every window slot free (-1), the space not counted. Reserved and
// computed fields are zero bytes.
[[nodiscard]] UnheatedSpaceRecord new_unheated_space_record();

// True when SpaceInUse rounds to 1: the only records any reader of the calculation counts.
[[nodiscard]] bool is_space_in_use(const UnheatedSpaceRecord& r);

// True for a record stored by the previous versions ("v2022", "2020"); the page shows such a record
// as counted whatever its SpaceInUse holds.
[[nodiscard]] bool has_previous_version_tag(const UnheatedSpaceRecord& r);

// The blank-form test (IsFormEmpty): no space data and no item in use that holds a value.
[[nodiscard]] bool is_form_empty(const UnheatedSpaceRecord& r);

}  // namespace common::records
