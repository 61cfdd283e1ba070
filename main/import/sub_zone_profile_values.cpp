#include "main/import/sub_zone_profile_values.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <string_view>

#include "common/hourly_csv_readers.h"
#include "common/number_mask.h"
#include "main/hourly/schedule_block.h"
#include "main/hourly/standard_profiles.h"
#include "main/hourly/ventilation_day.h"
#include "main/import/record_fill.h"

namespace import_previous {
namespace {

using common::records::SubZoneRecord;
using main_hourly::DayType;
using main_hourly::DayTypeProfiles;
using main_hourly::OwnCalendarSettings;
using main_hourly::ScheduleKind;
using Series = std::array<float, 13>;
using Day = std::span<const float, 24>;

constexpr std::array<int, 12> kDaysOfMonth = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The day types of the reference year: by the block's own calendar from the weekday of 1 January,
// or (cached, one list per sub-zone) by the calendar of the profile file whose schedules the sub-zone
// took; nullopt where a day contributes nothing.
class YearCalendar {
 public:
  YearCalendar(const SubZoneRecord& record, const std::filesystem::path& profile, int first_weekday)
      : own_(record.u8("ProfileKind") == 1), first_weekday_(first_weekday >= 1 && first_weekday <= 7 ? first_weekday : 1) {
    if (own_) return;
    for (int day = 1; day <= 365; ++day) standard_[day - 1] = main_hourly::DayTypeFromStandardProfile(profile, day);
  }
  std::optional<DayType> of(const OwnCalendarSettings& calendar, int day) const {
    if (!own_) return standard_[day - 1];
    const int weekday = (first_weekday_ - 1 + day - 1) % 7 + 1;
    return main_hourly::DayTypeFromOwnCalendar(calendar, day, first_weekday_, weekday);
  }

