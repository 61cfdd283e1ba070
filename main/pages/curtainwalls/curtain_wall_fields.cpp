/*
 * Describes the curtain-wall page's number boxes in two constant tables and answers lookups in
 * them. The page's code walks the tables to wire, colour, show and gather its boxes, so a box's
 * record field, patterns and limits are changed here and not in the handlers. The tables live for
 * the whole run, so the spans and the pointers handed out stay valid and need no release. The
 * settings keys of the remembered device values are kept apart, in a switch by box index.
 */
#include "main/pages/curtainwalls/curtain_wall_fields.h"

#include <array>

namespace pages::curtainwalls {
namespace {

// These masks show at least two decimals; the first two allow up to four, so 0.5 reads 0.50 and
// 0.1234 keeps all its digits.
constexpr std::string_view kLong = "#########0.00##";
constexpr std::string_view kShow = "#####0.00##";
constexpr std::string_view kObstacle = "######0.00";

// The rows are positional aggregates, so a value left out or swapped shifts silently into another
// member of a similar type. The indexes have gaps (5, 7, 13 to 18, 24, 27 and 34 are absent), so a
// row's position is not its index. Display-only rows carry an empty leaving pattern and zero
// limits.
constexpr std::array kNumbers{
    NumberField{0, "ReductionFactor", kShow, true, kLong, 0.01f, 5, Clamp::None, 7135, true, 599},
    NumberField{1, "RequiredU", "#####0.00#", true, "#####0.00#", 0.01f, 10, Clamp::None, 8342, true, 600},
    NumberField{2, "RecommendedU", "#####0.00#", true, "#####0.00#", 0.01f, 10, Clamp::None, 8342, false, 601},
    NumberField{3, "RequiredUN20Transparent", "#####0.00#", false, {}, 0, 0, Clamp::None, 0, true, 602},
    NumberField{4, "DeviceSolarTransmittance", kShow, true, kLong, 0, 1, Clamp::ZeroToOne, 0, false, 829},
    NumberField{6, "DeviceReductionFactor", kShow, true, kLong, 0, 1, Clamp::ZeroToOne, 0, false, 176},
    NumberField{8, "RequiredUN20Opaque", "#####0.00#", false, {}, 0, 0, Clamp::None, 0, true, 602},
    NumberField{9, "ShadingFactorBuildings", kShow, true, kLong, 0, 1, Clamp::ZeroToOne, 0, false, 44},
    NumberField{10, "ShadingFactorOverhangs", kShow, true, kLong, 0, 1, Clamp::ZeroToOne, 0, false, 45},
    NumberField{11, "ShadingFactorFins", kShow, true, kLong, 0, 1, Clamp::ZeroToOne, 0, false, 46},
    NumberField{12, "SectionCount", "#####0.0###", true, "#####0.0###", 0.1f, 1000, Clamp::None, 1225, true, 603},
    NumberField{19, "BuildingNumber", "##0", true, "##0", 0, 50, Clamp::None, 9506, false, 352},
    NumberField{20, "PanelAbsorptance", kShow, false, {}, 0, 0, Clamp::None, 0, false, 90},
    NumberField{21, "DeviceSolarReflectance", kShow, true, kLong, 0, 1, Clamp::ZeroToOne, 0, false, 830},
    NumberField{22, "OverhangDistance", "#####0.00", true, kObstacle, 0, 50, Clamp::NoNegative, 9998, false, 366},
    NumberField{23, "OverhangProjection", "#####0.00", true, kObstacle, 0, 50, Clamp::NoNegative, 9998, false, 365},
    NumberField{25, "LeftFinProjection", "#####0.00", true, kObstacle, 0, 50, Clamp::NoNegative, 9998, false, 368},
    NumberField{26, "LeftFinDistance", "#####0.00", true, kObstacle, 0, 50, Clamp::NoNegative, 9998, false, 366},
    NumberField{28, "RightFinProjection", "#####0.00", true, kObstacle, 0, 50, Clamp::NoNegative, 9998, false, 368},
    NumberField{29, "RightFinDistance", "#####0.00", true, kObstacle, 0, 50, Clamp::NoNegative, 9998, false, 366},
    NumberField{30, "SkyViewFactor", "#0.0#", true, "#0.0#", 0, 1, Clamp::ZeroToOne, 0, false, 806},
    NumberField{31, "ObstacleDistance", "#####0.00", true, kObstacle, 0, 50, Clamp::NoNegative, 9998, false, 366},
    NumberField{32, "ObstacleHeight", "#####0.00", true, kObstacle, 0, 50, Clamp::NoNegative, 9998, false, 369},
    NumberField{33, "DeviceLightTransmittance", kShow, true, kLong, 0, 1, Clamp::ZeroToOne, 0, false, 828},
    NumberField{35, "ShutterResistance", kShow, true, kLong, 0, 10, Clamp::NoNegative, 10001, false, 371},
};

// Here position and index agree from 0 to 15, and ShowFormRecord relies on it by subscripting the
// span with the box index. Keep the rows dense and in order; the members left out take the
// defaults of a display-only box.
constexpr std::array kTypeValues{
    NumberField{0, "SectionWidth", kShow},           NumberField{1, "SectionHeight", kShow},
    NumberField{2, "SectionArea", kShow},            NumberField{3, "SectionU", "#####0.000"},
    NumberField{4, "Slope", "#####0.0"},             NumberField{5, "TransparentU", "#####0.000"},
    NumberField{6, "SectionTransparentArea", "#####0.00#"}, NumberField{7, "GlazingG", "#####0.00#"},
    NumberField{8, "GlazingCorrectionFactor", "#####0.00#"}, NumberField{9, "TotalArea", kShow},
    NumberField{10, "TotalTransparentArea", kShow},  NumberField{11, "TotalOpaqueArea", kShow},
    NumberField{12, "OpaqueU", "#####0.000"},        NumberField{13, "SectionOpaqueArea", "#####0.00#"},
    NumberField{14, "JointLength", kShow},           NumberField{15, "JointPermeability", "#0.000000"},
};

}  // namespace

std::span<const NumberField> CurtainWallNumbers() { return kNumbers; }
std::span<const NumberField> CurtainWallTypeValues() { return kTypeValues; }

// Returns nullptr for an index without a row, such as 5. wireNumber and numberLeft dereference the
// result unchecked, so they may be given table indexes only.
const NumberField* FindNumberField(int index) {
  for (const NumberField& f : kNumbers)
    if (f.index == index) return &f;
  return nullptr;
}

// The number inside a key is not always the box index: box 6 is kept under 15 and box 4 under 20.
// The keys name stored settings, so renaming one would lose the value remembered under it.
// numberChanged takes an empty result as "do not remember".
std::string_view RememberedKeyOf(int index) {
  switch (index) {
    case 6: return "txtNumber(15)";
    case 4: return "txtNumber(20)";
    case 21: return "txtNumber(21)";
    case 33: return "txtNumber(33)";
    default: return {};
  }
}

}  // namespace pages::curtainwalls
