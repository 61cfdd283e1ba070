// transparent_record.h: TransparentRecord, one group of like openings (windows, doors, skylights) of a
// zone, the record of the per-zone file base + "O" + zone number (3,552 bytes). The windows page and the
// new-opening page write it whole; the calculation module stores its results in the block from offset
// 612 on; opaque constructions refer to an opening by its OpeningId. This header also holds the codes of
// the movable shading device, shared with the curtain-wall record.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/records/opaque_record.h"
#include "common/records/record.h"

namespace common::records {

// Where a movable shading device sits (stored as a Single).
enum class DevicePosition : int16_t {
  OutsideGlazing = 0,  // "na venkovní straně zasklení"
  InsideGlazing = 1,   // "na vnitřní straně zasklení"
  BetweenPanes = 2,    // "mezi skly (u dvojitých a zdvojených oken)"
};

// How a movable shading device is operated (list position, stored as a Single).
enum class ShadingDeviceControl : int16_t {
  Manual300 = 0,           // manual, closed above 300 W/m²
  MotorisedManual300 = 1,  // motorised with manual control, closed above 300 W/m²
  MotorisedAuto200 = 2,    // motorised with automatic control, closed above 200 W/m²
  AlwaysClosed = 3,
  AlwaysOpen = 4,          // permanently open or not working
  Closed400 = 5,
  Closed500 = 6,
  Closed600 = 7,
};

struct TransparentRecordLayout {
  static constexpr std::string_view kName = "TransparentRecord";
  static constexpr std::string_view kFileSuffix = "O";
  static constexpr std::size_t kLength = 3552;
  static constexpr Field kFields[] = {
      text("VersionTag", 0, 10),                 // "2022"
      i16("IncludeInCalculation", 10),           // 1 = the openings enter the calculation
      text("WindowTypeName", 12, 150),           // window or door type of DT7
      text("Comment", 162, 150),
      f32("Width", 312),                         // of one opening [m]
      f32("Height", 316),                        // of one opening [m]
      f32("UValue", 320),                        // [W/(m²K)]
      f32("RequiredU20", 324),                   // U,N,20 [W/(m²K)]
      f32("PsiJamb", 328),                       // junction to the wall at the jambs [W/(mK)]
      f32("PsiHead", 332),                       // at the head [W/(mK)]
      f32("PsiSill", 336),                       // at the sill [W/(mK)]
      i16("Orientation", 340),                   // Orientation
      f32("SolarTransmittance", 342),            // g of the glazing
      f32("GlazingCorrectionFactor", 346),
      f32("DeviceShadingFactor", 350),           // movable device; the only movable input of old records
      f32("ShadingFactorBuildings", 354),        // 0..1
      f32("ShadingFactorOverhangs", 358),        // 0..1
      f32("ShadingFactorFins", 362),             // 0..1
      i16("WindowCount", 366),                   // like openings in this group
      f32("Slope", 368),                         // from the horizontal [deg]
      f32("CrackLength", 372),                   // [m]
      f32("CrackPermeability", 376),             // i,LV [m²/(s·Pa^0.67)]
      f32("BuildingCoefficientB", 380),          // B [Pa^0.67]
      f32("OverhangD", 384),                     // projection [m]
      f32("OverhangL", 388),                     // distance [m]
      f32("RequiredUSpecific", 392),             // U,rq [W/(m²K)]
      i16("DetailedObstacles", 396),             // 1 = obstacles as geometry
      f32("RightFinD", 398),                     // the page's LEFT side wall: projection [m]
      f32("RightFinL", 402),                     // the page's LEFT side wall: distance [m]
      text("RequirementCode", 406, 10),
      f32("LeftFinD", 416),                      // the page's RIGHT side wall: projection [m]
      f32("LeftFinL", 420),                      // the page's RIGHT side wall: distance [m]
      f32("OpeningId", 424),                     // unique in the task, exact up to 16,777,216
      f32("SurroundingL", 428),                  // overreach [m]
      f32("SurroundingD", 432),                  // distance [m]
      i16("ChangeKind", 436),                    // ChangeCategory
      f32("SkyViewFactor", 438),
      f32("Emissivity", 442),                    // outer surface, from the window type
      i16("FrameShareKnown", 446),
      i16("FrameShareStandardSize", 448),
      f32("FrameSharePercent", 450),             // [%], or the mean frame width [m] while not known
      i16("CasementCount", 454),                 // 0..3 for one to four casements
      i16("GlazingBars", 456),
      i16("StandardSizeKind", 458),              // 0 window, 1 sloped, 2 door, 3 lift-and-slide door
      i16("UwMethodTab", 460),                   // 0 computed by EN ISO 10077, 1 from declared value
      f32("GlazingArea", 462),                   // Ag [m²]
      f32("GlazingU", 466),                      // Ug [W/(m²K)]
      i16("SecondGlazing", 470),
      f32("GlazingArea2", 472),                  // [m²]
      f32("GlazingU2", 476),                     // [W/(m²K)]
      f32("FrameArea", 480),                     // Af [m²]
      f32("FrameU", 484),                        // Uf [W/(m²K)]
      f32("GlazingEdgeLength", 488),             // lg [m]
      f32("GlazingEdgePsi", 492),                // Psi,g [W/(mK)]
      f32("DeclaredGlazingArea", 496),           // [m²]
      f32("DeclaredGlazingU", 500),              // [W/(m²K)]
      f32("DeclaredU", 504),                     // [W/(m²K)]
      i16("GlazingEdgePsiVariable", 508),
      f32("GlazingEdgeLength2", 510),            // [m]
      f32("GlazingEdgePsi2", 514),               // [W/(mK)]
      f32("MovableShading", 518),                // flag 0/1
      f32("ShadingDetailsKnown", 522),           // flag 0/1
      f32("DeviceLightTransmittance", 526),
      f32("DevicePosition", 530),                // DevicePosition
      f32("DeviceSolarTransmittance", 534),      // tau,e,B
      f32("DeviceSolarReflectance", 538),        // rho,e,B
      f32("Blinds45", 542),                      // flag 0/1
      f32("DeviceControl", 546),                 // ShadingDeviceControl
      f32("ShutterResistance", 550),             // [m²K/W]
      f32("ShutterMode", 554),                   // list position
      i16("UComputedFromParts", 558),
      f32("UwStandardSize", 560),
      f32("GlazingBarCountIndex", 564),          // 0, 1, 2 for 1, 2, 3 bars
      f32("RecommendedU", 568),                  // U,rec [W/(m²K)]
      f32("FixedObstacles", 572),                // flag 0/1
      f32("Segments", 576, 8),                   // sectors with surrounding buildings, 0/1
      f32("TemperatureReductionFactor", 608),    // b
      f32("UReference", 612),                    // result
      f32("UReference2", 616),                   // result
      f32("HeatTransferCoefficient", 620),       // result [W/K]
      f32("HeatTransferReference", 624),         // result [W/K]
      f32("HeatTransferReference2", 628),        // result [W/K]
      f32("JunctionHeatTransfer", 632),          // result [W/K]
      f32("MonthlySeries1", 636, 13),            // result; [0] year, [1..12] months
      f32("MonthlySeries2", 688, 13),            // result
      f32("MonthlySeries3", 740, 13),            // result
      f32("MonthlySeries4", 792, 13),            // result
      f32("HeatTransferRequired", 844),          // result [W/K]
      f32("TransmissionEnergy", 848),            // result
      bytes("Reserved", 852, 1200),              // reserved, carried as read
      text("ReservedTexts", 2052, 150, 10),      // reserved, carried as read
  };
};

using TransparentRecord = Record<TransparentRecordLayout>;

inline constexpr std::string_view kTransparentVersionTag = "2022";
// Tag of records that never stored a sky view factor.
inline constexpr std::string_view kTransparentNoSkyViewTag = "2020";
// Largest opening id the windows page hands out without a warning.
inline constexpr float kMaxOpeningId = 9'999'999.0f;

// The blank opening of a new form with the given id. `implicit_shading` (the setting, on by default)
// makes it shaded by fixed obstacles given by factors, 0.75 for other buildings. The movable shading
// takes its built-in defaults (no device).
[[nodiscard]] TransparentRecord new_transparent_record(float opening_id, bool implicit_shading);

// Sets the movable-shading inputs to their built-in defaults: no device, light transmittance and
// shading factor 1, outside the glazing, tau 0, rho 0.7, blinds at 45°, control 0.
void set_default_movable_shading(TransparentRecord& r);

// True when none of Width, Height, UValue and SolarTransmittance is above 0.
[[nodiscard]] bool is_form_empty(const TransparentRecord& r);

// True when the group lacks something the calculation needs: a count below 1, no orientation (9), no
// window type, or U, width or height not above 0.
[[nodiscard]] bool is_incomplete(const TransparentRecord& r);

// Two opening ids name the same opening when they differ by less than 0.01.
[[nodiscard]] bool same_opening_id(float a, float b);

// The sky view factor to use: a "2020" record never stored one, so it is 1 when Slope is exactly 0 and
// 0.5 otherwise; any other tag gives the stored value.
[[nodiscard]] float effective_sky_view_factor(const TransparentRecord& r);

// A record not tagged "2022" holds, of the movable shading, only DeviceShadingFactor. This derives the
// rest from it: at 1 or above no device and light transmittance 1; below it a device with light
// transmittance DeviceShadingFactor − 0.05 (to two decimals, as the page keeps it); details unknown,
// outside the glazing, tau 0, rho 0.7, blinds at 45°, control and shutter mode 0. A "2022" record is left
// as it is. The tag is not changed.
void derive_movable_shading_of_older_record(TransparentRecord& r);

}  // namespace common::records
