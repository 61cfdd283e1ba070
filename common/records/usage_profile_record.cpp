#include "common/records/usage_profile_record.h"

#include <array>
#include <cstring>
#include <stdexcept>
#include <string>

namespace common::records {
namespace {

using L = UsageProfileRecordLayout;

// The twelve quantities with their day-course and monthly defaults of a new profile.
struct QuantityDefaults {
  std::string_view name;
  EntryMethod method;
  float course;  // every value of every day type (hot water: the three ordinary day types only)
};
constexpr std::array<QuantityDefaults, 12> kQuantities = {{
    {"Occupancy", EntryMethod::Hourly, 70.0f},
    {"HeatingSetpoint", EntryMethod::Hourly, 20.0f},
    {"CoolingSetpoint", EntryMethod::None, 26.0f},
    {"NaturalVentilation", EntryMethod::Hourly, 0.5f},
    {"ForcedVentilation", EntryMethod::Hourly, 0.0f},
    {"PersonGains", EntryMethod::Hourly, 0.0f},
    {"ApplianceGains", EntryMethod::Hourly, 0.0f},
    {"Lighting", EntryMethod::Hourly, 0.0f},
    {"MoistureProduction", EntryMethod::Hourly, 0.0f},
    {"HotWater", EntryMethod::Hourly, 100.0f},
    {"MinHumidity", EntryMethod::None, 0.0f},
    {"MaxHumidity", EntryMethod::None, 100.0f},
}};

// Fields addressed by names composed at run time (quantity + member); a name the layout lacks is a
// mistake in this file, caught by the tests.
const Field& field(std::string_view quantity, std::string_view member) {
  const std::string name = std::string(quantity) + "." + std::string(member);
  const std::size_t i = find_field(L::kFields, name);
  if (i == std::size(L::kFields)) throw std::logic_error("profil užívání nemá pole " + name);
  return L::kFields[i];
}

void fill_singles(UsageProfileRecord& r, const Field& f, float v) {
  for (std::size_t i = 0; i < f.count; ++i) std::memcpy(r.mutable_bytes().data() + f.offset + 4 * i, &v, 4);
}

void fill_bytes(UsageProfileRecord& r, const Field& f, uint8_t v) {
  std::memset(r.mutable_bytes().data() + f.offset, v, f.bytes());
}

void set_quantity_defaults(UsageProfileRecord& r, const QuantityDefaults& q) {
  const std::string_view n = q.name;
  fill_bytes(r, field(n, "Method"), static_cast<uint8_t>(q.method));
  const bool hot_water = n == "HotWater";  // no draw-off on holiday and extraordinary days
  for (std::string_view day : {"Weekday", "Saturday", "Sunday"}) fill_singles(r, field(n, day), q.course);
  for (std::string_view day : {"Holiday", "Special"}) fill_singles(r, field(n, day), hot_water ? 0.0f : q.course);
  fill_bytes(r, field(n, "HolidayGiven"), 1);
  fill_bytes(r, field(n, "SpecialGiven"), 0);
  fill_bytes(r, field(n, "HolidayWeeks"), 0);
  fill_bytes(r, field(n, "SpecialWeeks"), 0);
  fill_bytes(r, field(n, "HolidayWeekdays"), 1);
  fill_bytes(r, field(n, "SpecialWeekdays"), 1);
  fill_bytes(r, field(n, "OnPublicHolidays"), 1);
  fill_bytes(r, field(n, "OnSchoolHolidays"), 0);
  fill_bytes(r, field(n, "HolidayUse"), 0);
}

void set_monthly_defaults(UsageProfileRecord& r) {
  constexpr std::array<std::pair<std::string_view, float>, 8> kMonthly = {{
      {"Occupancy.Monthly", 70.0f},
      {"Occupancy.MonthlyTimeShare", 100.0f},
      {"HeatingSetpoint.Monthly", 20.0f},
      {"CoolingSetpoint.Monthly", 26.0f},
      {"NaturalVentilation.Monthly", 0.31f},
      {"ForcedVentilation.MonthlyOperation", 100.0f},
      {"HotWater.Monthly", 100.0f},
      {"MaxHumidity.Monthly", 100.0f},
  }};
  for (const auto& [name, value] : kMonthly) {
    const std::size_t dot = name.find('.');
    fill_singles(r, field(name.substr(0, dot), name.substr(dot + 1)), value);
  }
}

// Natural and forced ventilation, the gains from persons and the moisture production of a new profile
// are derived from the presence of persons: 70 % occupancy in every hour of the ordinary and holiday
// days, 60 W, 60 g/h and 25 m3/h per person on 40 m2 per person, and 0.1 to 0.4 1/h of natural
// ventilation from an empty to a full space, and 40 l of hot water a day per person. The exceptional
// days, which the new profile does not use, keep the value of a full space (natural ventilation its
// own 0.5 1/h). The page derives the same values, so a new profile is stored as the page shows it.
void set_derived_defaults(UsageProfileRecord& r) {
  constexpr float kOccupancy = 70.0f, kAreaPerPerson = 40.0f;
  const auto courses = [&r](std::string_view quantity, std::string_view prefix, float ordinary, float special) {
    for (std::string_view day : {"Weekday", "Saturday", "Sunday", "Holiday"})
      fill_singles(r, field(quantity, std::string(prefix) + std::string(day)), ordinary);
    fill_singles(r, field(quantity, std::string(prefix) + "Special"), special);
  };
  for (std::string_view quantity : {"PersonGains", "MoistureProduction"}) {
    const float full = 60.0f / kAreaPerPerson;
    const float value = full * kOccupancy / 100;
    courses(quantity, "", value, full);
    fill_singles(r, field(quantity, "Monthly"), value);
    fill_singles(r, field(quantity, "MonthlyTimeShare"), 100.0f);
  }
  // An air flow is held as the page shows it, to three decimals: 70 % of 0.625 is 0.438.
  const float full_air = 25.0f / kAreaPerPerson, air = 0.438f;
  courses("ForcedVentilation", "", air, full_air);
  courses("ForcedVentilation", "Exhaust", air, full_air);
  for (std::string_view monthly : {"MonthlySupply", "MonthlyExhaust"})
    fill_singles(r, field("ForcedVentilation", monthly), air);
  const float low = 0.1f, high = 0.4f;
  courses("NaturalVentilation", "", low + (high - low) * kOccupancy / 100, 0.5f);
  // The daily hot-water use is entered per person; its value per m2 of floor follows from it.
  r.set_f32("HotWaterPerArea", 40.0f / kAreaPerPerson);
}

std::size_t element_offset(std::string_view name, FieldType type, std::size_t i) {
  const std::size_t index = find_field(L::kFields, name);
  if (index == std::size(L::kFields)) throw std::logic_error("profil užívání nemá pole " + std::string(name));
  const Field& f = L::kFields[index];
  if (f.type != type || i >= f.count) throw std::logic_error("pole profilu užívání je jiného druhu: " + std::string(name));
  return f.offset + i * f.element_bytes();
}

}  // namespace

float profile_single(const UsageProfileRecord& r, std::string_view field, std::size_t i) {
  float v;
  std::memcpy(&v, r.bytes().data() + element_offset(field, FieldType::Single, i), sizeof v);
  return v;
}

uint8_t profile_byte(const UsageProfileRecord& r, std::string_view field, std::size_t i) {
  return static_cast<uint8_t>(r.bytes()[element_offset(field, FieldType::Byte, i)]);
}

void set_profile_single(UsageProfileRecord& r, std::string_view field, float v, std::size_t i) {
  std::memcpy(r.mutable_bytes().data() + element_offset(field, FieldType::Single, i), &v, sizeof v);
}

void set_profile_byte(UsageProfileRecord& r, std::string_view field, uint8_t v, std::size_t i) {
  r.mutable_bytes()[element_offset(field, FieldType::Byte, i)] = static_cast<char>(v);
}

UsageProfileRecord new_usage_profile_record() {
  UsageProfileRecord r;  // other numbers and monthly arrays 0, reserved fields zero bytes
  r.set_text("VersionTag", kUsageProfileVersionTag);
  r.set_text("Name", "");
  r.set_f32("DesignIndoorTemperature", 20.0f);
  r.set_f32("FloorAreaPerPerson", 40.0f);
  r.set_f32("HeatPerPerson", 60.0f);
  r.set_f32("VapourPerPerson", 60.0f);
  r.set_f32("FreshAirPerPerson", 25.0f);
  r.set_f32("RequiredIlluminance", 100.0f);
  r.set_u8("AreaFactorInIlluminance", 1);
  r.set_f32("AreaUtilisationFactor", 1.0f);
  r.set_u8("AbsenceFromOccupancy", 1);
  r.set_f32("AbsenceFactor", 0.45f);
  r.set_f32("CharacteristicRoomIndex", 1.0f);
  r.set_f32("HotWaterPerPerson", 40.0f);
  for (const QuantityDefaults& q : kQuantities) set_quantity_defaults(r, q);
  set_monthly_defaults(r);
  r.set_u8("HotWater.AnnualMethod", 1);
  r.set_f32("NaturalVentilation.RateWithoutPersons", 0.1f);
  r.set_f32("NaturalVentilation.RateFullOccupancy", 0.4f);
  r.set_f32("ForcedVentilation.RateOutsideOperation", 0.1f);
  r.set_u8("ForcedVentilation.Balanced", 1);
  r.set_u8("InflowAtUnderpressure", 1);
  set_derived_defaults(r);
  return r;
}

}  // namespace common::records
