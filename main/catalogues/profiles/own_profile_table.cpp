// own_profile_table.cpp: the catalogue table of an own usage profile.
#include "main/catalogues/profiles/own_profile_table.h"

#include <array>
#include <functional>

#include "common/number_text.h"
#include "common/reference_calendar.h"
#include "main/catalogues/profiles/usage_profile_file.h"
#include "main/hourly/profile_schedules.h"
#include "main/ui/number_pattern.h"

namespace profiles {
namespace {

using common::records::UsageProfileRecord;
using main_hourly::DayType;
using main_hourly::ProfileQuantity;
using platform::csv::CsvTable;

// Fills a catalogue table cell by cell from a usage-profile record. OwnProfileTable makes a
// Writer, which reads the record's schedules once and then lays down the fixed texts, the
// constants, the hourly columns, the ventilation and the calendar in one shared table. Texts go in
// by fixed row numbers, while values go in by the row and column names that ApplyProfileFile also
// reads with, so a change of layout or unit here has to be matched there. HasMonthlyEntry stands
// apart and tells beforehand whether a profile fits this form at all.
constexpr std::array<std::string_view, 5> kBlockTitles{"Monday-Friday", "Saturday", "Sunday", "Holiday",
                                                       "Exceptional operation"};

struct Constant {
  std::string_view label, unit;
};
// The position in this list decides the row: entry i is written to row kTimRow + i, so "Heating"
// at index 19 lands on kTimRow + 19. The values are placed separately through the named rows, so
// inserting or moving an entry here without changing those rows puts labels beside the wrong
// values.
constexpr std::array<Constant, 25> kConstants{{
    {"Tim", "C"},
    {"Max. occupancy", "m2/p."},
    {"Fresh air for 1 person", "m3/h/p."},
    {"Max. vapor production", "g/h/m2"},
    {"Max. heat production", "W/m2"},
    {"Max. req. illuminance", "lx"},
    {"Room index", ""},
    {"Lighting control", "0=individual, 1=timer, 2=common"},
    {"F,A derived", "0=no, 1=yes"},
    {"F,A", ""},
    {"F,CA in illuminance", "0=no, 1=yes"},
    {"F,CA", ""},
    {"Hot water input", "0=l/day/pers., 1=l/day/m2"},
    {"Hot water use", "l/day/pers. or l/day/m2"},
    {"Initial ventilation", "0=natural, 1=forced"},
    {"Forced ventilation type", "0=m3/h/m2, 1=percents"},
    {"Min. air change rate", "1/h (state with switched off forced ventilation and/or without people"},
    {"Max. air change rate", "1/h (state with max. number of people"},
    {"Equal pressure", "0=no, 1=yes"},
    {"Heating", "0=no, 1=yes"},
    {"Cooling", "0=no, 1=yes"},
    {"Humidification", "0=no, 1=yes"},
    {"Dehumidification", "0=no, 1=yes"},
    {"Rel. consumption of hot water", "0=no (l/h/pers), 1=yes (%)"},
    {"Type of initial input of ventilation", "0=1/h, 1=m3/h/pers, 2=m3/h/m2"},
}};

class Writer {
 public:
  // The record is kept by reference and must outlive the Writer; the schedules are read from it
  // once, here.
  Writer(const UsageProfileRecord& r, char sep) : r_(r), sep_(sep), s_(main_hourly::ReadProfileSchedules(r)) {}

  // Serves one call per Writer, because the finished table is moved out at the end.
  CsvTable build(const OwnProfileTitle& title) {
    fixedCells(title);
    constants();
    quantities();
    ventilation();
    calendar();
    return std::move(t_);
  }

 private:
  std::string F(float v) const { return pages::PatternText(v, 2, 2, sep_); }
  std::string T(float v) const { return pages::PatternText(v, 1, 1, sep_); }
  std::string S(float v) const { return common::PlainNumberText(v, sep_); }
  void set(int row, int col, const std::string& text) { (void)t_.set_cell(row, col, text); }
  void constant(int row, const std::string& text) { set(row, kConstantValueColumn, text); }
  float area() const { return r_.f32("FloorAreaPerPerson"); }
  float illuminance() const { return r_.f32("RequiredIlluminance"); }
  bool sharesOfNominal() const { return r_.u8("ForcedVentilation.FlowMethod") == 2; }

