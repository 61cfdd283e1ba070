// profile_sections.cpp: the tables of the usage-profile page's quantity sections and number boxes.
#include "main/pages/profiles/profile_sections.h"

#include <array>
#include <stdexcept>
#include <utility>

namespace pages::profiles {
namespace {

using Q = main_hourly::ProfileQuantity;

// The fields stand in the order of ProfileSection. The series column must name annual boxes that
// open a 13-box row of kBoxes, since SeriesCaptionsFollowBoxes dereferences SeriesOf(first)
// without a null test; -1 pads the unused places. Where a quantity has a time share, its annual
// box comes second, as in {104, 117, -1}, and must agree with the pair in TimeShareOf. A nonzero
// text before the series gives the list its fourth method.
constexpr std::array kSections{
    ProfileSection{Q::kOccupancy, "Obsaz", "Obsaz", "grdObsazenost", "cmbPritomnost", 9, 0, "cmdPritomnostPoHodinach",
                   17792, 0, {8, -1, -1}},
    ProfileSection{Q::kHeatingSetpoint, "TiVyt", "Vyt", "grdTiVyt", "cmbTiVyt", 23, 1, "cmdTiPoHodinach", 17850, 17854,
                   {21, -1, -1}},
    ProfileSection{Q::kCoolingSetpoint, "TiChlaz", "Chlaz", "grdTiChlaz", "cmbTiChlaz", 29, 2, "cmdTiChlazPoHodinach",
                   19610, 17855, {35, -1, -1}},
    ProfileSection{Q::kNaturalVentilation, "PrirozVetr", "PrirozVetr", "grdPrirozVetr", "cmbPrirozVetr", 32, kNaturalPanel,
                   "cmdPrirozVetrPoHodinach", 17873, 0, {49, -1, -1}},
    ProfileSection{Q::kForcedVentilation, "NucVetr", "NucVetr", "grdNucVetr", "cmbNucVetr", 64, kForcedPanel,
                   "cmdNucVetrIn_PoHodinach", 17923, 0, {64, 78, 91}},
    ProfileSection{Q::kPersonGains, "ZiskyOsoby", "ZiskyOsoby", "grdZiskyOsoby", "cmbZiskyOsoby", 45, 4,
                   "cmdZiskyOsoby_PoHodinach", 17936, 0, {104, 117, -1}},
    ProfileSection{Q::kApplianceGains, "ZiskySpotr", "ZiskySpotr", "grdZiskySpotr", "cmbZiskySpotr", 43, 5,
                   "cmdZiskySpotr_PoHodinach", 17951, 0, {130, 143, -1}},
    ProfileSection{Q::kLighting, "Osvetleni", "Osvetleni", "grdOsvetleni", "cmbOsvetleni", 53, 6,
                   "cmdOsvetlenostPoHodinach", 19623, 0, {156, 169, -1}},
    ProfileSection{Q::kMoistureProduction, "Vlhkost", "Vlhkost", "grdVlhkost", "cmbVlhkost", 60, 7,
                   "cmdVlhkost_PoHodinach", 17970, 0, {182, 195, -1}},
    ProfileSection{Q::kHotWater, "TV", "TV", "grdTV", "cmbTV", 73, 10, "cmdTV_PoHodinach", 19633, 0, {210, -1, -1}},
    ProfileSection{Q::kMinHumidity, "RHPlus", "RHPlus", "grdRHPlus", "cmbMetodaRHPlus", 78, 8, "cmdRHPlus_PoHodinach",
                   19713, 19707, {223, -1, -1}},
    ProfileSection{Q::kMaxHumidity, "RHMinus", "RHMinus", "grdRHMinus", "cmbMetodaRHMinus", 81, 9,
                   "cmdRHMinus_PoHodinach", 19714, 19708, {236, -1, -1}},
};

// Short name for the rows below: C + 0 to C + 2 are places 100 to 102, the first three pages of
// SSTab8.
constexpr int C = kConstantsTab;
// The rows are grouped by where the boxes sit, not sorted by number, yet together they cover boxes
// 0 to 248 without gap or overlap: a row of 13 starting at 8 holds 8 to 20, the next 21 to 33,
// then 34 stands alone. SeriesOf relies on this, so a moved or lengthened row must not run into
// its neighbour. Two series may share a label array: in Label90 heating's months take elements 0
// to 11 and cooling's start at 12.
constexpr std::array kBoxes{
    NumberBoxes{0, 1, "FloorAreaPerPerson", 2, C + 0, 0, 15034, 0, "m2/os."},
    NumberBoxes{1, 1, "HeatPerPerson", 2, C + 0, 1, 17783, 1, "W/os."},
    NumberBoxes{2, 1, "VapourPerPerson", 2, C + 0, 2, 17785, 2, "(g/h)/os."},
    NumberBoxes{3, 1, "FreshAirPerPerson", 2, C + 0, 3, 17787, 3, "(m3/h)/os."},
    NumberBoxes{4, 1, "RequiredIlluminance", 2, C + 1, 4, 8111, 4, "lx"},
    NumberBoxes{5, 1, "AbsenceFactor", 2, C + 1, 5, 0},
    NumberBoxes{6, 1, "AreaUtilisationFactor", 2, C + 1, 6, 0},
    NumberBoxes{7, 1, "CharacteristicRoomIndex", 2, C + 1, 7, 16838},
    NumberBoxes{208, 1, "HotWaterPerPerson", 3, C + 2, 70, 18124, 24, "l/den/os."},
    NumberBoxes{209, 1, "HotWaterPerArea", 3, C + 2, 71, 18125, 25, "l/den/m2"},
    NumberBoxes{34, 1, "DesignIndoorTemperature", 2, kFrameTab, 25, 17851, 7, "°C"},
    NumberBoxes{8, 13, "Occupancy.Monthly", 2, 0, 10, 17837, 5, "%", 8, 17841, "Label80", 11},
    NumberBoxes{21, 13, "HeatingSetpoint.Monthly", 2, 1, 27, 19606, 6, "°C", kHeatingMonthsCaption, 19607, "Label90", 0},
    NumberBoxes{35, 13, "CoolingSetpoint.Monthly", 2, 2, 26, 19608, 8, "°C", kCoolingMonthsCaption, 19609, "Label90", 12},
    NumberBoxes{62, 1, "NaturalVentilation.RateWithoutPersons", 2, kNaturalPanel, 47, 17870, 15, "1/h"},
    NumberBoxes{63, 1, "NaturalVentilation.RateFullOccupancy", 2, kNaturalPanel, 48, 17871, 11, "1/h"},
    NumberBoxes{49, 13, "NaturalVentilation.Monthly", 2, kNaturalPanel, 31, 17866, 9, "1/h", 34, 17872, "Label91", 0},
    NumberBoxes{77, 1, "ForcedVentilation.RateOutsideOperation", 2, kForcedPanel, 49, 17875, 10, "1/h"},
    NumberBoxes{64, 13, "ForcedVentilation.MonthlySupply", 3, kForcedPanel, 65, 17921, 12, "m3/h/m2", 62, 17922, "Label92", 0, 0},
    NumberBoxes{78, 13, "ForcedVentilation.MonthlyExhaust", 3, kForcedPanel, 35, 17882, 13, "m3/h/m2", 36, 17883, "Label93", 0, 1},
    NumberBoxes{91, 13, "ForcedVentilation.MonthlyOperation", 2, kForcedPanel, 38, 17885, 14, "%", 37, 17886, "Label94", 0, 2},
    NumberBoxes{104, 13, "PersonGains.Monthly", 2, 4, 40, 17932, 16, "W/m2", 39, 17933, "Label95", 0, 0},
    NumberBoxes{117, 13, "PersonGains.MonthlyTimeShare", 2, 4, 42, 17934, 17, "%", 41, 17935, "Label96", 0, 1},
    NumberBoxes{130, 13, "ApplianceGains.Monthly", 2, 5, 44, 17949, 18, "W/m2", 50, 17950, "Label97", 0, 0},
    NumberBoxes{143, 13, "ApplianceGains.MonthlyTimeShare", 2, 5, 51, 17952, 19, "%", 52, 17953, "Label98", 0, 1},
    NumberBoxes{156, 13, "Lighting.MonthlyDay", 2, 6, 55, 19619, 20, "%", 54, 19620, "Label99", 0, 0},
    NumberBoxes{169, 13, "Lighting.MonthlyNight", 2, 6, 57, 19619, 21, "%", 56, 19620, "Label100", 0, 1},
    NumberBoxes{182, 13, "MoistureProduction.Monthly", 2, 7, 61, 17968, 22, "g/h/m2", 66, 17969, "Label101", 0, 0},
    NumberBoxes{195, 13, "MoistureProduction.MonthlyTimeShare", 2, 7, 67, 17934, 23, "%", 68, 17935, "Label102", 0, 1},
    NumberBoxes{223, 13, "MinHumidity.Monthly", 2, 8, 76, 19709, 28, "%", 77, 19711, "Label200", 0},
    NumberBoxes{236, 13, "MaxHumidity.Monthly", 2, 9, 79, 19710, 29, "%", 80, 19712, "Label201", 0},
    NumberBoxes{48, 1, "HotWater.PerUnit", 2, 10, 58, 18136, 27, "l/(m2.rok)"},
    NumberBoxes{210, 13, "HotWater.Monthly", 2, 10, 88, 19631, 26, "%", 74, 19632, "Label103", 0},
};

// A list with three items has no closing 0, so a reader must also stop at the end of the array.
// The last number is a list index, not a text: 1 selects the second item of cmbRocniSpotrebaTV,
// while index 0 there is the computed annual use.
constexpr std::array kChoices{
    ChoiceList{"cmbTypVetrani", 30, 17863, 3, {17864, 17865, 0}, 0},
    ChoiceList{"cmbMetodaPrirozVetr", 33, 17867, kNaturalPanel, {17869, 17868, 0}, 0},
    ChoiceList{"cmbMetodaNucVetr", 63, 17874, kForcedPanel, {17869, 17909, 17910}, -1},
    ChoiceList{"cmbMetodaZiskyOsoby", 46, 17929, 4, {17869, 17868, 0}, -1},
    ChoiceList{"cmbMetodaVlhkost", 59, 17966, 7, {17869, 17868, 0}, -1},
    ChoiceList{"cmbRocniSpotrebaTV", 72, 19628, 10, {19629, 19630, 0}, 1},
    ChoiceList{"cmbVychTV", 69, 18123, C + 2, {18129, 18130, 20144}, 0},
    ChoiceList{"cmbOsvetl", 82, 19973, C + 1, {19974, 19975, 19976}, 0},
};

}  // namespace

int MainTabOf(int place) {
  // The panels are tested first because 50 and 51 also lie below kConstantsTab and would otherwise
  // come back as tab numbers.
  if (place == kNaturalPanel || place == kForcedPanel) return 3;
  // Pages 0 to 10 return themselves; the constants pages (100 and up) and the frame (200) give -1.
  return place >= 0 && place < kConstantsTab ? place : -1;
}

// The span views a constant table of static lifetime, so callers may keep it; the same holds for
// the other table accessors here.
std::span<const ChoiceList> ChoiceLists() { return kChoices; }

namespace {
// The entry lists that follow the presence of persons while their method derives them, and the annual
// hot-water list that a use per general unit locks.
constexpr std::array kListFrames{ListFrame{"cmbPrirozVetr", 6}, ListFrame{"cmbNucVetr", 8}, ListFrame{"cmbZiskyOsoby", 10},
                                 ListFrame{"cmbRocniSpotrebaTV", 13}, ListFrame{"cmbVlhkost", 15}};
}  // namespace

std::span<const ListFrame> ListFrames() { return kListFrames; }

// Matches the exact control name: "cmbNucVetr" finds frame 8, while "cmbPritomnost" has no frame
// and gives nullptr, which the caller must test. The pointer leads into the static table and is
// not to be freed.
const ListFrame* FrameOfList(std::string_view list) {
  for (const ListFrame& f : kListFrames)
    if (f.list == list) return &f;
  return nullptr;
}

// The key is the caption's Label80 element, not the quantity: heating's 23 gives 18142, natural
// ventilation's 32 falls to the default. Renumbering a methodCaption in kSections without its case
// here silently brings the general caption.
int MethodCaptionText(const ProfileSection& s) {
  switch (s.methodCaption) {
    case 9: return 18144;
    case 23: return 18142;
    case 29: return 18143;
    case 53: return 19618;
    case 73: return 19627;
    case 78: return 19705;
    case 81: return 19706;
    default: return 17825;  // "Způsob zadání:"
  }
}

std::span<const ProfileSection> ProfileSections() { return kSections; }

// Returns a reference, so there is no empty result to test for.
const ProfileSection& SectionOf(main_hourly::ProfileQuantity q) {
  for (const ProfileSection& s : kSections)
    if (s.quantity == q) return s;
  // Reached when a quantity has no row in kSections; a new quantity needs its row before the page
  // asks for it.
  throw std::logic_error("no section of the quantity");
}

std::span<const NumberBoxes> NumberBoxTable() { return kBoxes; }

// Takes the annual box of the values, not a month or a share: 104 gives 117, but 105 and 117 give
// -1.
int TimeShareOf(int annual) {
  constexpr std::array<std::pair<int, int>, 3> kWithShare{{{104, 117}, {130, 143}, {182, 195}}};
  for (const auto& [value, share] : kWithShare)
    if (value == annual) return share;
  return -1;
}

// True for boxes 117 to 129, 143 to 155 and 195 to 207. SeriesFollowEntryMethod skips these series
// because it fills them along with their values.
bool IsTimeShareBox(int box) {
  // These must stay keys of kWithShare: for any other number TimeShareOf gives -1, and the range
  // test would then accept boxes 0 to 11.
  for (int annual : {104, 130, 182})
    if (box >= TimeShareOf(annual) && box < TimeShareOf(annual) + 13) return true;
  return false;
}

// Box 70 lies in 64 to 76 and gives the row of 64; single boxes such as 34, 48 or 77 give nullptr,
// which sends NumberBoxChanged to its switch on single boxes.
const NumberBoxes* SeriesOf(int box) {
  for (const NumberBoxes& row : kBoxes)
    if (row.count == 13 && box >= row.first && box < row.first + 13) return &row;
  return nullptr;
}

// Places whose rows in kBoxes have an innerTab of 0 or more need a case here, or those boxes have
// no tab control to lie on.
std::string_view InnerTabsOf(int place) {
  switch (place) {
    case kForcedPanel: return "SSTab3";
    case 4: return "SSTab4";
    case 5: return "SSTab5";
    case 6: return "SSTab6";
    case 7: return "SSTab7";
    default: return "";
  }
}

// Added to the five day types, this makes 6 rows for the occupancy, 10 for forced ventilation (a
// second course per day type) and 5 for the rest.
int ExtraGridRows(main_hourly::ProfileQuantity q) {
  if (q == Q::kOccupancy) return 1;
  if (q == Q::kForcedVentilation) return 5;
  return 0;
}

// The caller chooses between a section's prefix and its switches: heating's "TiVyt" gives
// chkTiVyt_atyp1, but its holiday switch needs "Vyt" for chkVyt_Svatky. Nothing here checks that
// such a control exists.
std::string ControlName(std::string_view kind, std::string_view prefix, std::string_view suffix) {
  return std::string(kind) + std::string(prefix) + std::string(suffix);
}

}  // namespace pages::profiles
