/*
 * Describes the page's number fields in one table, indexed by the field's number: the record field
 * behind it, its limits, whether it is clamped, the tools it offers, its help index and whether a
 * change refreshes the overview row. The helpers L and C build the two kinds of entry, with and
 * without limits. GroundField hands out an entry, and ToolItemsOf turns the entry's tool kind into
 * menu items and a text number.
 */
#include "main/pages/ground/ground_fields.h"

namespace pages::ground {
namespace {

using T = FieldTools;

// Limited field: record field, limits, quantity text, clamp, tools, help index, row refresh.
constexpr GroundNumberField L(common::records::FloorRecord::F32 f, float lo, float hi, int name, bool clamp, T tools, int help,
                              bool row = false) {
  // The `true` marks the field as limited, which is what sets it apart from an entry made by C.
  // `row` defaults to false, so a field whose change must reach the overview list has to say so in
  // the table.
  return {f, true, lo, hi, name, clamp, tools, help, row};
}
// A value taken from the chosen composition: no limits, no marker.
constexpr GroundNumberField C(common::records::FloorRecord::F32 f, bool clamp, int help, bool row = false) {
  // The zeros stand in for limits and quantity text and mean nothing while the limited flag is
  // false. T::None goes with it, so such a field offers no tools.
  return {f, false, 0, 0, 0, clamp, T::None, help, row};
}

// Upper limit for the larger areas, the perimeter, the air volume and the heating power; fields 32
// and 44 have a lower one of 10000.
constexpr float kBig = 100000;

// The position in the table is the field number, the same one that the caption table and the
// layout use, so a new entry belongs at the end; one put in the middle would shift those after it.
// Entries 50 to 52 repeat the limits, texts, tools and help of 7 to 9, the other column of the
// edge insulation, so a changed limit there has to be made in both places. The six requirement
// values, 37, 42, 43, 46, 48 and 49, likewise share the range 0.01 to 5 and are clamped.
const std::array<GroundNumberField, kNumberFields> kFields = {{
    L("GroundConductivity", 0.1f, 50, 1229, true, T::None, 48, true),                  // 0
    L("JunctionPsi", -100, 100, 1222, false, T::BridgeCatalogues, 49),                 // 1
    L("GroundwaterFactor", 0, 10, 1230, false, T::None, 50),                           // 2
    L("FloorArea", 0.1f, kBig, 1231, true, T::Calculation, 51, true),                  // 3
    L("ExposedPerimeter", 0.1f, kBig, 1232, true, T::None, 52, true),                  // 4
    L("SlabWallThickness", 0.01f, 10, 1233, true, T::None, 54, true),                  // 5
    C("SlabFloorResistance", true, 55),                                                // 6
    L("EdgeThickness", 0.001f, 10, 1235, false, T::None, 58),                          // 7
    L("EdgeConductivity", 0.01f, 10, 1229, false, T::MaterialCatalogue, 59, true),     // 8
    L("EdgeWidth", 0.01f, 10, 1236, false, T::None, 60),                               // 9
    L("EdgePsi", -100, 100, 1222, false, T::BridgeCatalogues, 61),                     // 10
    L("CrawlWallThickness", 0.01f, 10, 1233, false, T::None, 62, true),                // 11
    C("CrawlFloorResistance", false, 63),                                              // 12
    L("CrawlWallResistance", 0.01f, 100, 1234, false, T::ConstructionCatalogue, 64),   // 13
    L("CrawlBaseResistance", 0, 100, 1234, false, T::ConstructionCatalogue, 65),       // 14
    L("CrawlFloorHeight", 0, 10, 1237, false, T::None, 66),                            // 15
    L("CrawlBaseDepth", 0, 10, 1238, false, T::None, 67),                              // 16
    L("VentOpeningArea", 0, 10, 1239, false, T::Calculation, 69),                      // 17
    L("WindSpeed", 0, 100, 1240, false, T::None, 70),                                  // 18
    L("WindShieldFactor", 0, 10, 1241, false, T::None, 71),                            // 19
    L("ForcedAirFlow", 0, 100, 1242, false, T::None, 72),                              // 20
    L("HeatedBasementWallThickness", 0.01f, 10, 1233, false, T::None, 73, true),       // 21
    C("HeatedBasementFloorResistance", false, 74),                                     // 22
    C("HeatedBasementWallResistance", false, 75, true),                                // 23
    L("HeatedBasementDepth", 0.1f, 50, 1238, false, T::None, 76, true),                // 24
    L("UnheatedWallThickness", 0.01f, 10, 1233, false, T::None, 77, true),             // 25
    C("UnheatedFloorResistance", false, 78),                                           // 26
    L("UnheatedBasementFloorResistance", 0.01f, 100, 1234, false, T::ConstructionCatalogue, 79),  // 27
    L("UnheatedWallResistanceBelow", 0.01f, 100, 1234, false, T::ConstructionCatalogue, 80),      // 28
    L("UnheatedAirChange", 0, 100, 1243, false, T::None, 81),                          // 29
    L("UnheatedAirVolume", 0.1f, kBig, 1244, false, T::Calculation, 82),               // 30
    L("UnheatedFloorHeight", 0, 100, 1237, false, T::None, 83),                        // 31
    L("UnheatedHeatedPartArea", 0, 10000, 1245, false, T::Calculation, 84),            // 32
    L("UnheatedBasementDepth", 0.1f, 50, 1238, false, T::None, 85, true),              // 33
    L("ReducedArea", 0.1f, kBig, 3033, false, T::Calculation, 116, true),              // 34
    C("ReducedU", false, 117, true),                                                   // 35
    L("ReductionFactor", 0.01f, 10, 3035, false, T::Calculation, 118, true),           // 36
    L("UN20", 0.01f, 5, 8342, true, T::Calculation, 245, true),                        // 37
    L("UnheatedWallResistanceAbove", 0.01f, 100, 1234, false, T::ConstructionCatalogue, 299),     // 38
    L("UnheatedWallAreaBelow", 0.1f, kBig, 15462, false, T::Calculation, 404),         // 39
    L("HeatedBasementWallArea", 0.1f, kBig, 15462, false, T::Calculation, 404, true),  // 40
    L("UnheatedWallAreaAbove", 0.1f, kBig, 15462, false, T::Calculation, 466),         // 41
    L("URq", 0.01f, 5, 8342, true, T::Calculation, 563, true),                         // 42
    L("URec", 0.01f, 5, 8342, true, T::Calculation, 564),                              // 43
    L("FloorHeatingArea", 0, 10000, 211, true, T::Calculation, 356),                   // 44
    L("FloorHeatingResistance", 0, 100, 1234, true, T::Calculation, 105),              // 45
    L("WallURq", 0.01f, 5, 8342, true, T::Calculation, 563, true),                     // 46
    L("FloorHeatingPower", 0, kBig, 1374, true, T::None, 357),                         // 47
    L("WallURec", 0.01f, 5, 8342, true, T::Calculation, 564),                          // 48
    L("WallUN20", 0.01f, 5, 8342, true, T::Calculation, 245, true),                    // 49
    L("VerticalEdgeThickness", 0.001f, 10, 1235, false, T::None, 58),                  // 50
    L("VerticalEdgeConductivity", 0.01f, 10, 1229, false, T::MaterialCatalogue, 59),   // 51
    L("VerticalEdgeDepth", 0.01f, 10, 1236, false, T::None, 60),                       // 52
}};

}  // namespace

// Checked access: an index past the table throws std::out_of_range, and so does a negative one,
// because the cast turns it into a huge unsigned number. The reference stays valid as the table is
// static.
const GroundNumberField& GroundField(int index) { return kFields.at(static_cast<std::size_t>(index)); }

// Gives up to two item numbers and the text number that goes with them. For field 1, with the
// bridge catalogues, that is items 3 and 8 with text 1144; a kind with a single item has -1 in the
// second place, as in {4, -1} for a calculation.
ToolItems ToolItemsOf(FieldTools tools) {
  switch (tools) {
    case T::BridgeCatalogues: return {{3, 8}, 1144};
    case T::Calculation: return {{4, -1}, 834};
    case T::MaterialCatalogue: return {{1, -1}, 1228};
    case T::ConstructionCatalogue: return {{2, 4}, 1143};
    case T::None: break;
  }
  // Reached for None and for a kind without a case above, so a new kind of tool yields a default
  // ToolItems until it gets its own case.
  return {};
}

}  // namespace pages::ground