  void fixedCells(const OwnProfileTitle& title) {
    set(0, 0, "User-specified profile");
    set(0, kCategoryCell, ProfileFileText(title.category));
    set(0, kNameCell, ProfileFileText(title.name));
    set(0, kCommentCell, ProfileFileText(title.comment));
    set(0, kDateCell, ProfileFileText(title.date));
    // In a forced profile ventilation() chooses between fractions and flows by this same test, so
    // headings, units and numbers agree.
    const bool shares = sharesOfNominal();
    const std::array<std::string_view, 15> headers{
        "Time", "Ti - heating", "Ti - cooling", "Max. air change rate ratio",
        shares ? "Max. air flow ratio - inflow air" : "Spec. air flow - inflow air", "Min. required RH",
        "Max. required RH", "Vapor production", "Relat. hot water use", "Occupancy", "Heat gains - people",
        "Heat gains - appliances", "Red. factor FCA", "Required illuminance",
        shares ? "Max. air flow ratio - exhaust air" : "Spec. air flow - exhaust air"};
    const std::array<std::string_view, 15> units{"h", "C", "C", "-", shares ? "-" : "m3/h/m2", "%", "%", "g/h/m2",
                                                 "%", "m2/p.", "W/m2", "W/m2", "-", "lx", shares ? "-" : "m3/h/m2"};
    for (int k = 1; k <= 5; ++k) {
      // Blocks repeat every 28 rows: title at b + 2, headings at b + 3, units at b + 4, hours at b
      // + 5 to b + 28. The fifth block has b = 112 and so ends at row 140, just ahead of the
      // calendar heading at row 142.
      const int b = 28 * (k - 1);
      set(b + 2, 0, std::string(kBlockTitles[static_cast<std::size_t>(k - 1)]));
      for (int c = 0; c < 15; ++c) {
        set(b + 3, c, std::string(headers[static_cast<std::size_t>(c)]));
        set(b + 4, c, std::string(units[static_cast<std::size_t>(c)]));
      }
      for (int h = 1; h <= 24; ++h) set(b + 4 + h, 0, std::to_string(h));
    }
    const char* calendarRows[] = {"Calendar", "Day in year"};
    set(142, 0, calendarRows[0]);
    set(143, 0, calendarRows[1]);
    set(143, 1, "Type of day");
    set(143, 3, "Legend");
    const char* legend[] = {"1 - Monday to Friday", "2 - Saturday", "3 - Sunday", "4 - Holiday",
                            "5 - Exceptional operation"};
    for (int i = 0; i < 5; ++i) set(144 + i, 3, legend[i]);
    set(143, 7, "Constants");
    for (std::size_t i = 0; i < kConstants.size(); ++i) {
      set(kTimRow + static_cast<int>(i), 7, std::string(kConstants[i].label));
      set(kTimRow + static_cast<int>(i), 9, std::string(kConstants[i].unit));
    }
  }

  void constants() {
    const float a = area();
    constant(kTimRow, S(r_.f32("DesignIndoorTemperature")));
    constant(kMaxOccupancyRow, S(a));
    constant(kFreshAirRow, S(r_.f32("FreshAirPerPerson")));
    // The record holds vapour and heat per person, the table per m2: 50 g/h at 10 m2 per person
    // gives 5. Without an area the per-person number is written undivided, which avoids a division
    // by zero.
    constant(kMaxVapourRow, S(a > 0 ? r_.f32("VapourPerPerson") / a : r_.f32("VapourPerPerson")));
    constant(kMaxHeatRow, S(a > 0 ? r_.f32("HeatPerPerson") / a : r_.f32("HeatPerPerson")));
    constant(kMaxIlluminanceRow, S(illuminance()));
    constant(kRoomIndexRow, S(r_.f32("CharacteristicRoomIndex")));
    constant(kLightingControlRow, std::to_string(r_.u8("LightingControl")));
    const bool absence = r_.u8("AbsenceFromOccupancy") != 0;
    constant(kAbsenceDerivedRow, absence ? "1" : "0");
    // A derived factor leaves its cell empty; on reading, the flag above makes Constants skip the
    // cell and keep the record's own factor. The area factor below works the same way.
    constant(kAbsenceFactorRow, absence ? "" : S(r_.f32("AbsenceFactor")));
    const bool areaFactor = r_.u8("AreaFactorInIlluminance") != 0;
    constant(kAreaFactorInIlluminanceRow, areaFactor ? "1" : "0");
    constant(kAreaFactorRow, areaFactor ? "" : S(r_.f32("AreaUtilisationFactor")));
    const int basis = r_.u8("HotWaterBasis");
    // Bases other than 0 and 1 are all written as 2 and, like 1, take the use per area.
    constant(kHotWaterInputRow, basis == 0 ? "0" : basis == 1 ? "1" : "2");
    constant(kHotWaterUseRow, S(basis == 0 ? r_.f32("HotWaterPerPerson") : r_.f32("HotWaterPerArea")));
    // The hot water column holds percentages, and this flag makes ApplyProfileFile take them as
    // they stand instead of scaling them to the largest hour.
    constant(kRelativeHotWaterRow, "1");
    const bool naturalDirect = r_.u8("VentilationType") == 0 && r_.u8("NaturalVentilation.RateMethod") == 1;
    constant(kVentilationInputRow, naturalDirect ? "0" : "1");
  }

