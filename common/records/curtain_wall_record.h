// curtain_wall_record.h: CurtainWallRecord, one curtain wall (or a group of like ones of one type and
// orientation) of a zone, the record of the per-zone file base + "C" + zone number (5,056 bytes). It
// holds the wall's own inputs and a copy of its curtain-wall type's values (DT8), taken when the type is
// picked; the calculation module writes the result fields from offset 642 on.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "common/records/opaque_record.h"
#include "common/records/record.h"
#include "common/records/transparent_record.h"

namespace common::records {

struct CurtainWallRecordLayout {
  static constexpr std::string_view kName = "CurtainWallRecord";
  static constexpr std::string_view kFileSuffix = "C";
  static constexpr std::size_t kLength = 5056;
  static constexpr Field kFields[] = {
      text("VersionTag", 0, 10),                // "2022"
      text("TypeName", 10, 250),                // curtain-wall type of DT8
      i16("Included", 260),                     // 1 = takes part in the calculation
      text("Comment", 262, 150),
      f32("SectionWidth", 412),                 // characteristic section [m]
      f32("SectionHeight", 416),                // [m]
      f32("SectionArea", 420),                  // [m²]
      text("RequirementCode", 424, 10),         // e.g. "CurtainW11"; blank = none
      f32("SectionU", 434),                     // [W/(m²K)]
      f32("ReductionFactor", 438),              // b [-]
      i16("ChangedConstruction", 442),          // ChangeCategory
      f32("RequiredU", 444),                    // U,rq [W/(m²K)]
      f32("RecommendedU", 448),                 // U,rec [W/(m²K)]
      i16("Orientation", 452),                  // Orientation
      f32("Slope", 454),                        // from the horizontal [deg]
      f32("TransparentU", 458),                 // [W/(m²K)]
      f32("SectionTransparentArea", 462),       // [m²]
      f32("RequiredUN20Transparent", 466),      // [W/(m²K)]
      f32("GlazingG", 470),                     // total solar energy transmittance [-]
      f32("GlazingCorrectionFactor", 474),
      f32("GlazingEmissivity", 478),
      f32("PanelEmissivity", 482),
      f32("SkyViewFactor", 486),
      f32("DeviceReductionFactor", 490),        // movable device; the only movable input of old records
      f32("HasShadingDevice", 494),             // flag 0/1
      f32("DeviceDetailed", 498),               // flag 0/1
      f32("DeviceLightTransmittance", 502),
      f32("DevicePosition", 506),               // DevicePosition
      f32("DeviceSolarTransmittance", 510),     // TauE,B
      f32("DeviceSolarReflectance", 514),       // RoE,B
      f32("DeviceBlinds45", 518),               // flag 0/1
      f32("DeviceControl", 522),                // ShadingDeviceControl
      f32("ShutterMode", 526),                  // 0 closed after sunset, open after sunrise
      f32("ShutterResistance", 530),            // [m²K/W]
      f32("OpaqueU", 534),                      // [W/(m²K)]
      f32("SectionOpaqueArea", 538),            // [m²]
      f32("RequiredUN20Opaque", 542),           // [W/(m²K)]
      f32("PanelAbsorptance", 546),             // solar absorptance of the panel [-]
      i16("FixedObstacles", 550),               // flag
      i16("DetailedObstacles", 552),            // 1 = obstacles by geometry, 0 = by the three factors
      f32("ShadingFactorBuildings", 554),       // 0..1
      f32("ShadingFactorOverhangs", 558),       // 0..1
      f32("ShadingFactorFins", 562),            // 0..1
      f32("OverhangProjection", 566),           // [m]
      f32("OverhangDistance", 570),             // [m]
      f32("LeftFinProjection", 574),            // [m]
      f32("LeftFinDistance", 578),              // [m]
      f32("RightFinProjection", 582),           // [m]
      f32("RightFinDistance", 586),             // [m]
      f32("ObstacleHeight", 590),               // surrounding buildings, above the wall [m]
      f32("ObstacleDistance", 594),             // [m]
      i16("ObstacleSegments", 598, 8),          // flags
      f32("JointLength", 614),                  // [m]
      f32("JointPermeability", 618),            // i,LV
      f32("BuildingNumber", 622),               // B
      f32("SectionCount", 626),                 // like sections of this type and orientation
      f32("TotalArea", 630),                    // SectionArea × SectionCount [m²]
      f32("TotalTransparentArea", 634),         // [m²]
      f32("TotalOpaqueArea", 638),              // [m²]
      f32("UrefTransparent", 642),              // result [W/(m²K)]
      f32("UrefTransparentABC", 646),           // result
      f32("UrefOpaque", 650),                   // result
      f32("UrefOpaqueABC", 654),                // result
      f32("HdTransparent", 658),                // result [W/K]
      f32("HdTransparentRef", 662),             // result
      f32("HdTransparentABC", 666),             // result
      f32("HdOpaque", 670),                     // result
      f32("HdOpaqueRef", 674),                  // result
      f32("HdOpaqueABC", 678),                  // result
      f32("QsTransparentH", 682, 13),           // result; [0] year, [1..12] months
      f32("QsTransparentRefH", 734, 13),        // result
      f32("QsTransparentC", 786, 13),           // result
      f32("QsTransparentRefC", 838, 13),        // result
      f32("QsOpaque", 890, 13),                 // result
      f32("QsOpaqueRef", 942, 13),              // result
      f32("HN20Transparent", 994),              // result [W/K]
      f32("HN20Opaque", 998),                   // result [W/K]
      f32("HeatingSeasonLoss", 1002),           // result [kWh]
      f32("ReservedValue", 1006),               // reserved, carried as read
      f32("ReservedValues", 1010, 299),         // reserved; the system numbers them 1..299, here 0..298
      text("ReservedTexts", 2206, 150, 19),     // reserved; numbered 1..19, here 0..18
  };
};

using CurtainWallRecord = Record<CurtainWallRecordLayout>;

inline constexpr std::string_view kCurtainWallVersionTag = "2022";
// Tag of records that never stored a sky view factor.
inline constexpr std::string_view kCurtainWallNoSkyViewTag = "2020";

// The blank curtain wall of a new form. `implicit_shading` (the setting) makes it shaded by fixed
// obstacles given by factors, 0.75 for other buildings. The movable shading takes its built-in defaults.
[[nodiscard]] CurtainWallRecord new_curtain_wall_record(bool implicit_shading);

// Sets the movable-shading inputs to their built-in defaults: no device, light transmittance and
// shading factor 1, outside the glazing, TauE,B 0, RoE,B 0.7, blinds at 45°, control 0.
void set_default_movable_shading(CurtainWallRecord& r);

// True when none of SectionArea, SectionU, RequiredU and RecommendedU is above 0 (NaN is not).
[[nodiscard]] bool is_form_empty(const CurtainWallRecord& r);

// True when the wall lacks something the calculation needs: no type, section U, width, height or count
// not above 0, or no orientation (9).
[[nodiscard]] bool is_incomplete(const CurtainWallRecord& r);

// Whether a zone has curtain-wall data for the calculation: some record with Included 1 is not empty.
[[nodiscard]] bool zone_has_curtain_wall_data(std::span<const CurtainWallRecord> records);

// The sky view factor to use: a "2020" record never stored one, so it is 1 when Slope is exactly 0 and
// 0.5 otherwise; any other tag gives the stored value.
[[nodiscard]] float effective_sky_view_factor(const CurtainWallRecord& r);

// A record not tagged "2022" holds, of the movable shading, only DeviceReductionFactor. This derives the
// rest from it: at 1 or above no device and light transmittance 1; below it a device with light
// transmittance DeviceReductionFactor − 0.05 (to two decimals, as the page keeps it); details unknown,
// outside the glazing, TauE,B 0, RoE,B 0.7, blinds at 45°, control and shutter mode 0. A "2022" record is
// left as it is. The tag is not changed.
void derive_movable_shading_of_older_record(CurtainWallRecord& r);

}  // namespace common::records
