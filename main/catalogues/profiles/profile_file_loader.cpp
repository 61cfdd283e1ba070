// profile_file_loader.cpp: a catalogue profile file into a task's usage profile.
#include "main/catalogues/profiles/profile_file_loader.h"

#include <algorithm>
#include <cmath>

#include "common/number_format.h"
#include "common/number_text.h"
#include "common/reference_calendar.h"
#include "main/hourly/profile_schedules.h"
#include "platform/text/fixed_text.h"

namespace profiles {
namespace {

using common::records::UsageProfileRecord;
using main_hourly::DayType;
using main_hourly::DayTypeProfiles;
using main_hourly::ProfileQuantity;

// The 5 x 24 values of a column, "-" read as `dash`.
DayTypeProfiles ColumnCourses(const UsageProfileFile& f, int column, float dash) {
  DayTypeProfiles p;
  for (int t = 1; t <= 5; ++t) {
    const auto day = static_cast<DayType>(t);
    for (int h = 1; h <= 24; ++h) p.set(day, h, f.hour(column, day, h).value_or(dash));
    // Hour 0 takes the value of hour 24 of the same day type, so each course closes on itself.
    p.set(day, 0, p.at(day, 24));
  }
  return p;
}

// Converts the start values along with the hours; otherwise hour 0 would stay in the file's unit.
template <class F>
void Convert(DayTypeProfiles& p, F f) {
  for (float& v : p.hours) v = f(v);
  for (float& v : p.day_start) v = f(v);
}

// The calendar of single days as holidays and two sets of weeks and weekdays (day 1 a Monday).
main_hourly::OwnCalendarSettings CalendarOf(const UsageProfileFile& f, ProfileTaken& taken) {
  main_hourly::OwnCalendarSettings c;
  bool holidays = false, otherHolidays = false, extraordinary = false;
  int weekday = 1;
  for (int d = 1; d <= 365; ++d) {
    const auto week = static_cast<std::size_t>(common::WeekOfYear(static_cast<int16_t>(d), 1) - 1);
    const auto wd = static_cast<std::size_t>(weekday - 1);
    const int type = f.dayType(d);
    if (type == 4) {
      holidays = true;
      // A public holiday is covered by the public_holidays switch below; other holidays have to be
      // marked by week and weekday. The two marks are kept apart: a Wednesday in week 10 and a
      // Friday in week 20 leave weeks 10 and 20 and weekdays 3 and 5 set, without their pairing.
      if (!common::IsPublicHoliday(static_cast<int16_t>(d), static_cast<int16_t>(weekday))) {
        otherHolidays = true;
        c.atypical1_weeks[week] = 1;
        c.atypical1_weekdays[wd] = 1;
      }
    } else if (type == 5) {
      extraordinary = true;
      c.atypical2_weeks[week] = 1;
      c.atypical2_weekdays[wd] = 1;
    }
    weekday = weekday == 7 ? 1 : weekday + 1;
  }
  // The first set is on for any holiday, but in use just when some holiday is not a public one.
  c.atypical1_on = holidays ? 1 : 0;
  c.public_holidays = holidays ? 1 : 0;
  c.atypical1_in_use = otherHolidays ? 1 : 0;
  c.atypical2_on = extraordinary ? 1 : 0;
  c.school_holidays = 0;
  // Tells the caller that days were taken over as marked weeks and weekdays.
  taken.extraordinaryOperation = extraordinary || otherHolidays;
  return c;
}

void Constants(const UsageProfileFile& f, UsageProfileRecord& r) {
  const float a = f.constant(kMaxOccupancyRow);
  r.set_f32("DesignIndoorTemperature", f.constant(kTimRow));
  r.set_f32("FloorAreaPerPerson", a);
  r.set_f32("FreshAirPerPerson", f.constant(kFreshAirRow));
  // Per m2 back to per person, the reverse of the table writer's division: 5 g/h/m2 times 10 m2 is
  // 50 g/h.
  r.set_f32("VapourPerPerson", f.constant(kMaxVapourRow) * a);
  r.set_f32("HeatPerPerson", f.constant(kMaxHeatRow) * a);
  r.set_f32("RequiredIlluminance", f.constant(kMaxIlluminanceRow));
  r.set_f32("CharacteristicRoomIndex", f.constant(kRoomIndexRow));
  // Clamped before the cast, because converting a float outside the target's range is undefined; 7
  // becomes 2 and 1.5 becomes 1.
  r.set_u8("LightingControl", static_cast<uint8_t>(std::clamp(f.constant(kLightingControlRow), 0.0f, 2.0f)));
  const bool absence = f.constant(kAbsenceDerivedRow) == 1;
  r.set_u8("AbsenceFromOccupancy", absence ? 1 : 0);
  if (!absence) r.set_f32("AbsenceFactor", f.constant(kAbsenceFactorRow));
  const bool areaFactor = f.constant(kAreaFactorInIlluminanceRow) == 1;
  r.set_u8("AreaFactorInIlluminance", areaFactor ? 1 : 0);
  if (!areaFactor) r.set_f32("AreaUtilisationFactor", f.constant(kAreaFactorRow));
  const int basis = static_cast<int>(f.constant(kHotWaterInputRow));
  r.set_u8("HotWaterBasis", static_cast<uint8_t>(std::clamp(basis, 0, 2)));
  // The per-area use is kept unless the profile gives it.
  common::records::set_profile_single(r, basis == 0 ? "HotWaterPerPerson" : "HotWaterPerArea",
                                      f.constant(kHotWaterUseRow));
}

}  // namespace

// A blank path or a file that does not load gives 0, the same answer as a profile without hot
// water.
float MaxRelativeHotWaterUse(const std::filesystem::path& path) {
  if (platform::text::trim_blanks(path.string()).empty()) return 0;
  const auto file = UsageProfileFile::Load(path);
  return file ? MaxRelativeHotWaterUse(*file) : 0.0f;
}

// Hours without a value count as 0, so the result is never below 0; a caller dividing by it has to
// handle 0.
float MaxRelativeHotWaterUse(const UsageProfileFile& file) {
  float most = 0;
  for (int t = 1; t <= 5; ++t)
    for (int h = 1; h <= 24; ++h)
      most = std::max(most, file.hour(kHotWaterColumn, static_cast<main_hourly::DayType>(t), h).value_or(0.0f));
  return most;
}

// Overwrites the record in stages: the constants go straight in, the courses are gathered in a
// copy of the schedules, and that copy is written back near the end. Fields not touched on the way
// keep what the record held.
ProfileTaken ApplyProfileFile(const UsageProfileFile& f, UsageProfileRecord& r) {
  ProfileTaken taken;
  Constants(f, r);
  main_hourly::UsageProfileSchedules s = main_hourly::ReadProfileSchedules(r);
  const auto calendar = CalendarOf(f, taken);
  const auto flag = [&f](int row) { return f.constant(row) == 1; };
  // Replaces courses, mode and calendar but leaves the rest of the quantity as it was read. Mode 2
  // is an hourly course; mode 3 marks a service whose flag in the file is not 1.
  const auto take = [&s, &calendar](ProfileQuantity q, DayTypeProfiles courses, uint8_t mode) {
    s[q].profiles = courses;
    s[q].mode = mode;
    s[q].calendar = calendar;
  };
  const float a = f.constant(kMaxOccupancyRow);
  auto occupancy = ColumnCourses(f, kOccupancyColumn, 0);
  // The share of the maximum occupancy in % with two decimals, rounded as its two-decimal text is (the
  // single's seven significant digits first): 12.3449993 is 12.35, as the text 12.34500 says.
  Convert(occupancy, [a](float v) {
    // Area per person back to a percentage: 10 m2 at full occupancy and 20 in this hour give 50.
    // Zero means nobody is present and must not reach the division.
    return v > 0 ? common::TextToNumber(common::FormatPattern(100 * a / v, "fixed", '.'), '.') : 0.0f;
  });
  take(ProfileQuantity::kOccupancy, occupancy, 2);
  // An hour given as "-" becomes -50 for heating and 50 for cooling, limits so far out that
  // neither service is called for.
  take(ProfileQuantity::kHeatingSetpoint, ColumnCourses(f, kHeatingColumn, -50), flag(kHeatingRow) ? 2 : 3);
  take(ProfileQuantity::kCoolingSetpoint, ColumnCourses(f, kCoolingColumn, 50), flag(kCoolingRow) ? 2 : 3);
  take(ProfileQuantity::kPersonGains, ColumnCourses(f, kPersonGainsColumn, 0), 2);
  take(ProfileQuantity::kApplianceGains, ColumnCourses(f, kApplianceGainsColumn, 0), 2);
  take(ProfileQuantity::kMoistureProduction, ColumnCourses(f, kVapourColumn, 0), 2);
  take(ProfileQuantity::kMinHumidity, ColumnCourses(f, kMinHumidityColumn, 0), flag(kHumidificationRow) ? 2 : 3);
  // The substitutes 0 for the minimum and 100 for the maximum are the ends of the relative
  // humidity scale, so a missing hour sets no limit.
  take(ProfileQuantity::kMaxHumidity, ColumnCourses(f, kMaxHumidityColumn, 100), flag(kDehumidificationRow) ? 2 : 3);
  // Lighting: the illuminance times its factor, as a share of the maximum illuminance.
  auto lighting = ColumnCourses(f, kIlluminanceColumn, 0);
  const auto factors = ColumnCourses(f, kFcaColumn, 0);
  const float e = f.constant(kMaxIlluminanceRow);
  // With 400 lx, a factor of 0.9 and a maximum of 500 lx the share is 72 %; without a maximum it
  // is 0.
  for (std::size_t i = 0; i < lighting.hours.size(); ++i)
    lighting.hours[i] = e > 0 ? 100 * (lighting.hours[i] * factors.hours[i]) / e : 0;
  // The loop above changed the hours alone, so the start values still hold lx and are taken again
  // from hour 24, at index 24 * t + 23.
  for (std::size_t t = 0; t < 5; ++t) lighting.day_start[t] = lighting.hours[24 * t + 23];
  take(ProfileQuantity::kLighting, lighting, 2);
  // Hot water: relative values in %, or shares of the largest hour.
  auto hotWater = ColumnCourses(f, kHotWaterColumn, 0);
  if (!(f.constant(kRelativeHotWaterRow) != 0)) {
    const float most = MaxRelativeHotWaterUse(f);
    // Scales to the largest hour: with a maximum of 4, an hour of 1 becomes 25 %. A column of
    // zeros stays zero.
    Convert(hotWater, [most](float v) { return most > 0 ? 100 * v / most : 0.0f; });
  }
  take(ProfileQuantity::kHotWater, hotWater, 2);
  r.set_u8("HotWater.AnnualMethod", 1);
  r.set_f32("HotWater.PerUnit", 0);
  // Ventilation: the natural courses in 1/h from their ratios of the maximum air change, the forced
  // courses as flows (or shares of the nominal flow in %).
  const bool forced = f.constant(kInitialVentilationRow) != 0;
  const bool shares = flag(kForcedTypeRow);
  // Both limits are stored for either ventilation type; the minimum serves as the natural rate
  // without persons and as the forced rate outside operation.
  const float minimum = f.constant(kMinAirChangeRow), maximum = f.constant(kMaxAirChangeRow);
  r.set_u8("VentilationType", forced ? 1 : 0);
  r.set_u8("NaturalVentilation.RateMethod", 1);
  r.set_f32("NaturalVentilation.RateWithoutPersons", minimum);
  r.set_f32("NaturalVentilation.RateFullOccupancy", maximum);
  auto natural = ColumnCourses(f, kAirChangeRatioColumn, 0);
  // Ratio times maximum gives the air change: 0.4 of 0.5 is 0.2 1/h.
  Convert(natural, [maximum](float v) { return v * maximum; });
  take(ProfileQuantity::kNaturalVentilation, natural, 2);
  r.set_u8("ForcedVentilation.FlowMethod", shares ? 2 : 1);
  const bool balanced = f.constant(kEqualPressureRow) != 0;
  r.set_u8("ForcedVentilation.Balanced", balanced ? 1 : 0);
  r.set_f32("ForcedVentilation.RateOutsideOperation", minimum);
  auto supply = ColumnCourses(f, kSupplyColumn, 0);
  // The file holds fractions of the nominal flow, the record percentages: 0.8 becomes 80.
  if (shares) Convert(supply, [](float v) { return v * 100; });
  // Balanced ventilation has one air flow: the exhaust is the supply, whatever the exhaust column holds.
  auto exhaust = supply;
  if (!balanced) {
    exhaust = ColumnCourses(f, kExhaustColumn, 0);
    if (shares) Convert(exhaust, [](float v) { return v * 100; });
  }
  take(ProfileQuantity::kForcedVentilation, supply, 2);
  s.exhaust = exhaust;
  // Has to follow the last take and the exhaust, since until here the courses exist just in the
  // local copy.
  main_hourly::WriteProfileSchedules(s, r);
  r.set_u8("PersonGains.GainMethod", 1);
  r.set_u8("MoistureProduction.ProductionMethod", 1);
  return taken;
}

}  // namespace profiles