  // The value of a quantity in an hour: the year value (mode 0) or the course (mode 2).
  float valueAt(ProfileQuantity q, DayType t, int h) const {
    const auto& b = s_[q];
    return b.mode == 0 ? b.values[0] : b.profiles.at(t, h);
  }

  // A quantity's column: its value in every hour, or "-" in every hour of a service the profile lacks
  // (with its flag in the constants).
  void column(int col, ProfileQuantity q, const std::function<std::string(float)>& text, int flagRow = 0) {
    const int mode = s_[q].mode;
    // Modes 0 and 2 carry values that valueAt can give. For a quantity with a flag row, another
    // mode means the service is lacking: the flag becomes 0 and the hours "-", which
    // ApplyProfileFile turns into mode 3. Without a flag row the values are always written.
    const bool given = flagRow == 0 || mode == 0 || mode == 2;
    if (flagRow != 0) constant(flagRow, given ? "1" : "0");
    for (int t = 1; t <= 5; ++t)
      for (int h = 1; h <= 24; ++h) {
        const auto day = static_cast<DayType>(t);
        set(ProfileHourRow(day, h), col, given ? text(valueAt(q, day, h)) : "-");
      }
  }

  void quantities() {
    const auto asT = [this](float v) { return T(v); };
    const auto asF = [this](float v) { return F(v); };
    column(kHeatingColumn, ProfileQuantity::kHeatingSetpoint, asT, kHeatingRow);
    column(kCoolingColumn, ProfileQuantity::kCoolingSetpoint, asT, kCoolingRow);
    column(kMinHumidityColumn, ProfileQuantity::kMinHumidity, asT, kHumidificationRow);
    column(kMaxHumidityColumn, ProfileQuantity::kMaxHumidity, asT, kDehumidificationRow);
    column(kVapourColumn, ProfileQuantity::kMoistureProduction, asF);
    column(kHotWaterColumn, ProfileQuantity::kHotWater, asF);
    const float a = area();
    const bool hourly = s_[ProfileQuantity::kOccupancy].mode == 2;
    // Occupancy changes from a percentage to floor area per person present: 50 % at 10 m2 per
    // person becomes 10 * 100 / 50 = 20. An empty hour would divide by zero, so it is written as
    // 0, which the reader takes back as nobody present.
    column(kOccupancyColumn, ProfileQuantity::kOccupancy, [this, a, hourly](float p) {
      if (p > 0) return F(a * 100 / p);
      return hourly ? std::string("0") : F(0);
    });
    column(kPersonGainsColumn, ProfileQuantity::kPersonGains, asF);
    column(kApplianceGainsColumn, ProfileQuantity::kApplianceGains, asF);
    const float e = illuminance();
    // Lighting is a percentage of the required illuminance and becomes lx: 50 % of 500 lx is 250.
    column(kIlluminanceColumn, ProfileQuantity::kLighting, [this, e](float v) { return F(v * e / 100); });
    for (int t = 1; t <= 5; ++t)
      for (int h = 1; h <= 24; ++h) set(ProfileHourRow(static_cast<DayType>(t), h), kFcaColumn, "1");
  }