 private:
  bool own_;
  int first_weekday_;
  std::array<std::optional<DayType>, 365> standard_{};
};

// Calls `add(month 1..12, day values)` for every day with a type, in day order.
void ForEachDay(const YearCalendar& year, const OwnCalendarSettings& calendar, const DayTypeProfiles& profiles,
                const std::function<void(int, Day)>& add) {
  int day = 1;
  for (int month = 1; month <= 12; ++month) {
    for (int k = 0; k < kDaysOfMonth[month - 1]; ++k, ++day) {
      if (const auto type = year.of(calendar, day)) add(month, profiles.of(*type));
    }
  }
}

int HoursOf(int month) { return 24 * kDaysOfMonth[month - 1]; }

// The plain mean of the twelve months, summed in single precision as the profile page sums it: one
// profile shows the same year average on both pages.
void CloseYear(Series& s) {
  float sum = 0;
  for (int m = 1; m <= 12; ++m) sum += s[m];
  s[0] = sum / 12.0f;
}

// The series through the page's number format, or unrounded for an empty mask.
void Store(SubZoneRecord& r, SubZoneRecord::F32 field, const Series& s, std::string_view mask) {
  for (std::size_t i = 0; i < 13; ++i) r.set_f32(field, mask.empty() ? s[i] : common::ValueThroughMask(s[i], mask), i);
}

// A block given as one value or month by month: those values, as the zone's hourly file takes them
// (its day courses are not used); nullopt for a block given by its courses.
std::optional<Series> GivenValues(std::uint8_t mode, const std::array<float, 13>& values) {
  namespace sz = common::records::sub_zone;
  if (mode != sz::kOneValue && mode != sz::kMonthlyValues) return std::nullopt;
  Series s{};
  for (int m = 1; m <= 12; ++m) s[m] = values[mode == sz::kOneValue ? 0 : m];
  CloseYear(s);
  return s;
}
std::optional<Series> GivenValues(const main_hourly::ScheduleBlock& b) { return GivenValues(b.mode, b.values); }

Series MonthlyMeans(const YearCalendar& year, const main_hourly::ScheduleBlock& b) {
  if (const auto given = GivenValues(b)) return *given;
  // Single precision throughout, as the profile page's averages of the same courses are reckoned.
  Series s{}, sums{};
  ForEachDay(year, b.calendar, b.profiles, [&](int m, Day v) {
    for (float x : v) sums[m] += x;
  });
  for (int m = 1; m <= 12; ++m) s[m] = sums[m] / static_cast<float>(HoursOf(m));
  CloseYear(s);
  return s;
}

std::pair<Series, Series> MonthlyUseMeans(const YearCalendar& year, const main_hourly::ScheduleBlock& b) {
  // Single precision throughout, as the page's own averages are reckoned.
  Series sums{};
  std::array<int, 13> counts{};
  ForEachDay(year, b.calendar, b.profiles, [&](int m, Day v) {
    for (float x : v)
      if (x > 0) sums[m] += x, ++counts[m];
  });
  Series mean{}, share{};
  for (int m = 1; m <= 12; ++m) {
    share[m] = static_cast<float>(counts[m]) * 100.0f / static_cast<float>(HoursOf(m));
    mean[m] = counts[m] > 0 ? sums[m] / static_cast<float>(counts[m]) : 0.0f;
  }
  CloseYear(mean);
  CloseYear(share);
  return {mean, share};
}

void FillUseBlock(SubZoneRecord& r, const YearCalendar& year, ScheduleKind kind, SubZoneRecord::F32 mean,
                  SubZoneRecord::F32 share) {
  const auto b = main_hourly::ReadScheduleBlock(r, kind);
  // Given as one value or by months, the values stand as given and so do their shares of time.
  if (const auto given = GivenValues(b)) {
    Store(r, mean, *given, "#0.00");
    return;
  }
  const auto [m, s] = MonthlyUseMeans(year, b);
  Store(r, mean, m, "#0.00");
  Store(r, share, s, "#0.0");
}

void FillLighting(SubZoneRecord& r, const YearCalendar& year) {
  const auto b = main_hourly::ReadScheduleBlock(r, ScheduleKind::kLighting);
  if (const auto given_day = GivenValues(b)) {
    Store(r, "Lighting.DayValues", *given_day, "######0.0");
    Store(r, "Lighting.NightValues", *GivenValues(b.mode, main_hourly::LightingNightValues(r)), "######0.0");
    return;
  }
  Series day{}, night{};  // single precision, as the in-use averages
  ForEachDay(year, b.calendar, b.profiles, [&](int m, Day v) {
    for (int h = 1; h <= 24; ++h) (h >= 7 && h <= 21 ? day : night)[m] += v[h - 1];
  });
  Series d{}, n{};
  for (int m = 1; m <= 12; ++m) {
    d[m] = day[m] / static_cast<float>(kDaysOfMonth[m - 1] * 15);
    n[m] = night[m] / static_cast<float>(kDaysOfMonth[m - 1] * 9);
  }
  CloseYear(d);
  CloseYear(n);
  Store(r, "Lighting.DayValues", d, "######0.0");
  Store(r, "Lighting.NightValues", n, "######0.0");
}

void FillNaturalVentilation(SubZoneRecord& r, const YearCalendar& year) {
  const float base_value = r.f32("FreshAirFullUse"), air = r.f32("AirVolume");
  const float kind = r.f32("FreshAirUnit");
  float base = base_value;
  if (kind != 0) {
    const float per = kind == 1 ? r.f32("MaxPersons") : r.f32("InternalFloorSpace");
    base = air > 0 ? base_value * per / air : 0.0f;
  }
  const bool percent = r.u8("NaturalVentilation.NaturalVentilationShares") == 1;
  const auto b = main_hourly::ReadScheduleBlock(r, ScheduleKind::kNaturalVentilation);
  if (const auto given = GivenValues(b)) {
    Store(r, "NaturalVentilation.Values", *given, "#####0.00");
    r.set_f32("AirChangeOutsideUse", common::ValueThroughMask(*std::min_element(given->begin() + 1, given->end()), "#0.0#"));
    return;
  }
  // The month sums are singles, rounded at every addition, as the ventilation averages always were.
  std::array<float, 13> sums{};
  float minimum = 100000.0f;
  bool any = false;
  ForEachDay(year, b.calendar, b.profiles, [&](int m, Day values) {
    for (float x : values) {
      const float v = percent ? x * base / 100.0f : x;
      sums[m] += v;
      minimum = std::min(minimum, v);
      any = true;
    }
  });
  Series s{};
  for (int m = 1; m <= 12; ++m) s[m] = sums[m] / static_cast<float>(HoursOf(m));
  CloseYear(s);
  Store(r, "NaturalVentilation.Values", s, "#####0.00");
  // Without any hour the minimum has no value: 0 rather than its start value.
  r.set_f32("AirChangeOutsideUse", any ? common::ValueThroughMask(minimum, "#0.0#") : 0.0f);
}

// Supply and exhaust of one schedule value by the schedule type; nullopt for an unknown type.
std::optional<float> FlowOf(float x, std::uint8_t type, float required, float area, float nominal) {
  switch (type) {
    case 0: return x * area;
    case 1: return x * required / 100.0f;
    case 2: return x * nominal / 100.0f;
    default: return std::nullopt;
  }
}

// An own profile's forced ventilation by one value or by months: the flows of the year and of each
// month are the schedule's rates (shares of the nominal flows, or flows per m2) turned into m3/h; the
// shares of operating time are the profile's and stay as they are.
void FillForcedVentilationFromRates(SubZoneRecord& r, bool with_supply, bool with_exhaust) {
  const float required = main_hourly::RequiredAirFlow(r), area = r.f32("InternalFloorSpace");
  const std::uint8_t type = r.u8("ForcedVentilationDataType");
  Series supply{}, exhaust{};
  for (std::size_t m = 0; m < 13; ++m) {
    if (with_supply)
      supply[m] = FlowOf(r.f32("ForcedVentilation.SupplyMonthlyRates", m), type, required, area,
                         r.f32("NominalSupplyFlow")).value_or(0.0f);
    if (with_exhaust)
      exhaust[m] = FlowOf(r.f32("ForcedVentilation.ExhaustMonthlyRates", m), type, required, area,
                          r.f32("NominalExhaustFlow")).value_or(0.0f);
  }
  Store(r, "ForcedVentilation.SupplyValues", supply, "#########0.0");
  Store(r, "ForcedVentilation.ExhaustValues", exhaust, "#########0.0");
}

void FillForcedVentilation(SubZoneRecord& r, const YearCalendar& year) {
  namespace sz = common::records::sub_zone;
  Series supply{}, exhaust{}, share{};
  const std::uint8_t kind = r.u8("VentilationType");
  const std::uint8_t mode = r.u8("ForcedVentilation.Mode");
  if (kind >= 1 && kind <= 3 && r.u8("ProfileKind") == 1 && (mode == sz::kOneValue || mode == sz::kMonthlyValues)) {
    FillForcedVentilationFromRates(r, kind != 2, kind != 3);
    return;
  }
  if (kind >= 1 && kind <= 3) {
    const float required = main_hourly::RequiredAirFlow(r), area = r.f32("InternalFloorSpace");
    // Shares of the nominal flows stand for the sub-zone's own nominal supply and exhaust.
    const float supply_nominal = r.f32("NominalSupplyFlow"), exhaust_nominal = r.f32("NominalExhaustFlow");
    const bool with_supply = kind != 2, with_exhaust = kind != 3;
    const auto b = main_hourly::ReadForcedVentilationSchedule(r);
    const std::uint8_t type = r.u8("ForcedVentilationDataType");
    std::array<float, 13> in{}, out{};  // singles between additions, as above
    std::array<int, 13> count{};
    int day = 1;
    for (int m = 1; m <= 12; ++m) {
      for (int k = 0; k < kDaysOfMonth[m - 1]; ++k, ++day) {
        const auto t = year.of(b.calendar, day);
        if (!t) continue;
        const auto s = b.supply_profiles.of(*t), e = b.exhaust_profiles.of(*t);
        for (int h = 0; h < 24; ++h) {
          const float si = with_supply ? FlowOf(s[h], type, required, area, supply_nominal).value_or(0) : 0;
          const float ei = with_exhaust ? FlowOf(e[h], type, required, area, exhaust_nominal).value_or(0) : 0;
          if (si > 0 || ei > 0) in[m] += si, out[m] += ei, ++count[m];
        }
      }
    }
    for (int m = 1; m <= 12; ++m) {
      share[m] = static_cast<float>(count[m] * 100.0 / HoursOf(m));
      supply[m] = count[m] > 0 ? in[m] / static_cast<float>(count[m]) : 0.0f;
      exhaust[m] = count[m] > 0 ? out[m] / static_cast<float>(count[m]) : 0.0f;
    }
    CloseYear(supply);
    CloseYear(exhaust);
    CloseYear(share);
  }
  Store(r, "ForcedVentilation.SupplyValues", supply, "#########0.0");
  Store(r, "ForcedVentilation.ExhaustValues", exhaust, "#########0.0");
  Store(r, "ForcedVentilation.OperationShare", share, "#########0.0");
}

// The yearly sum of the profile's relative hot-water column / 1000 (per person, m3).
float YearlyProfileHotWaterPerPerson(const SubZoneRecord& r, const std::filesystem::path& profile, const YearCalendar& year) {
  if (profile.empty()) return 0.0f;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(profile, ec)) return 0.0f;
  std::array<std::optional<std::array<float, 24>>, 6> columns;
  double sum = 0;
  for (int day = 1; day <= 365; ++day) {
    const auto type = year.of({}, day);
    if (!type) continue;
    auto& column = columns[static_cast<int>(*type)];
    if (!column) {
      std::array<float, 24> v{};
      if (!common::ReadProfileDayColumn(profile, 8, main_hourly::ProfileDayBlockRow(*type), v, 0.0f)) return 0.0f;
      column = v;
    }
    for (float x : *column) sum += x;
  }
  (void)r;
  return static_cast<float>(sum / 1000);
}

// The profile file's constant "Rel. consumption of hot water" (beside day 24 of its calendar): 1 when
// its hot-water column holds each hour's share of the day's use in %, 0 when it holds l/h per person.
constexpr int kRelativeHotWaterConstantRow = main_hourly::ProfileCalendarRow(24);
constexpr int kProfileConstantColumn = 8;

// Only a column in l/h per person adds up to a yearly volume per person; shares in % do not, and the
// profile's daily use per person then gives the volume, as for the other units.
bool HotWaterColumnIsVolume(const std::filesystem::path& profile) {
  if (profile.empty()) return true;
  const common::CellByte relative = common::ReadCsvCellByte(profile, kProfileConstantColumn, kRelativeHotWaterConstantRow);
  return relative.failed || relative.value == 0;
}

void FillHotWater(SubZoneRecord& r, const std::filesystem::path& profile, const YearCalendar& year) {
  double volume = 0, daily = 0;
  const std::uint8_t unit = r.u8("HotWaterUnitKind");
  if (unit == 0 && HotWaterColumnIsVolume(profile)) {
    r.set_f32("HotWaterUnits", common::ValueThroughMask(r.f32("MaxPersons"), "#####0.0"));
    volume = static_cast<double>(YearlyProfileHotWaterPerPerson(r, profile, year)) * r.f32("MaxPersons");
    daily = volume * 1000 / 365;
  } else {
    if (unit == 0) r.set_f32("HotWaterUnits", common::ValueThroughMask(r.f32("MaxPersons"), "#####0.0"));
    if (unit == 1) r.set_f32("HotWaterUnits", common::ValueThroughMask(r.f32("InternalFloorSpace"), "#####0.0"));
    daily = static_cast<double>(r.f32("HotWaterPerUnit")) * r.f32("HotWaterUnits") * r.f32("HotWaterReduction") *
            r.u8("HotWaterDaysPerWeek") / 7;
    volume = daily * 365 / 1000;
  }
  const auto b = main_hourly::ReadScheduleBlock(r, ScheduleKind::kHotWater);
  // An own profile giving one value or twelve monthly values draws that share in every hour of the
  // month, whatever its day courses hold: the months split the year by share x hours, and the year's
  // sum of the shares is what the hourly draw-off is scaled by.
  const bool by_shares = r.u8("ProfileKind") == common::records::sub_zone::kOwnProfile && (b.mode == 0 || b.mode == 1);
  double fraction = 0;
  std::array<double, 13> weights{};
  if (by_shares) {
    for (int m = 1; m <= 12; ++m) {
      weights[m] = static_cast<double>(b.values[b.mode == 0 ? 0 : m]) * HoursOf(m) / 100.0;
      fraction += weights[m];
    }
  } else {
    ForEachDay(year, b.calendar, b.profiles, [&](int m, Day v) {
      for (float x : v) weights[m] += x / 100.0;
    });
    for (int m = 1; m <= 12; ++m) fraction += weights[m];
  }
  if (fraction <= 0) fraction = 0;
  r.set_f32("HotWater.DrawOffSum", static_cast<float>(fraction));
  std::array<double, 13> months{};
  if (fraction > 0)
    for (int m = 1; m <= 12; ++m) months[m] = volume / fraction * weights[m];
  // Without any draw-off in the schedule no water is drawn in any hour: the year shows 0 like its months,
  // whatever the daily use per unit would give.
  r.set_f32("HotWater.Values", fraction > 0 ? static_cast<float>(volume) : 0.0f, 0);
  for (std::size_t m = 1; m <= 12; ++m) r.set_f32("HotWater.Values", common::ValueThroughMask(static_cast<float>(months[m]), "######0.000"), m);
  r.set_f32("HotWaterPerDay", common::ValueThroughMask(static_cast<float>(daily), "#######0.0"));
}

float PeakFlow(const SubZoneRecord& r, bool supply) {
  if (r.u8("VentilationType") == (supply ? 2 : 3)) return 0.0f;
  const std::uint8_t mode = r.u8("ForcedVentilation.Mode");
  if (mode == 0) {
    const float year = supply ? r.f32("ForcedVentilation.SupplyValues", 0) : r.f32("ForcedVentilation.ExhaustValues", 0);
    return year > 0 ? year : 0.0f;
  }
  float peak = 0;
  if (mode == 1) {
    for (std::size_t m = 1; m <= 12; ++m)
      peak = std::max(peak, supply ? r.f32("ForcedVentilation.SupplyValues", m) : r.f32("ForcedVentilation.ExhaustValues", m));
    return peak;
  }
  const auto b = main_hourly::ReadForcedVentilationSchedule(r);
  const auto& profiles = supply ? b.supply_profiles : b.exhaust_profiles;
  const float nominal = supply ? r.f32("NominalSupplyFlow") : r.f32("NominalExhaustFlow");
  std::vector<DayType> types = {DayType::kWorkday, DayType::kSaturday, DayType::kSunday};
  if (b.calendar.atypical1_on == 1) types.push_back(DayType::kHoliday);
  if (b.calendar.atypical2_on == 1) types.push_back(DayType::kExceptional);
  for (DayType t : types)
    for (float x : profiles.of(t))
      if (const auto flow = FlowOf(x, r.u8("ForcedVentilationDataType"), main_hourly::RequiredAirFlow(r), r.f32("InternalFloorSpace"), nominal))
        peak = std::max(peak, *flow);
  return peak;
}

}  // namespace

