/*
 * Ties the controls of the sub-zone page to the fields of the sub-zone record through constant
 * tables of units, patterns, usual ranges and text numbers. BuildTable joins them into one list of
 * controls, and SubZoneFieldTable keeps two such lists, for stored and for recalculated averages.
 * The control index is the link between the tables, so a new number box may need a row among the
 * inputs, one among the hard limits and an index that no overview series covers. The remaining
 * functions look up or list the rows, and CorrectedInput brings a typed value back into its range.
 */
#include "main/pages/subzones/subzone_fields.h"

#include <algorithm>

namespace pages::subzones {
namespace {

using K = RecordControlKind;

// Stands for a missing upper bound. Code that reads a bound has to test for it first, as
// CorrectedInput does, since 0 is a real bound.
constexpr float kNone = -1;
constexpr int kSettings = 10;  // the forced-ventilation settings of the overview (SSTab3, tab 3)
// How a stored value is shown: one to three decimals unless the quantity is shown otherwise.
constexpr std::string_view kShown = "#######0.0##";
constexpr std::string_view kShownHumidity = "#######0.0#";

// A row is found by its first two values together: true means a txtNum box, false a txtNumber box,
// and both count from 0, so 0 is the floor space per person in one and the volume in the other.
// Rows are grouped by the part of the page, not by index. Number 48 has no field name, so it is
// shown and limited like the others but not stored through the field table.
constexpr InputNumber kNumbers[] = {
    {false, 0, kGeometry, 18053, "m3", "Volume", kShown, 0, 1e6f, 700, 770},
    {false, 1, kGeometry, 18054, "%", "AirVolumePercent", "#######0.0##", 0, 100, 701, 8023},
    {false, 63, kGeometry, 18073, "m3", "AirVolume", "#######0.0", 0, 1e6f, 0, 18973},
    {false, 2, kGeometry, 18056, "m2", "ReferenceFloorSpace", kShown, 0, 1e6f, 702, 8096},
    {false, 3, kGeometry, 18057, "m2", "InternalFloorSpace", kShown, 0, 1e6f, 703, 8096},
    {true, 0, kGeometry, 15034, "m2/os.", "FloorSpacePerPerson", kShown, 0, kNone, 0, 0, 15035},
    {false, 34, kGeometry, 18221, "", "MaxPersons", "######0.0", 0, 1e4f, 728, 18227},
    {false, 208, kGeometry, 19011, "", "DwellingUnits", "#####0.0##", 0, 1000, 796, 19012},
    {false, 9, kOperation, 18117, "m3/h", "NominalSupplyFlow", kShown, 0, 1e5f, 705, 18204},
    {false, 10, kOperation, 18118, "m3/h", "NominalExhaustFlow", kShown, 0, 1e5f, 706, 18204},
    {true, 1, kOperation, 17851, "°C", "DesignInternalTemperature", kShown, 0, kNone, 0, 0},
    {false, 20, kOperation, 19645, "%", "DaylightFactor", "#####0.0##", 0, 100, 839, 19646},
    {false, 48, kOperation, 20256, "%", "", kShown, 0, 100, 868, 8624},
    {false, 209, kOperation, 19028, "m3/h/os.", "FreshAirFullUse", kShown, 0, kNone, 0, 0, 18212},
    {false, 223, kOperation, 19027, "1/h", "AirChangeOutsideUse", kShown, 0, kNone, 0, 0},
    {true, 2, kLighting, 17987, "lx", "RequiredIlluminance", "######0.0#", 0, kNone, 312, 0},
    {false, 14, kLighting, 16964, "", "RoomIndex", "######0.0#", 0.6f, 5, 726, 16840},
    {false, 4, kLighting, 8092, "", "DaylightDependencyFactor", kShown, 0, 1, 159, 8105},
    {false, 5, kLighting, 16865, "", "ConstantIlluminanceFactor", kShown, 0.55f, 1, 531, 16871},
    {false, 6, kLighting, 16866, "", "LightSourceTypeFactor", kShown, 0.1f, 10, 532, 16872},
    {false, 7, kLighting, 18058, "", "ControlSystemFactor", kShown, 0, 1, 160, 8106},
    {false, 8, kLighting, 18059, "%", "LightSourceEfficacy", kShown, 0, 100, 255, 772},
    {false, 224, kLighting, 19434, "", "MaintenanceFactor", kShown, 0.1f, 1, 813, 19435},
    {false, 12, kLighting, 9337, "W/(m2.lx)", "LightingSpecificPower", "#######0.000", 0, kNone, 718, 0},
    {false, 11, kLighting, 18169, "W", "LightingPower", kShown, 0, 1e5f, 154, 8102},
    {false, 19, kLighting, 18199, "kWh/(m2.a)", "LightingSpecificEnergy", kShown, 0, 100, 285, 8626},
    {true, 3, kLighting, 16913, "", "AbsenceFactor", "######0.0#", 0, kNone, 0, 0},
    {true, 4, kLighting, 16839, "", "SpaceUseFactor", "######0.0#", 0, kNone, 0, 0},
    {false, 18, kSwitching, 8614, "kWh/(m2.a)", "EmergencyLightingEnergy", kShown, 0, 10, 261, 8623},
    {false, 13, kHotWater, 18173, "l/den/m.j.", "HotWaterPerUnit", kShown, 0, 1000, 719, 18200, 18178},
    {false, 15, kHotWater, 18174, "", "HotWaterUnits", kShown, 0, 1000, 721, 18201},
    {false, 16, kHotWater, 18176, "", "HotWaterReduction", kShown, 0, 1, 722, 18202},
    {false, 17, kHotWater, 18177, "", "HotWaterDaysPerWeek", "##0", 0, 7, 723, 18203},
    {true, 5, kHotWater, 18180, "l/den", "HotWaterPerDay", kShown, 0, kNone, 0, 0, 18183},
    {true, 6, kSettings, 18210, "1/h", "MeanAirChangeRate", "###0.0", 0, kNone, 0, 0},
    {true, 8, kSettings, 18211, "m3/h/os.", "MeanFlowPerPerson", "#####0.0", 0, kNone, 0, 0, 18212},
    {true, 7, kSettings, 18211, "m3/h/m2", "MeanFlowPerFloorSpace", "######0.000", 0, kNone, 0, 0},
    {false, 77, kSettings, 20258, "1/h", "NaturalAirChangeOutsideForced", kShown, 0, kNone, 0, 0},
};

// The last value is true for a check box and false for a combo box. The rows hold no record field;
// BuildTable pairs the same control names with their fields, so a renamed control has to change in
// both places.
constexpr InputChoice kChoices[] = {
    {"cmbZadaniPoctuOsob", kGeometry, 18228, false}, {"cmbTypVetrani", kOperation, 17863, false},
    {"chkVytapeni", kOperation, 18066, true},        {"chkChlazeni", kOperation, 18068, true},
    {"chkZvlhcovani", kOperation, 19755, true},      {"chkOdvlhcovani", kOperation, 19756, true},
    {"chkRovnotlak", kOperation, 17908, true},       {"chkDenniSvetlo", kOperation, 19644, true},
    {"cmbTypOsvetleni", kLighting, 16860, false},    {"cmbPrikon", kLighting, 18166, false},
    {"chkAbsence", kLighting, 19977, true},          {"chkPlosVyuziti", kLighting, 19978, true},
    {"chkUzivatel", kLighting, 18193, true},         {"cmbOsvetl", kSwitching, 19973, false},
    {"chkNouzOsv", kSwitching, 8613, true},          {"cmbMJ", kHotWater, 18238, false},
    {"cmbTypVychToku", kSettings, 18206, false},
};

// The numbers 2 and 9 are not used, so a frame has to be taken by its stored number, not by its
// position here.
constexpr HighlightFrame kFrames[] = {
    {"cmbTypZony", 0},           {"cmbTypProfilu", 1},        {"cmbProfilCSN_ObytZony", 3},
    {"cmbZadaniPoctuOsob", 4},   {"cmbTypVetrani", 5},        {"cmbPrikon", 6},
    {"cmbTypOsvetleni", 7},      {"cmbMJ", 8},                {"cmbProfilVlastni", 10},
    {"cmbProfilCSN_OstZony", 11}, {"cmbOsvetl", 12}};

// The averages of the schedules as a profile or a recalculation writes them: set points and humidity
// limits to a tenth, gains and moisture to a hundredth with their shares to a tenth, lighting to a
// tenth of a lux. A shown record has its stored values with one to three decimals (humidity limits
// one or two).
constexpr OverviewSeries kSeries[] = {
    {0, -1, 21, "HeatingSetpoint.Values", "###0.0", kShown, 17852, 17853, "°C"},
    {1, -1, 35, "CoolingSetpoint.Values", "###0.0", kShown, 17861, 17862, "°C"},
    {2, -1, kNaturalVentilationSeries, "NaturalVentilation.Values", "###0.00", kShown, 17866, 17872, "1/h"},
    {2, 0, 64, "ForcedVentilation.SupplyValues", kShown, kShown, 17876, 18115, "m3/h"},
    {2, 1, 78, "ForcedVentilation.ExhaustValues", kShown, kShown, 17882, 18116, "m3/h"},
    {2, 2, 91, "ForcedVentilation.OperationShare", "##0.0#", kShown, 17885, 17886, "%"},
    {3, 0, 104, "PeopleGains.Values", "#0.00", kShown, 17932, 17933, "W/m2"},
    {3, 1, 117, "PeopleGains.PresenceShare", "#0.0", kShown, 17934, 17935, "%"},
    {4, 0, 130, "ApplianceGains.Values", "#0.00", kShown, 17949, 17950, "W/m2"},
    {4, 1, 143, "ApplianceGains.OperationShare", "#0.0", kShown, 17952, 17953, "%"},
    {5, 0, 156, "Lighting.DayValues", "######0.0", kShown, 19655, 19656, "lx"},
    {5, 1, 169, "Lighting.NightValues", "######0.0", kShown, 19655, 19656, "lx"},
    {6, 0, 182, "MoistureProduction.Values", "#0.00", kShown, 17968, 17969, "g/h/m2"},
    {6, 1, 195, "MoistureProduction.ProductionShare", "#0.0", kShown, 18233, 18234, "%"},
    {7, -1, 249, "MinHumidity.Values", "###0.0", kShownHumidity, 19709, 19711, "%"},
    {8, -1, 236, "MaxHumidity.Values", "###0.0", kShownHumidity, 19710, 19712, "%"},
    {9, -1, 210, "HotWater.Values", "######0.000", kShown, 18186, 18187, "m3"},
};

// Bounds a value is brought back into, with the patterns the corrected values are written with.
struct HardLimit {
  // An index of the txtNumber boxes only; the txtNum boxes have no row here.
  int index;
  float lower, upper;  // lower: negative values become it; upper < 0: none
  // A pattern must have enough decimals for its bound: 0.55 needs "0.00", while an upper bound of
  // 1 is written with "0". The upper pattern stays empty where there is no upper bound, as it is
  // then not used.
  std::string_view lower_pattern, upper_pattern;
};

// Negative values become 0 for the quantities that cannot be negative; the factors and shares have
// their admissible ranges (a value above the usual limits of a quantity without a range is only marked).
constexpr HardLimit kHardLimits[] = {
    {0, 0, kNone, "0", ""},       {1, 0, 100, "0", "0"},        {2, 0, kNone, "0", ""},
    {3, 0, kNone, "0", ""},       {4, 0, 1, "0", "0"},          {5, 0.55f, 1, "0.00", "0"},
    {6, 0, kNone, "0", ""},       {7, 0.8f, 1, "0.0", "0"},     {8, 0, 100, "0", "0"},
    {9, 0, kNone, "0", ""},       {10, 0, kNone, "0", ""},      {11, 0, kNone, "0", ""},
    {13, 0, kNone, "0", ""},      {14, 0.6f, 5, "0.0", "0"},    {15, 0, kNone, "0", ""},
    {16, 0, 1, "0", "0"},         {17, 0, 7, "0", "0"},         {18, 0, kNone, "0", ""},
    {19, 0, kNone, "0", ""},      {20, 0, 100, "0", "0"},       {34, 0, kNone, "0", ""},
    {48, 1, 100, "0", "0"},       {63, 0, kNone, "0", ""},      {208, 0, kNone, "0.0", ""},
    {224, 0.1f, 1, "0.0", "0"},
};

// Lists the fixed controls first, then the single numbers, then the overview boxes. `recalculated`
// changes nothing but the patterns of the overview boxes: a heating set point of 20.25 shows both
// decimals when read from the record, but only one after a recalculation.
std::vector<RecordControl> BuildTable(bool recalculated) {
  std::vector<RecordControl> t = {
      {K::Text, "txtString", -1, "Name", 0, "", 693},
      {K::Text, "txtKomentar", -1, "Comment", 0, "", 695},
      {K::Check, "chkZahrnout", -1, "IncludeInCalculation", 0, "", 694},
      {K::Combo, "cmbZadaniPoctuOsob", -1, "PersonsMode", 0, "", 729},
      {K::Combo, "cmbTypVetrani", -1, "VentilationType", 0, "", 666},
      {K::Check, "chkVytapeni", -1, "Heated", 0, "", 714},
      {K::Check, "chkChlazeni", -1, "Cooled", 0, "", 716},
      {K::Check, "chkZvlhcovani", -1, "Humidified", 0, "", 847},
      {K::Check, "chkOdvlhcovani", -1, "Dehumidified", 0, "", 848},
      {K::Check, "chkRovnotlak", -1, "BalancedVentilation", 0, "", 725},
      {K::Check, "chkDenniSvetlo", -1, "HasDaylight", 0, "", 838},
      {K::Combo, "cmbTypOsvetleni", -1, "LightingType", 0, "", 530},
      {K::Combo, "cmbPrikon", -1, "LightingPowerMethod", 0, "", 717},
      {K::Check, "chkAbsence", -1, "AbsenceFromOccupancy", 0, "", 0},
      {K::Check, "chkPlosVyuziti", -1, "SpaceUseInIlluminance", 0, "", 0},
      {K::Check, "chkUzivatel", -1, "UserDecidesLighting", 0, "", 727},
      {K::Check, "chkZamekOsvetlenosti", -1, "IlluminanceLocked", 0, "", 0},
      {K::Check, "chkZamekTV", -1, "HotWaterLocked", 0, "", 0},
      {K::Combo, "cmbOsvetl", -1, "LightingControl", 0, "", 864},
      {K::Check, "chkNouzOsv", -1, "HasEmergencyLighting", 0, "", 260},
      {K::Combo, "cmbMJ", -1, "HotWaterUnitKind", 0, "", 720},
      {K::Combo, "cmbTypVychToku", -1, "VentilationFlowMethod", 0, "", 0},
  };
  // A number without a field has no place in the record, so a row for it would bind the control to
  // nothing.
  for (const InputNumber& n : kNumbers)
    if (!n.field.empty())
      t.push_back({K::Number, n.small ? "txtNum" : "txtNumber", n.index, n.field, 0, n.pattern, n.help});
  // Each series fills 13 boxes in a row, the year value and then the twelve months: heating takes
  // 21 to 33, with March in 24. Single inputs such as 34, 77, 208 and 209 sit in the gaps between
  // series, so moving a first index can make two fields share one box.
  for (const OverviewSeries& s : kSeries)
    for (int m = 0; m < 13; ++m) t.push_back({K::Number, "txtNumber", s.first + m, s.field, m, recalculated ? s.pattern : s.recordPattern, 0});
  return t;
}

}  // namespace

// The spans handed out here and below view constant tables that live as long as the program, so a
// caller may keep them.
std::span<const InputNumber> InputNumbers() { return kNumbers; }

// Returns null for a pair that is not in the table, so a caller with an arbitrary index has to
// check. The pointer leads into the table and must not be freed.
const InputNumber* InputNumberOf(bool small, int index) {
  for (const InputNumber& n : kNumbers)
    if (n.small == small && n.index == index) return &n;
  return nullptr;
}

std::vector<int> InputIndexes(bool small) {
  std::vector<int> out;
  for (const InputNumber& n : kNumbers)
    if (n.small == small) out.push_back(n.index);
  // The table order follows the page, for example 6, 8, 7 among the txtNum boxes; sorting gives 0
  // to 8.
  std::sort(out.begin(), out.end());
  return out;
}

std::span<const InputChoice> InputChoices() { return kChoices; }

std::span<const HighlightFrame> HighlightFrames() { return kFrames; }

std::span<const OverviewSeries> OverviewSeriesTable() { return kSeries; }

// Gives 17 series x 13 boxes = 221 indexes. They need sorting because the humidity series stand as
// 249 before 236, with hot water at 210 last.
std::vector<int> OverviewIndexes() {
  std::vector<int> out;
  for (const OverviewSeries& s : kSeries)
    for (int m = 0; m < 13; ++m) out.push_back(s.first + m);
  std::sort(out.begin(), out.end());
  return out;
}

// The result is the number of the tab control that holds the inner tabs, not how many there are:
// forced ventilation on tab 2 gives 3, lighting on tab 5 gives 6. A result of 0 means the tab has
// no inner tabs.
int InnerTabsOf(int tab) {
  if (tab == 2) return 3;
  return tab >= 3 && tab <= 6 ? tab + 1 : 0;
}

std::span<const RecordControl> SubZoneFieldTable(bool recalculated) {
  // Both lists are built once, on the first call, and do not change afterwards, so the returned
  // spans stay valid. Building them anew in each call would leave the caller with a view of a
  // destroyed vector.
  static const std::vector<RecordControl> shown = BuildTable(false), averaged = BuildTable(true);
  return recalculated ? averaged : shown;
}

// Asks for a txtNumber index. The txtNum boxes end at 8, below the smallest entry, so none of them
// can match by accident.
bool EnterStaysIn(int index) {
  constexpr int kStays[] = {11, 17, 18, 19, 34, 48};
  return std::find(std::begin(kStays), std::end(kStays), index) != std::end(kStays);
}

// Call it for txtNumber boxes only: without the kind of box, txtNum 4 would get the range of the
// daylight factor. A result means the text has to be replaced, and its pattern tells how to write
// it. For number 5, 0.4 becomes 0.55 and 1.2 becomes 1, while the bounds themselves stay. These
// limits are apart from the usual ranges of the inputs: number 6 has 0.1 to 10 there, but here
// only a negative value changes, to 0.
std::optional<Correction> CorrectedInput(int index, float value) {
  const auto* limit = std::find_if(std::begin(kHardLimits), std::end(kHardLimits),
                                   [index](const HardLimit& l) { return l.index == index; });
  // Numbers without a row, such as 12, 77, 209 and 223, are left as typed.
  if (limit == std::end(kHardLimits)) return std::nullopt;
  // The test for a missing bound has to come first: compared with -1, every value from 0 up would
  // count as too large and be replaced by -1.
  if (limit->upper >= 0 && value > limit->upper) return Correction{limit->upper, limit->upper_pattern};
  if (value < limit->lower) return Correction{limit->lower, limit->lower_pattern};
  return std::nullopt;
}

}  // namespace pages::subzones
