/*
 * Ties the windows page's controls to the fields of an opening's record and builds the overview
 * row of one opening. A single table pairs control and field; the display patterns and the boxes
 * that name a refused value are derived from it, while the index lists and the usual limits are
 * kept beside it and have to be extended by hand. For the overview, a record is first copied into
 * a plain row, the caller adds whether the opening is placed, and the row is then written into a
 * list item together with its colour and icon.
 */
#include "main/pages/windows/opening_controls.h"

#include <cmath>

#include "common/string_table.h"
#include "main/ui/number_pattern.h"
#include "main/ui/requirement_values.h"
#include "main/ui/solar_page_fields.h"
#include "platform/forms/list_view.h"
#include "platform/host/host.h"
#include "platform/text/fixed_text.h"

namespace pages::windows {
namespace {

using K = RecordControlKind;
// A 0 in a pattern is a digit that is always shown and a # one shown only when needed: kNum gives
// two to four decimals, kReq two or three, kDim exactly two.
constexpr std::string_view kNum = "#####0.00##";
constexpr std::string_view kReq = "#####0.00#";
constexpr std::string_view kDim = "##0.00";

// Index -1 marks a control that is not an element of a control array. The number after the field
// name is the element within the field: the eight chkSeg boxes share Segments through elements 0
// to 7. Only Number rows carry a pattern. Rows are processed in this order, so moving one changes
// when its control is set relative to the others.
constexpr RecordControl kRows[] = {
    {K::Check, "chkZahrnout", -1, "IncludeInCalculation", 0, "", 616},
    {K::ComboText, "txtString", -1, "WindowTypeName", 0, "", 497},
    {K::Text, "txtKomentar", -1, "Comment", 0, "", 598},
    {K::Number, "txtNumber", 0, "Width", 0, kNum, 34},
    {K::Number, "txtNumber", 1, "Height", 0, kNum, 35},
    {K::Number, "txtNumber", 2, "UValue", 0, kNum, 36},
    {K::Number, "txtNumber", 14, "RequiredU20", 0, kReq, 246},
    {K::Number, "txtNumber", 3, "PsiJamb", 0, kNum, 37},
    {K::Number, "txtNumber", 4, "PsiHead", 0, kNum, 38},
    {K::Number, "txtNumber", 5, "PsiSill", 0, kNum, 39},
    {K::Combo, "Combo1", -1, "Orientation", 0, "", 40},
    {K::Number, "txtNumber", 6, "SolarTransmittance", 0, kNum, 41},
    {K::Number, "txtNumber", 7, "GlazingCorrectionFactor", 0, kNum, 42},
    {K::Number, "txtNumber", 15, "DeviceShadingFactor", 0, kNum, 176},
    {K::Number, "txtNumber", 9, "ShadingFactorBuildings", 0, kNum, 44},
    {K::Number, "txtNumber", 10, "ShadingFactorOverhangs", 0, kNum, 45},
    {K::Number, "txtNumber", 11, "ShadingFactorFins", 0, kNum, 46},
    {K::Number, "txtNumber", 12, "WindowCount", 0, "#####0", 47},
    {K::Number, "txtNumber", 16, "Slope", 0, "#####0.0", 349},
    {K::Number, "txtNumber", 17, "CrackLength", 0, kNum, 350},
    {K::Number, "txtNumber", 18, "CrackPermeability", 0, "#0.000000", 351},
    {K::Number, "txtNumber", 19, "BuildingCoefficientB", 0, "##0", 352},
    {K::Number, "txtNumber", 23, "OverhangD", 0, kDim, 365},
    {K::Number, "txtNumber", 22, "OverhangL", 0, kDim, 366},
    {K::Number, "txtNumber", 24, "RequiredUSpecific", 0, kReq, 548},
    {K::Check, "chkStineni", -1, "DetailedObstacles", 0, "", 364},
    {K::Number, "txtNumber", 25, "RightFinD", 0, kDim, 368},
    {K::Number, "txtNumber", 26, "RightFinL", 0, kDim, 366},
    {K::ComboText, "cmbTyp_KOD", -1, "RequirementCode", 0, "", 0},
    {K::Number, "txtNumber", 28, "LeftFinD", 0, kDim, 368},
    {K::Number, "txtNumber", 29, "LeftFinL", 0, kDim, 366},
    {K::Number, "txtNumber", 32, "SurroundingL", 0, kDim, 369},
    {K::Number, "txtNumber", 31, "SurroundingD", 0, kDim, 366},
    {K::Combo, "cmbMenenaKce", -1, "ChangeKind", 0, "", 546},
    {K::Number, "txtNumber", 30, "SkyViewFactor", 0, "#0.0#", 806},
    {K::Check, "pchkProcento", -1, "FrameShareKnown", 0, "", 0},
    {K::Check, "pchkStand", -1, "FrameShareStandardSize", 0, "", 0},
    {K::Number, "ptxtNumber", 2, "FrameSharePercent", 0, kNum, 0},
    {K::Check, "pchkPoutec", -1, "GlazingBars", 0, "", 0},
    {K::Number, "ptxtNumber", 3, "GlazingArea", 0, kNum, 0},
    {K::Number, "ptxtNumber", 4, "GlazingU", 0, kNum, 0},
    {K::Check, "pchkDruhaVypln", -1, "SecondGlazing", 0, "", 0},
    {K::Number, "ptxtNumber", 13, "GlazingArea2", 0, kNum, 0},
    {K::Number, "ptxtNumber", 14, "GlazingU2", 0, kNum, 0},
    {K::Number, "ptxtNumber", 5, "FrameArea", 0, kNum, 0},
    {K::Number, "ptxtNumber", 6, "FrameU", 0, kNum, 0},
    {K::Number, "ptxtNumber", 7, "GlazingEdgeLength", 0, kNum, 0},
    {K::Number, "ptxtNumber", 8, "GlazingEdgePsi", 0, kNum, 0},
    {K::Number, "ptxtNumber", 9, "DeclaredGlazingArea", 0, kNum, 0},
    {K::Number, "ptxtNumber", 10, "DeclaredGlazingU", 0, kNum, 0},
    {K::Number, "ptxtNumber", 12, "DeclaredU", 0, kNum, 0},
    {K::Check, "pchkParapet", -1, "GlazingEdgePsiVariable", 0, "", 0},
    {K::Number, "ptxtNumber", 15, "GlazingEdgeLength2", 0, kNum, 0},
    {K::Number, "ptxtNumber", 16, "GlazingEdgePsi2", 0, kNum, 0},
    {K::Check, "chkPouzitaClona", -1, "MovableShading", 0, "", 825},
    {K::Check, "chkDetStineni", -1, "ShadingDetailsKnown", 0, "", 826},
    {K::Number, "txtNumber", 33, "DeviceLightTransmittance", 0, kNum, 828},
    {K::Number, "txtNumber", 20, "DeviceSolarTransmittance", 0, kNum, 829},
    {K::Number, "txtNumber", 21, "DeviceSolarReflectance", 0, kNum, 830},
    {K::Check, "chkZaluzie45", -1, "Blinds45", 0, "", 831},
    {K::Combo, "cmbOvladani", -1, "DeviceControl", 0, "", 832},
    {K::Number, "txtNumber", 35, "ShutterResistance", 0, kNum, 371},
    {K::Combo, "cmbOkenice", -1, "ShutterMode", 0, "", 833},
    {K::Check, "chkPvU", -1, "UComputedFromParts", 0, "", 0},
    {K::Combo, "pcmbPoutec", -1, "GlazingBarCountIndex", 0, "", 0},
    {K::Number, "txtNumber", 27, "RecommendedU", 0, kReq, 549},
    {K::Check, "chkPevnePrekazky", -1, "FixedObstacles", 0, "", 534},
    {K::Check, "chkSeg", 0, "Segments", 0, "", 535},
    {K::Check, "chkSeg", 1, "Segments", 1, "", 535},
    {K::Check, "chkSeg", 2, "Segments", 2, "", 535},
    {K::Check, "chkSeg", 3, "Segments", 3, "", 535},
    {K::Check, "chkSeg", 4, "Segments", 4, "", 535},
    {K::Check, "chkSeg", 5, "Segments", 5, "", 535},
    {K::Check, "chkSeg", 6, "Segments", 6, "", 535},
    {K::Check, "chkSeg", 7, "Segments", 7, "", 535},
    {K::Number, "txtNumber", 13, "TemperatureReductionFactor", 0, kNum, 144},
};

// Each index here has a txtNumber row in kRows. A number field added to the table is not reached
// through this list until its index is entered here too.
constexpr int kNumbers[] = {0,  1,  2,  3,  4,  5,  6,  7,  9,  10, 11, 12, 13, 14, 15, 16, 17,
                            18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 35};
// These are elements of ptxtNumber, a separate array: index 2 here is FrameSharePercent, whereas
// txtNumber(2) is UValue.
constexpr int kDetails[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16};

// Stands in a cell whose value is not above zero.
std::string Lacking() { return "---"; }

}  // namespace

std::span<const RecordControl> OpeningRecordControls() { return kRows; }

// The boxes come from the table, so a new row is covered by itself; only the window count is added
// by hand.
std::vector<FieldBox> OpeningBoxes() {
  std::vector<FieldBox> boxes = RecordControlBoxes(kRows);
  boxes.push_back({"WindowCount", "txtNumber", 12, 0});  // gathered as a count of its own
  return boxes;
}
// The control name is compared as well as the index, since ptxtNumber reuses the same indexes. The
// view returned points to a literal and stays valid.
std::string_view NumberPatternOf(int i) {
  for (const RecordControl& row : kRows)
    if (row.control == "txtNumber" && row.index == i) return row.pattern;
  // Reached only for an index without a row, such as 8 or 34.
  return kNum;
}

std::span<const int> NumberFieldIndexes() { return kNumbers; }
std::span<const int> DetailFieldIndexes() { return kDetails; }

// Only looks the limits up; comparing a value with them is left to the caller. Fields of one kind
// share a case and thus one name in the warning: a shading factor of 1.2 in field 9, 10 or 11
// exceeds the same upper limit of 1.
std::optional<NumberLimits> NumberLimitsOf(int i) {
  switch (i) {
    case 0: return NumberLimits{1219, 0.1f, 10};
    case 1: return NumberLimits{1220, 0.1f, 10};
    // The three Psi fields are the only ones whose usual range reaches below zero.
    case 3: case 4: case 5: return NumberLimits{1222, -10, 10};
    case 7: case 9: case 10: case 11: case 15: return NumberLimits{1224, 0, 1};
    case 12: return NumberLimits{1225, 1, 1000};
    case 13: return NumberLimits{7135, 0.01f, 5};
    case 14: case 24: case 27: return NumberLimits{8342, 0.01f, 10};
    case 19: return NumberLimits{9506, 0, 50};
    case 20: return NumberLimits{19581, 0, 1};
    case 21: return NumberLimits{19582, 0, 1};
    case 22: case 23: case 25: case 26: case 28: case 29: case 31: case 32: return NumberLimits{9998, 0, 50};
    case 30: return NumberLimits{19285, 0, 1};
    case 33: return NumberLimits{19580, 0, 1};
    case 35: return NumberLimits{10001, 0, 10};
    default: return std::nullopt;
  }
}

std::string OrientationName(int index) { return SolarOrientationName(index); }

float NextOpeningId(float& last_id, vbf::Host& host) {
  // The caller's last id is raised before the test and not set back, so once the limit is passed
  // every further call warns again. With a last id equal to the limit, this call is the first to
  // warn.
  last_id += 1;
  if (last_id > common::records::kMaxOpeningId) {
    host.beep();
    host.msgBox(common::str(17215) + "\r\n" + common::str(17216), vbf::MsgButtons::OK, vbf::MsgIcon::Critical,
                common::str(28));
  }
  return last_id;
}

// Leaves `placed` at false, because the record does not tell it; the caller has to set it before
// the row is filled, or a placed opening gets the icon of an unplaced one.
OpeningRow OpeningRowOf(const common::records::TransparentRecord& r) {
  OpeningRow row;
  row.typeName = r.text("WindowTypeName");
  row.comment = r.text("Comment");
  row.orientation = r.i16("Orientation");
  row.width = r.f32("Width");
  row.height = r.f32("Height");
  row.count = r.i16("WindowCount");
  row.u = r.f32("UValue");
  row.un20 = r.f32("RequiredU20");
  row.urq = r.f32("RequiredUSpecific");
  row.b = r.f32("TemperatureReductionFactor");
  row.included = r.i16("IncludeInCalculation") != 0;
  // The field is a float, so it is rounded before the comparison: 0.9999 still counts as shaded, 0
  // and 2 do not.
  row.shaded = std::nearbyint(r.f32("FixedObstacles")) == 1;
  row.changeKind = r.i16("ChangeKind");
  return row;
}

// The reference U of a U,N,20 of 1: the one rule the requirement blocks use.
double ReferenceUFactor::factor() const { return ReferenceU(1.0, requirementLevel, designTemperature); }

// Can be called again for an item already in the list: text, colours and icon are all set anew,
// and only the change kind cell may keep its earlier content.
void FillOpeningRow(vbf::ListItem& item, const OpeningRow& row, const ReferenceUFactor& reference, char separator) {
  const auto fixed = [separator](double v, int decimals) { return PatternText(v, decimals, decimals, separator); };
  // The test v > 0 is also false for a value that is not a number, which therefore shows as
  // lacking.
  const auto positive = [&](double v, int decimals) { return v > 0 ? fixed(v, decimals) : Lacking(); };
  item.text = " " + std::string(platform::text::trim_blanks(row.typeName));
  item.setSubItem(1, OrientationName(row.orientation));
  // One missing dimension blanks the whole size, so no half-filled "1,20 x" appears.
  item.setSubItem(2, row.width > 0 && row.height > 0 ? fixed(row.width, 2) + " x " + fixed(row.height, 2) + " m" : Lacking());
  item.setSubItem(3, positive(row.count, 0));
  item.setSubItem(4, positive(row.u, 3));
  item.setSubItem(5, positive(row.un20, 2));
  // The factor was computed for a U of 1 and scales in proportion: with a factor of 0.7 a U,N,20
  // of 1.5 becomes 1.05. Without a U,N,20 the product is 0 and the cell shows as lacking.
  item.setSubItem(6, positive(row.un20 * reference.factor(), 2));
  item.setSubItem(7, positive(row.urq, 2));
  // Unlike its neighbours this cell shows a zero as a number, since it does not go through
  // `positive`.
  item.setSubItem(8, fixed(row.b, 2));
  item.setSubItem(9, common::str(row.shaded ? 15400 : 15448));
  // Indexed by the change kind; kinds 0 and 1 use the same two texts as the shading cell before
  // it. A further kind needs both an entry here and a wider range check below.
  constexpr int kChange[] = {15448, 15400, 19767, 19768};
  // A kind the list does not know (nothing chosen) leaves what the cell showed.
  if (row.changeKind >= 0 && row.changeKind <= 3) item.setSubItem(10, common::str(kChange[row.changeKind]));
  item.setSubItem(11, std::string(platform::text::trim_blanks(row.comment)));
  const vbf::Color grey{0x00AAAAAA};
  item.foreColor = row.included ? vbf::Color{0x80000008} : grey;
  // Twelve entries cover indexes 0 to 11, the last being the comment cell; a further column needs
  // a longer list to follow the row's colour.
  item.subItemForeColors.assign(12, item.foreColor);
  // Required values, the reduction factor and the comment do not count here. Written as !(x > 0),
  // the tests also catch a value that is not a number.
  const bool incomplete = row.orientation == 9 || row.orientation < 0 || platform::text::trim_blanks(row.typeName).empty() || !(row.u > 0) ||
                          !(row.width > 0) || !(row.height > 0) || !(row.count > 0);
  // The order decides: exclusion hides incompleteness, and incompleteness hides placement. A
  // placed opening without a U value gets 13, and 14 once it is excluded.
  item.smallIcon = !row.included ? "14" : incomplete ? "13" : row.placed ? "15" : "4";
}

}  // namespace pages::windows