  void ventilation() {
    const bool forced = r_.u8("VentilationType") != 0;
    const float a = area();
    const bool balanced = r_.u8("ForcedVentilation.Balanced") != 0;
    const auto& supply = s_[ProfileQuantity::kForcedVentilation];
    if (forced) {
      constant(kInitialVentilationRow, "1");
      constant(kMinAirChangeRow, S(r_.f32("ForcedVentilation.RateOutsideOperation")));
      // This maximum is fixed and not taken from the record; ApplyProfileFile reads it back as the
      // natural rate at full occupancy.
      constant(kMaxAirChangeRow, S(0.5f));
      constant(kEqualPressureRow, std::to_string(r_.u8("ForcedVentilation.Balanced")));
      const bool shares = sharesOfNominal();
      constant(kForcedTypeRow, shares ? "1" : "0");
      // The fresh air per m2 at full occupancy, the reference for the ratio column when flows are
      // absolute. With 36 m3/h per person and 10 m2 per person q is 3.6, so a supply of 1.8 gives
      // 0.5. A supply above q, or no reference at all, gives 1.
      const float q = a > 0 ? r_.f32("FreshAirPerPerson") / a : 0;
      for (int t = 1; t <= 5; ++t)
        for (int h = 1; h <= 24; ++h) {
          const auto day = static_cast<DayType>(t);
          // A year value comes from the record's monthly supply field, not from values[0] as in
          // valueAt.
          float s = supply.mode == 0 ? r_.f32("ForcedVentilation.MonthlySupply") : supply.profiles.at(day, h);
          // Balanced ventilation has one flow, so the supply is repeated as exhaust.
          float x = balanced ? s : supply.mode == 0 ? r_.f32("ForcedVentilation.MonthlyExhaust") : s_.exhaust.at(day, h);
          const int row = ProfileHourRow(day, h);
          if (shares) {
            // Percentages become fractions, 80 to 0.8; ApplyProfileFile multiplies them by 100
            // again.
            s /= 100;
            x /= 100;
            set(row, kAirChangeRatioColumn, F(s));
          } else {
            set(row, kAirChangeRatioColumn, q > 0 && q >= s ? F(s / q) : "1");
          }
          set(row, kSupplyColumn, F(s));
          set(row, kExhaustColumn, F(x));
        }
      return;
    }
    const float m = r_.f32("NaturalVentilation.RateFullOccupancy");
    constant(kInitialVentilationRow, "0");
    constant(kMinAirChangeRow, S(r_.f32("NaturalVentilation.RateWithoutPersons")));
    constant(kMaxAirChangeRow, S(m));
    constant(kEqualPressureRow, "1");
    // Type 1 marks the flow columns as ratios, which is what the loop below writes into them.
    constant(kForcedTypeRow, "1");
    for (int t = 1; t <= 5; ++t)
      for (int h = 1; h <= 24; ++h) {
        const auto day = static_cast<DayType>(t);
        const float n = valueAt(ProfileQuantity::kNaturalVentilation, day, h);
        // The share of the rate at full occupancy: 0.2 1/h of 0.5 gives 0.4. A zero maximum gives
        // 0 instead of a division by zero.
        const std::string ratio = F(m > 0 ? n / m : 0);
        for (int col : {kAirChangeRatioColumn, kSupplyColumn, kExhaustColumn}) set(ProfileHourRow(day, h), col, ratio);
      }
  }

  void calendar() {
    // The table has room for one calendar, so the occupancy's stands for all quantities.
    const auto& c = s_[ProfileQuantity::kOccupancy].calendar;
    int w = 1;
    for (int d = 1; d <= 365; ++d) {
      set(ProfileDayRow(d), 0, std::to_string(d));
      // Day 1 counts as a Monday, the same assumption CalendarOf makes when it reads the days
      // back; w runs from 1 to 7 alongside d.
      const auto type = main_hourly::DayTypeFromOwnCalendar(c, d, 1, w);
      set(ProfileDayRow(d), 1, std::to_string(static_cast<int>(type)));
      w = w == 7 ? 1 : w + 1;
    }
  }

  const UsageProfileRecord& r_;
  char sep_;
  main_hourly::UsageProfileSchedules s_;
  CsvTable t_;
};

}  // namespace

// Method 1 is the monthly entry. Of the two ventilation methods just the one in use is examined,
// so monthly values left in the other do not block the profile. OwnProfileTable makes no such test
// itself, so the caller has to ask first.
bool HasMonthlyEntry(const UsageProfileRecord& r) {
  const std::string_view ventilation = r.u8("VentilationType") != 0 ? "ForcedVentilation.Method" : "NaturalVentilation.Method";
  for (std::string_view field : std::initializer_list<std::string_view>{"Occupancy.Method", "HeatingSetpoint.Method", "CoolingSetpoint.Method", ventilation,
                                 "PersonGains.Method", "ApplianceGains.Method", "Lighting.Method",
                                 "MoistureProduction.Method", "MinHumidity.Method", "MaxHumidity.Method",
                                 "HotWater.Method"})
    if (common::records::profile_byte(r, field) == 1) return true;
  return false;
}

CsvTable OwnProfileTable(const UsageProfileRecord& r, const OwnProfileTitle& title) {
  return Writer(r, kProfileFileDecimalSeparator).build(title);
}

}  // namespace profiles
