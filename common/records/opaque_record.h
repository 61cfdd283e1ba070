// opaque_record.h: OpaqueRecord, one opaque envelope construction bordering the outdoor air (wall, roof,
// ceiling, floor above the outside), the record of the per-zone file base + "S" + zone number
// (3,676 bytes). The page of opaque constructions writes it whole; other pages and the calculation
// module rewrite single fields in place. This header also holds the codes shared by the envelope
// records (orientation, change category).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "common/records/record.h"

namespace common::records {

// Orientation index of an envelope element, the position in the pages' orientation lists.
enum class Orientation : int16_t {
  East = 0,
  SouthEast = 1,
  South = 2,
  SouthWest = 3,
  West = 4,
  NorthWest = 5,
  North = 6,
  NorthEast = 7,
  Horizontal = 8,
  NotGiven = 9,  // found in older data; such an element counts as incomplete
};

// Changed construction and subsidy state of an envelope element (the "Měněná konstrukce" list).
enum class ChangeCategory : int16_t {
  Unchanged = 0,           // "neměněná konstrukce / není relevantní"
  Changed = 1,             // "měněná konstrukce"
  ChangedWithSubsidy = 2,  // "měněná konstrukce + dotace NZÚ"
  NewWithSubsidy = 3,      // "konstrukce v novostavbě + dotace NZÚ"
};

// How the area of an opaque construction is entered.
enum class SurfaceInputMethod : int16_t {
  Net = 0,                // the net area is typed
  GrossLessOpenings = 1,  // the gross area is typed, the openings placed in it are deducted
};

struct OpaqueRecordLayout {
  static constexpr std::string_view kName = "OpaqueRecord";
  static constexpr std::string_view kFileSuffix = "S";
  static constexpr std::size_t kLength = 3676;
  static constexpr Field kFields[] = {
      text("VersionTag", 0, 10),                   // "2020.4"; "2020" = sky view factor never filled
      i16("IncludeInCalculation", 10),             // 1 = takes part in the calculation
      text("TypeName", 12, 150),                   // construction type (DT6); blank = none chosen
      f32("NetSurface", 162),                      // [m²]
      f32("UValue", 166),                          // [W/(m²·K)]
      f32("RequiredUN20", 170),                    // U,N,20 [W/(m²·K)]; 0 or less = not given
      f32("RequiredURq", 174),                     // U,rq for the concrete conditions [W/(m²·K)]
      f32("RecommendedURec", 178),                 // U,rec [W/(m²·K)]
      f32("TemperatureReductionFactor", 182),      // b [-]
      f32("SolarAbsorptance", 186),                // outer surface, 0..1
      f32("ShadingFactorFh", 190),                 // shading by other buildings, 0..1
      f32("ShadingFactorFf", 194),                 // shading by vertical projections, 0..1
      f32("ShadingFactorFc", 198),                 // shading by horizontal projections, 0..1
      i16("Orientation", 202),                     // Orientation
      text("RequirementCode", 204, 10),            // e.g. "WallExtH11"; blank = none
      i16("ChangeCategory", 214),                  // ChangeCategory
      i16("SurfaceInputMethod", 216),              // SurfaceInputMethod
      f32("GrossSurface", 218),                    // [m²]
      f32("OpeningNumbers", 222, 100),             // ids of the openings placed here; free = −1
      f32("Slope", 622),                           // [deg], 0 horizontal, 90 vertical
      i16("ShadedByFixedObstacles", 626),          // check box
      i16("DetailedObstacleInput", 628),           // 1 = obstacles by geometry, 0 = by the three factors
      f32("OverhangDimA", 630),                    // projection [m]
      f32("OverhangDimB", 634),                    // distance [m]
      f32("LeftWallDimA", 638),                    // [m]
      f32("LeftWallDimB", 642),                    // [m]
      f32("RightWallDimA", 646),                   // [m]
      f32("RightWallDimB", 650),                   // [m]
      f32("SurroundingDimA", 654),                 // extent [m]
      f32("SurroundingDimB", 658),                 // distance [m]
      f32("SurroundingSectors", 662, 8),           // 1 = a building stands in the sector, else 0
      f32("TotalWidth", 694),                      // [m]
      f32("TotalHeight", 698),                     // height or length [m]
      text("Comment", 702, 150),
      f32("UReference", 852),                      // result [W/(m²·K)]
      f32("UReferenceSecond", 856),                // result [W/(m²·K)]
      f32("HeatTransferCoefficient", 860),         // result [W/K]
      f32("HeatTransferReference", 864),           // result [W/K]
      f32("HeatTransferReferenceSecond", 868),     // result [W/K]
      f32("SolarGains", 872, 13),                  // result; [0] year, [1..12] months
      f32("SolarGainsReference", 924, 13),         // result; [0] year, [1..12] months
      f32("HeatTransferN20", 976),                 // result [W/K]
      f32("Emissivity", 980),                      // outer surface, from the construction type
      f32("DoubleSkin", 984),                      // 1 = ventilated double skin, else 0
      f32("Reserved1", 988),                       // zeroed by the calculation module
      f32("SkyViewFactor", 992),                   // 0..1
      f32("ReservedValues", 996, 295),             // reserved, carried as read
      text("ReservedTexts", 2176, 150, 10),        // reserved, carried as read
  };
};

using OpaqueRecord = Record<OpaqueRecordLayout>;

// Tag of every record the page writes, and the tag of the previous format (same layout).
inline constexpr std::string_view kOpaqueVersionTag = "2020.4";
inline constexpr std::string_view kOpaqueOlderVersionTag = "2020";

// The blank construction of a new or cleared form. With `implicit_shading_walls` (the setting for
// default shading walls) it starts shaded by fixed obstacles given by factors, Fh 0.75.
[[nodiscard]] OpaqueRecord new_opaque_record(bool implicit_shading_walls);

// True when the form holds no input: NetSurface and UValue both exactly 0.
[[nodiscard]] bool is_form_empty(const OpaqueRecord& r);

// True when the construction lacks something the calculation needs: no orientation (9), no type, or a
// U-value or net area not above 0.
[[nodiscard]] bool is_incomplete(const OpaqueRecord& r);

// The ids of the placed openings: the elements of OpeningNumbers above 0, in index order.
[[nodiscard]] std::vector<float> placed_opening_numbers(const OpaqueRecord& r);

// Writes `ids` into OpeningNumbers from element 0 without gaps (at most 100, later ones dropped); the
// remaining elements become −1.
void set_opening_numbers(OpaqueRecord& r, std::span<const float> ids);

// Frees every element of OpeningNumbers (−1): a copied construction never claims the openings of the
// one it was copied from.
void clear_opening_numbers(OpaqueRecord& r);

// The sky view factor to use: a record of the previous format ("2020") never stored one, so it is 1
// for a horizontal construction (Slope exactly 0) and 0.5 otherwise; any other tag gives the stored value.
[[nodiscard]] float effective_sky_view_factor(const OpaqueRecord& r);

}  // namespace common::records