float ForcedFlowOfCell(const SubZoneRecord& r, float cell, bool supply) {
  const float nominal = supply ? r.f32("NominalSupplyFlow") : r.f32("NominalExhaustFlow");
  return FlowOf(cell, r.u8("ForcedVentilationDataType"), main_hourly::RequiredAirFlow(r), r.f32("InternalFloorSpace"), nominal)
      .value_or(0.0f);
}

bool DerivesWholePersons(const SubZoneRecord& r) {
  if (r.u8("PersonsMode") != 0) return false;
  const int kind = r.u8("SubZoneKind"), profile = r.u8("StandardProfileResidential");
  // The dwelling profile chosen for a residential sub-zone caps the persons whichever profile type
  // gives the schedules: the choice stays on the page while an own profile is used.
  return (kind == 0 && (profile == 0 || profile == 1)) || (kind == 2 && profile == 0) || (kind == 3 && profile == 1);
}

void DerivePersons(SubZoneRecord& r) {
  const float area = r.f32("InternalFloorSpace");
  if (r.u8("PersonsMode") != 0) {
    const float persons = r.f32("MaxPersons");
    r.set_f32("FloorSpacePerPerson", persons > 0 && area > 0 ? common::ValueThroughMask(area / persons, "######0.0") : 0.0f);
    return;
  }
  const float occupancy = r.f32("FloorSpacePerPerson");
  float persons = occupancy > 0 ? area / occupancy : 0.0f;
  // A dwelling houses at most five persons a unit, and whole persons; the other sub-zones keep one decimal.
  const bool dwelling = DerivesWholePersons(r);
  if (dwelling && 5 * r.f32("DwellingUnits") < persons) persons = 5 * r.f32("DwellingUnits");
  r.set_f32("MaxPersons", common::ValueThroughMask(persons, dwelling ? "#####0" : "#####0.0"));
}

