// floor_record.h: FloorRecord, one construction in contact with the ground (slab on ground, suspended
// floor, heated or unheated basement, or a construction with a temperature reduction factor), the
// record of the per-zone file base + "P" + zone number (5,238 bytes). The ground-contact page writes the
// inputs; the calculation module writes the results block (offsets 706 to 1309) and the annual losses.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "common/records/opaque_record.h"
#include "common/records/record.h"

namespace common::records {

// How the heat transfer through the ground is computed (`CalcMethod`).
enum class FloorCalcMethod : int16_t {
  Detailed = 0,         // "podrobný výpočet podle EN ISO 13370"
  ReductionFactor = 1,  // "přibližný výpočet s pomocí činitele teplotní redukce" (RF)
};

// The EN ISO 13370 case of a detailed calculation (`FloorType`).
enum class FloorType : int16_t {
  SlabOnGround = 0,      // case 0
  SuspendedFloor = 1,    // case 1, over a crawl space
  HeatedBasement = 2,    // case 2
  UnheatedBasement = 3,  // case 3, floor above a partly or wholly unheated basement
};

enum class EdgeInsulation : int16_t { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };

enum class CrawlVentilation : int16_t { None = 0, Natural = 1, ForcedFromInside = 2, ForcedFromOutside = 3 };

// What a heated-basement record evaluates (`BasementScope`).
enum class BasementScope : int16_t { WholeBasement = 0, FloorOnly = 1, WallsOnly = 2 };

// Lengths in m, areas in m², resistances in m²K/W, U in W/(m²K), conductivities and psi in W/(mK).
// The monthly arrays of the results block hold January..December at elements 0..11.
struct FloorRecordLayout {
  static constexpr std::string_view kName = "FloorRecord";
  static constexpr std::string_view kFileSuffix = "P";
  static constexpr std::size_t kLength = 5238;
  static constexpr Field kFields[] = {
      text("VersionTag", 0, 10),                       // "2020"
      i16("CalcMethod", 10),                           // FloorCalcMethod
      i16("FloorType", 12),                            // FloorType
      i16("Included", 14),                             // 1 = included in the calculation
      text("CompositionName", 16, 150),                // construction type (DT6) of the floor
      text("Comment", 166, 150),
      i16("ChangedConstruction", 316),                 // ChangeCategory
      text("TypeCode", 318, 10),                       // requirement-type code, e.g. "FloorGro11"
      f32("UN20", 328),
      f32("URec", 332),
      f32("URq", 336),
      f32("GroundConductivity", 340),
      f32("JunctionPsi", 344),                         // external wall / floor junction
      f32("GroundwaterFactor", 348),                   // Gw [-]
      f32("FloorArea", 352),                           // A
      f32("ExposedPerimeter", 356),                    // P
      f32("SlabWallThickness", 360),                   // case 0: w
      f32("SlabFloorResistance", 364),                 // case 0: Rf
      i16("EdgeInsulation", 368),                      // case 0: EdgeInsulation
      i16("EdgePsiKnown", 370),                        // case 0: 1 = EdgePsi entered
      f32("EdgeThickness", 372),                       // case 0 (the horizontal one when both)
      f32("EdgeConductivity", 376),
      f32("EdgeWidth", 380),                           // width (horizontal) or depth (vertical)
      f32("EdgePsi", 384),
      f32("FloorHeatingArea", 388),
      f32("FloorHeatingResistance", 392),
      f32("Reserve396", 396),                          // not used; carried as read
      f32("FloorHeatingPower", 400),                   // [W/m²]
      f32("CrawlWallThickness", 404),                  // case 1
      f32("CrawlFloorResistance", 408),
      f32("CrawlWallResistance", 412),
      f32("CrawlBaseResistance", 416),
      f32("CrawlFloorHeight", 420),                    // h
      f32("CrawlBaseDepth", 424),                      // z
      i16("CrawlVentilation", 428),                    // CrawlVentilation
      f32("VentOpeningArea", 430),                     // [m²]
      f32("WindSpeed", 434),                           // at 10 m [m/s]
      f32("WindShieldFactor", 438),                    // [-]
      f32("ForcedAirFlow", 442),                       // [m³/s]
      i16("BasementScope", 446),                       // case 2: BasementScope
      f32("HeatedBasementFloorResistance", 448),
      f32("HeatedBasementWallThickness", 452),
      text("WallCompositionName", 456, 150),           // case 2: construction type of the wall
      f32("HeatedBasementWallResistance", 606),
      f32("HeatedBasementDepth", 610),                 // z
      i16("HeatedWallAreaManual", 614),                // 1 = typed, 0 = P × z
      f32("HeatedBasementWallArea", 616),
      i16("ChangedWall", 620),                         // ChangeCategory of the basement wall
      text("WallTypeCode", 622, 10),
      f32("WallUN20", 632),
      f32("WallURec", 636),
      f32("WallURq", 640),
      f32("UnheatedWallThickness", 644),               // case 3
      f32("UnheatedHeatedPartArea", 648),
      f32("UnheatedFloorResistance", 652),
      f32("UnheatedBasementFloorResistance", 656),
      f32("UnheatedWallResistanceBelow", 660),
      f32("UnheatedWallResistanceAbove", 664),
      f32("UnheatedAirChange", 668),                   // [1/h]
      f32("UnheatedAirVolume", 672),                   // [m³]
      f32("UnheatedFloorHeight", 676),                 // h
      f32("UnheatedBasementDepth", 680),               // z
      i16("UnheatedWallAreaManual", 684),              // 1 = typed, 0 = P × h and P × z
      f32("UnheatedWallAreaAbove", 686),
      f32("UnheatedWallAreaBelow", 690),
      f32("ReducedArea", 694),                         // RF: area
      f32("ReducedU", 698),                            // U without the ground, from the type
      f32("ReductionFactor", 702),                     // RF: b [-]
      f32("ResultFloor1", 706),                        // results block from here to HRequirementWall
      f32("ResultFloor2", 710),
      f32("ResultFloor3", 714),
      f32("ResultWall1", 718),
      f32("ResultWall2", 722),
      f32("ResultWall3", 726),
      f32("ResultRef1Floor1", 730),
      f32("ResultRef1Floor2", 734),
      f32("ResultRef1Floor3", 738),
      f32("ResultRef1Floor4", 742),
      f32("ResultRef2Floor1", 746),
      f32("ResultRef2Floor2", 750),
      f32("ResultRef2Floor3", 754),
      f32("ResultRef2Floor4", 758),
      f32("ResultRef1Wall1", 762),
      f32("ResultRef1Wall2", 766),
      f32("ResultRef1Wall3", 770),
      f32("ResultRef1Wall4", 774),
      f32("ResultRef2Wall1", 778),
      f32("ResultRef2Wall2", 782),
      f32("ResultRef2Wall3", 786),
      f32("ResultRef2Wall4", 790),
      f32("MonthlyFloor", 794, 12),                    // [°C] of the virtual ground layer
      f32("MonthlyRef1Floor", 842, 12),
      f32("MonthlyRef2Floor", 890, 12),
      f32("MonthlyWall", 938, 12),
      f32("MonthlyRef1Wall", 986, 12),
      f32("MonthlyRef2Wall", 1034, 12),
      f32("HFloor", 1082),                             // [W/K]
      f32("HFloorMonthly", 1086, 12),
      f32("HRefFloor", 1134),
      f32("HRefFloorMonthly", 1138, 12),
      f32("HRef2Floor", 1186),
      f32("HWall", 1190),
      f32("HWallMonthly", 1194, 12),
      f32("HRefWall", 1242),
      f32("HRefWallMonthly", 1246, 12),
      f32("HRef2Wall", 1294),
      f32("JunctionH", 1298),                          // P × JunctionPsi [W/K]
      f32("HRequirement", 1302),                       // [W/K]
      f32("HRequirementWall", 1306),                   // [W/K], last field of the results block
      f32("AnnualLossFloor", 1310),                    // [kWh]
      f32("AnnualLossWall", 1314),                     // [kWh]
      f32("VerticalEdgeThickness", 1318),              // case 0 with both edge insulations
      f32("VerticalEdgeConductivity", 1322),
      f32("VerticalEdgeDepth", 1326),
      f32("ReserveSingle1", 1330),                     // reserves: never written, carried as read
      f32("ReserveSingle2", 1334),
      f32("ReserveSingle3", 1338),
      f32("ReserveSingle4", 1342),
      f32("ReserveSingle5", 1346),
      f32("ReserveSingle6", 1350),
      f32("ReserveSingle7", 1354),
      f32("ReserveSingle8", 1358),
      f32("ReserveSingle9", 1362),
      f32("ReserveValues", 1366, 218),
      text("ReserveTexts", 2238, 150, 20),
  };
};

using FloorRecord = Record<FloorRecordLayout>;

inline constexpr std::string_view kFloorVersionTag = "2020";

// The blank construction of a new form. WindSpeed takes the task's wind speed when that is positive.
[[nodiscard]] FloorRecord new_floor_record(float task_wind_speed);

// True when the record holds no input of its method and case, as the calculation module decides it:
// RF needs ReducedArea or ReducedU above 0 or a ReductionFactor other than 0; the detailed method needs
// JunctionPsi other than 0, FloorArea or ExposedPerimeter above 0, or an input of its case above 0
// (WindSpeed does not count). A CalcMethod other than 0 or 1 names no method and counts as empty.
[[nodiscard]] bool is_empty_floor_record(const FloorRecord& r);

// Whether a zone has ground-contact data: some record with Included 1 is not empty.
[[nodiscard]] bool zone_has_ground_contact_data(std::span<const FloorRecord> records);

}  // namespace common::records