void ComputeMonthlySeries(SubZoneRecord& r, const std::filesystem::path& profile, int first_weekday) {
  const YearCalendar year(r, profile, first_weekday);
  Store(r, "Occupancy.Values", MonthlyMeans(year, main_hourly::ReadScheduleBlock(r, ScheduleKind::kOccupancy)), "");
  Store(r, "HeatingSetpoint.Values", MonthlyMeans(year, main_hourly::ReadScheduleBlock(r, ScheduleKind::kHeatingSetpoint)), "###0.0");
  Store(r, "CoolingSetpoint.Values", MonthlyMeans(year, main_hourly::ReadScheduleBlock(r, ScheduleKind::kCoolingSetpoint)), "###0.0");
  FillNaturalVentilation(r, year);
  FillForcedVentilation(r, year);
  FillUseBlock(r, year, ScheduleKind::kPeopleGains, "PeopleGains.Values", "PeopleGains.PresenceShare");
  FillUseBlock(r, year, ScheduleKind::kApplianceGains, "ApplianceGains.Values", "ApplianceGains.OperationShare");
  FillLighting(r, year);
  FillUseBlock(r, year, ScheduleKind::kMoisture, "MoistureProduction.Values", "MoistureProduction.ProductionShare");
  FillHotWater(r, profile, year);
  Store(r, "MinHumidity.Values", MonthlyMeans(year, main_hourly::ReadScheduleBlock(r, ScheduleKind::kMinHumidity)), "###0.0");
  Store(r, "MaxHumidity.Values", MonthlyMeans(year, main_hourly::ReadScheduleBlock(r, ScheduleKind::kMaxHumidity)), "###0.0");
}

float MaxSupplyAirFlow(const SubZoneRecord& r) { return PeakFlow(r, true); }
float MaxExhaustAirFlow(const SubZoneRecord& r) { return PeakFlow(r, false); }

}  // namespace import_previous
