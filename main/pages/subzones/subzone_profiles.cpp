#include "main/pages/subzones/subzone_profiles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>

#include "common/file_open.h"
#include "common/file_paths.h"
#include "common/hourly_csv_readers.h"
#include "common/records/block_moves.h"
#include "common/records/record_file.h"
#include "common/records/task_record.h"
#include "common/records/zone_file_name.h"
#include "common/string_table.h"
#include "main/hourly/standard_profiles.h"
#include "main/import/lighting_power.h"
#include "main/import/record_fill.h"
#include "main/import/standard_profile_setup.h"
#include "main/import/sub_zone_defaults.h"
#include "main/import/sub_zone_profile_values.h"
#include "platform/text/fixed_text.h"

namespace pages::subzones {
namespace {

namespace rec = common::records;
using rec::SubZoneRecord;
using rec::UsageProfileRecord;

constexpr std::array<bool, 46> kNatural = {
    true,  true,  true,  false, false, false, true,  true,  true,  false, true,  false, true,  false, false, false,
    true,  false, false, false, true,  true,  false, false, false, true,  false, false, true,  false, false, false,
    true,  false, false, false, false, true,  true,  true,  false, false, false, false, true,  true};

// A quantity of a usage profile and the block of the sub-zone record that takes it.
struct QuantityMap {
  std::string_view profile;   // the usage profile's section
  std::string_view sub_zone;  // the sub-zone record's block
  std::string_view method;    // the profile's mode byte
  std::string_view monthly;   // the profile's first monthly array
  std::string_view values;    // the block's field that takes it ("" none)
};

constexpr QuantityMap kQuantities[] = {
    {"Occupancy", "Occupancy", "Occupancy.Method", "Occupancy.Monthly", "Occupancy.Values"},
    {"HeatingSetpoint", "HeatingSetpoint", "HeatingSetpoint.Method", "HeatingSetpoint.Monthly", "HeatingSetpoint.Values"},
    {"CoolingSetpoint", "CoolingSetpoint", "CoolingSetpoint.Method", "CoolingSetpoint.Monthly", "CoolingSetpoint.Values"},
    {"NaturalVentilation", "NaturalVentilation", "NaturalVentilation.Method", "NaturalVentilation.Monthly",
     "NaturalVentilation.Values"},
    {"ForcedVentilation", "ForcedVentilation", "ForcedVentilation.Method", "ForcedVentilation.MonthlySupply",
     "ForcedVentilation.SupplyValues"},
    {"PersonGains", "PeopleGains", "PersonGains.Method", "PersonGains.Monthly", "PeopleGains.Values"},
    {"ApplianceGains", "ApplianceGains", "ApplianceGains.Method", "ApplianceGains.Monthly", "ApplianceGains.Values"},
    {"Lighting", "Lighting", "Lighting.Method", "Lighting.MonthlyDay", ""},
    {"MoistureProduction", "MoistureProduction", "MoistureProduction.Method", "MoistureProduction.Monthly",
     "MoistureProduction.Values"},
    {"HotWater", "HotWater", "HotWater.Method", "HotWater.Monthly", "HotWater.DrawOffShares"},
    {"MinHumidity", "MinHumidity", "MinHumidity.Method", "MinHumidity.Monthly", "MinHumidity.Values"},
    {"MaxHumidity", "MaxHumidity", "MaxHumidity.Method", "MaxHumidity.Monthly", "MaxHumidity.Values"},
};

std::string Name(std::string_view block, std::string_view member) {
  return std::string(block) + "." + std::string(member);
}

template <class L>
const rec::Field& FieldOf(std::string_view name) {
  return rec::detail::field_named<L>(name);
}

float ProfileF32(const UsageProfileRecord& p, const std::string& name, std::size_t i = 0) {
  const auto& f = FieldOf<rec::UsageProfileRecordLayout>(name);
  float v = 0;
  std::memcpy(&v, p.bytes().data() + f.offset + 4 * i, 4);
  return std::isfinite(v) ? v : 0.0f;
}

std::uint8_t ProfileU8(const UsageProfileRecord& p, const std::string& name, std::size_t i = 0) {
  const auto& f = FieldOf<rec::UsageProfileRecordLayout>(name);
  return static_cast<std::uint8_t>(p.bytes()[f.offset + i]);
}

float SubZoneF32(const SubZoneRecord& r, const std::string& name, std::size_t i) {
  const auto& f = FieldOf<rec::SubZoneRecordLayout>(name);
  float v = 0;
  std::memcpy(&v, r.bytes().data() + f.offset + 4 * i, 4);
  return v;
}

void SetF32(SubZoneRecord& r, const std::string& name, float v, std::size_t i = 0) {
  const auto& f = FieldOf<rec::SubZoneRecordLayout>(name);
  std::memcpy(r.mutable_bytes().data() + f.offset + 4 * i, &v, 4);
}

void SetU8(SubZoneRecord& r, const std::string& name, std::uint8_t v, std::size_t i = 0) {
  const auto& f = FieldOf<rec::SubZoneRecordLayout>(name);
  r.mutable_bytes()[f.offset + i] = static_cast<char>(v);
}

// The five day courses of a profile section (hours 1..24) into a block: weekday, Saturday and Sunday
// into DayProfiles, the holiday and special courses into the two atypical profiles. A profile value v
// becomes v x `factor` / `divisor` in the block, reckoned in double precision.
void CopyCourses(SubZoneRecord& r, const UsageProfileRecord& p, const QuantityMap& q, double factor, double divisor) {
  const auto scaled = [&](const std::string& name, std::size_t h) {
    return static_cast<float>(ProfileF32(p, name, h) * factor / divisor);
  };
  const std::string_view days[] = {"Weekday", "Saturday", "Sunday"};
  for (std::size_t d = 0; d < 3; ++d)
    for (std::size_t h = 1; h <= 24; ++h)
      SetF32(r, Name(q.sub_zone, "DayProfiles"), scaled(Name(q.profile, days[d]), h), 24 * d + h - 1);
  for (std::size_t h = 1; h <= 24; ++h) {
    SetF32(r, Name(q.sub_zone, "Atypical1Profile"), scaled(Name(q.profile, "Holiday"), h), h - 1);
    SetF32(r, Name(q.sub_zone, "Atypical2Profile"), scaled(Name(q.profile, "Special"), h), h - 1);
  }
}

void CopyCalendar(SubZoneRecord& r, const UsageProfileRecord& p, const QuantityMap& q) {
  SetU8(r, Name(q.sub_zone, "Atypical1Used"), ProfileU8(p, Name(q.profile, "HolidayGiven")));
  SetU8(r, Name(q.sub_zone, "Atypical2Used"), ProfileU8(p, Name(q.profile, "SpecialGiven")));
  for (std::size_t w = 0; w < 52; ++w) {
    SetU8(r, Name(q.sub_zone, "Atypical1Weeks"), ProfileU8(p, Name(q.profile, "HolidayWeeks"), w) != 0 ? 1 : 0, w);
    SetU8(r, Name(q.sub_zone, "Atypical2Weeks"), ProfileU8(p, Name(q.profile, "SpecialWeeks"), w) != 0 ? 1 : 0, w);
  }
  for (std::size_t d = 0; d < 7; ++d) {
    SetU8(r, Name(q.sub_zone, "Atypical1Days"), ProfileU8(p, Name(q.profile, "HolidayWeekdays"), d) != 0 ? 1 : 0, d);
    SetU8(r, Name(q.sub_zone, "Atypical2Days"), ProfileU8(p, Name(q.profile, "SpecialWeekdays"), d) != 0 ? 1 : 0, d);
  }
  SetU8(r, Name(q.sub_zone, "UsePublicHolidays"), ProfileU8(p, Name(q.profile, "OnPublicHolidays")));
  SetU8(r, Name(q.sub_zone, "UseSchoolHolidays"), ProfileU8(p, Name(q.profile, "OnSchoolHolidays")));
  SetU8(r, Name(q.sub_zone, "Atypical1Scope"), ProfileU8(p, Name(q.profile, "HolidayUse")));
}

void CopyQuantity(SubZoneRecord& r, const UsageProfileRecord& p, const QuantityMap& q, double factor, double divisor) {
  SetU8(r, Name(q.sub_zone, "Mode"), ProfileU8(p, std::string(q.method)));
  CopyCourses(r, p, q, factor, divisor);
  CopyCalendar(r, p, q);
  if (!q.values.empty())
    for (std::size_t m = 0; m < 13; ++m) SetF32(r, std::string(q.values), ProfileF32(p, std::string(q.monthly), m), m);
}

void CopyForcedVentilation(SubZoneRecord& r, const UsageProfileRecord& p) {
  const std::string_view exhaust[] = {"ExhaustWeekday", "ExhaustSaturday", "ExhaustSunday", "ExhaustHoliday",
                                      "ExhaustSpecial"};
  for (std::size_t t = 0; t < 5; ++t)
    for (std::size_t h = 1; h <= 24; ++h)
      SetF32(r, "ForcedVentilation.ExhaustProfiles", ProfileF32(p, Name("ForcedVentilation", exhaust[t]), h), 24 * t + h - 1);
  const bool percent_of_nominal = p.u8("ForcedVentilation.FlowMethod") == 2;
  const bool monthly = p.u8("ForcedVentilation.Method") <= 1;
  for (std::size_t m = 0; m < 13; ++m) {
    const float supply = ProfileF32(p, "ForcedVentilation.MonthlySupply", m);
    const float out = ProfileF32(p, "ForcedVentilation.MonthlyExhaust", m);
    r.set_f32("ForcedVentilation.SupplyMonthlyRates", monthly ? supply : 0.0f, m);
    r.set_f32("ForcedVentilation.ExhaustMonthlyRates", monthly ? out : 0.0f, m);
    r.set_f32("ForcedVentilation.ExhaustValues", out, m);
    if (monthly) r.set_f32("ForcedVentilation.OperationShare", ProfileF32(p, "ForcedVentilation.MonthlyOperation", m), m);
  }
  r.set_u8("ForcedVentilationDataType", percent_of_nominal ? 2 : 0);
  r.set_u8("VentilationFlowMethod", percent_of_nominal ? 3 : 2);
  r.set_f32("MeanFlowPerFloorSpace", percent_of_nominal ? 0.0f : ProfileF32(p, "ForcedVentilation.MonthlySupply", 0));
  r.set_f32("MeanAirChangeRate", 0.5f);
  r.set_f32("MeanFlowPerPerson", 0.0f);
  r.set_f32("NaturalAirChangeOutsideForced", ProfileF32(p, "ForcedVentilation.RateOutsideOperation"));
  r.set_i16("UnderpressureInfiltration", p.u8("InflowAtUnderpressure"));
}

void CopyVentilationType(SubZoneRecord& r, const UsageProfileRecord& p) {
  const std::uint8_t type = p.u8("VentilationType");
  const bool percent_of_nominal = p.u8("ForcedVentilation.FlowMethod") == 2;
  r.set_u8("VentilationType", type);
  if (type == 0) {
    r.set_u8("BalancedVentilation", 1);
    r.set_f32("NominalSupplyFlow", 0.0f);
    r.set_f32("NominalExhaustFlow", 0.0f);
    r.set_f32("FreshAirUnit", 0.0f);
    return;
  }
  // Percentages of the nominal flows take the profile's balance only while the entered flows agree.
  const bool equal = std::fabs(r.f32("NominalSupplyFlow") - r.f32("NominalExhaustFlow")) < 0.001f;
  if (!percent_of_nominal || equal) r.set_u8("BalancedVentilation", p.u8("ForcedVentilation.Balanced"));
}

void CopyHotWater(SubZoneRecord& r, const UsageProfileRecord& p, bool keep_entered) {
  const float per_area = ProfileF32(p, "HotWaterPerArea"), annual = ProfileF32(p, "HotWater.PerUnit");
  if (p.u8("HotWater.AnnualMethod") != 0 && keep_entered) {
    // The hot water is entered in the sub-zone: what was entered there stays, the inputs are free.
    r.set_u8("HotWaterLocked", 0);
    return;
  }
  if (p.u8("HotWater.AnnualMethod") != 0) {
    const std::uint8_t unit = p.u8("HotWaterBasis");
    r.set_u8("HotWaterLocked", 0);
    r.set_f32("HotWaterPerUnit", unit == 0 ? ProfileF32(p, "HotWaterPerPerson") : per_area);
    r.set_u8("HotWaterUnitKind", unit <= 1 ? unit : 2);
    r.set_u8("HotWaterDaysPerWeek", 7);
    r.set_f32("HotWaterReduction", 1.0f);
  } else {
    r.set_u8("HotWaterLocked", 1);
    r.set_f32("HotWaterPerUnit", per_area);
    const bool known = per_area > 0 && annual > 0;
    r.set_u8("HotWaterDaysPerWeek", known ? 7 : 0);
    r.set_f32("HotWaterReduction", known ? annual / (per_area * 365.0f) : 0.0f);
    r.set_u8("HotWaterUnitKind", 1);
  }
  const std::uint8_t unit = r.u8("HotWaterUnitKind");
  r.set_f32("HotWaterUnits", unit == 0 ? r.f32("MaxPersons") : unit == 1 ? r.f32("InternalFloorSpace") : 0.0f);
}

void CopyLighting(SubZoneRecord& r, const UsageProfileRecord& p, bool keep_room_index) {
  const float illuminance = ProfileF32(p, "RequiredIlluminance");
  r.set_u8("IlluminanceLocked", 1);
  r.set_f32("RequiredIlluminance", illuminance);
  r.set_u8("AbsenceFromOccupancy", p.u8("AbsenceFromOccupancy"));
  r.set_f32("AbsenceFactor", ProfileF32(p, "AbsenceFactor"));
  // The room index is the sub-zone's own input (its calculator is on the page): a profile carried
  // into the sub-zone again leaves it as entered.
  if (!keep_room_index) r.set_f32("RoomIndex", ProfileF32(p, "CharacteristicRoomIndex"));
  r.set_u8("SpaceUseInIlluminance", p.u8("AreaFactorInIlluminance"));
  r.set_f32("SpaceUseFactor", ProfileF32(p, "AreaUtilisationFactor"));
  r.set_u8("LightingControl", p.u8("LightingControl"));
  for (std::size_t m = 0; m < 13; ++m) {
    r.set_f32("Lighting.DayValues", illuminance * ProfileF32(p, "Lighting.MonthlyDay", m) / 100.0f, m);
    r.set_f32("Lighting.NightValues", illuminance * ProfileF32(p, "Lighting.MonthlyNight", m) / 100.0f, m);
  }
}

// The lighting and hot-water inputs a profile leaves open, back at the defaults of a new sub-zone. The
// maintenance factor is the sub-zone's own input (a new record starts at 0.7): it stays.
void ResetLightingDefaults(SubZoneRecord& r) {
  import_previous::SetUserDecidedLighting(r);
  r.set_u8("HasEmergencyLighting", 0);
  r.set_f32("EmergencyLightingEnergy", 0.0f);
  // A profile without a yearly hot-water figure leaves the days and the reduction at 0: the sub-zone
  // starts from a use on every day, unreduced.
  if (r.u8("HotWaterDaysPerWeek") == 0) r.set_u8("HotWaterDaysPerWeek", 7);
  if (!(r.f32("HotWaterReduction") > 0.0f)) r.set_f32("HotWaterReduction", 1.0f);
}

// The page's row of a standard profile. It is the conversion's row but for the stores with permanent
// occupancy (37): the page ventilates them naturally by 0.5 1/h, where tasks of the previous version
// had a flow of 70 m3/h per person.
import_previous::StandardProfileDefaults PageProfileDefaults(int number) {
  import_previous::StandardProfileDefaults d = import_previous::StandardProfileDefaultsOf(number);
  if (number == 37) {
    d.flow_basis = 0;
    d.air_change = 0.5f;
    d.flow_per_person = 0;
  }
  return d;
}

}  // namespace

bool StandardProfileNaturalVentilation(int number) {
  return number >= 0 && number < static_cast<int>(kNatural.size()) && kNatural[static_cast<std::size_t>(number)];
}

bool ApplyStandardProfileToSubZone(vbf::Host& host, SubZoneRecord& r, int number,
                                   const import_previous::SetupProgress& progress) {
  if (number < 0 || number >= main_hourly::kStandardProfileCount) return false;
  const std::uint8_t kind = r.u8("SubZoneKind");
  const std::uint8_t residential = r.u8("StandardProfileResidential");
  const std::uint8_t other = r.u8("StandardProfileNonResidential");
  import_previous::ApplyStandardProfileDefaults(host, r, static_cast<std::uint8_t>(number), PageProfileDefaults(number),
                                                StandardProfileNaturalVentilation(number) ? 0 : 1, progress,
                                                import_previous::UnreadLightingConstants::kKeepRecord);
  // Included in the illuminance, the area-use factor stands at the neutral 1 should the user take it
  // out again.
  if (r.u8("SpaceUseInIlluminance") != 0) r.set_f32("SpaceUseFactor", 1.0f);
  // The page keeps the sub-zone's kind; the list it chose from stores its position, and the other list
  // keeps its own choice for when the sub-zone type brings it into view.
  r.set_u8("SubZoneKind", kind);
  // The lighting the user of the building decides takes the factors of the sub-zone's kind, not of the
  // profile's: a dwelling's profile chosen for a non-residential sub-zone lights it as one.
  import_previous::SetUserDecidedLighting(r);
  import_previous::LightingPowerFromRoomIndex(r);
  r.set_u8("StandardProfileResidential", kind == 0 ? static_cast<std::uint8_t>(number) : residential);
  r.set_u8("StandardProfileNonResidential", kind == 0 ? other : static_cast<std::uint8_t>(number));
  if (StandardProfileNaturalVentilation(number)) {
    // Natural ventilation has no fans: no nominal flows.
    r.set_f32("NominalSupplyFlow", 0.0f);
    r.set_f32("NominalExhaustFlow", 0.0f);
  }
  r.set_text("VersionTag", rec::sub_zone::kVersionTag);
  return true;
}

void ApplyOwnProfileToSubZone(SubZoneRecord& r, const UsageProfileRecord& p, bool reset_lighting, int first_weekday,
                              bool keep_entered_inputs) {
  r.set_u8("ProfileKind", 1);
  r.set_text("OwnProfileName", platform::text::trim_blanks(p.text("Name")));
  r.set_u8("PersonsMode", 0);
  r.set_f32("FloorSpacePerPerson", ProfileF32(p, "FloorAreaPerPerson"));
  r.set_f32("DesignInternalTemperature", ProfileF32(p, "DesignIndoorTemperature"));
  r.set_u8("Heated", p.u8("HeatingSetpoint.Method") != 3 ? 1 : 0);
  r.set_u8("Cooled", p.u8("CoolingSetpoint.Method") != 3 ? 1 : 0);
  r.set_u8("Humidified", p.u8("MinHumidity.Method") != 3 ? 1 : 0);
  r.set_u8("Dehumidified", p.u8("MaxHumidity.Method") != 3 ? 1 : 0);
  CopyVentilationType(r, p);
  CopyLighting(r, p, keep_entered_inputs);
  for (const QuantityMap& q : kQuantities) {
    const bool lighting = q.sub_zone == "Lighting";
    // Lighting hours are shares of the required illuminance: illuminance x share / 100 lx.
    CopyQuantity(r, p, q, lighting ? ProfileF32(p, "RequiredIlluminance") : 1.0, lighting ? 100.0 : 1.0);
  }
  // The shares of time with gains or moisture, the profile's second monthly set.
  for (const auto& [from, to] : {std::pair{"PersonGains.MonthlyTimeShare", "PeopleGains.PresenceShare"},
                                 std::pair{"ApplianceGains.MonthlyTimeShare", "ApplianceGains.OperationShare"},
                                 std::pair{"MoistureProduction.MonthlyTimeShare", "MoistureProduction.ProductionShare"}})
    for (std::size_t m = 0; m < 13; ++m) SetF32(r, to, ProfileF32(p, from, m), m);
  r.set_u8("NaturalVentilation.NaturalVentilationShares", 0);
  r.set_f32("AirChangeOutsideUse", ProfileF32(p, "NaturalVentilation.RateWithoutPersons"));
  r.set_f32("FreshAirFullUse", ProfileF32(p, "NaturalVentilation.RateFullOccupancy"));
  CopyForcedVentilation(r, p);
  if (r.u8("VentilationType") == 0) r.set_f32("FreshAirUnit", 0.0f);
  CopyHotWater(r, p, keep_entered_inputs);
  if (reset_lighting) ResetLightingDefaults(r);
  r.set_text("VersionTag", rec::sub_zone::kVersionTag);
  RecalculateSubZone(r, false, first_weekday);
  RaiseNominalFlowsToPeaks(r);
}

namespace {

// Per non-residential contractual profile (its list position): the floor area per person (m2), the
// moisture production (g/(h.m2)) and the people gains (W/m2) at that occupancy; 0 where the profile
// has no persons.
struct PersonRates {
  float area, moisture, gains;
};
constexpr PersonRates kPersonRates[] = {
    {40, 1.5f, 1.75f},  {30, 2.0f, 2.33f},   {0, 0, 0},          {17, 3.53f, 4.12f},   {10, 6.0f, 7.0f},
    {5, 12.0f, 14.0f},  {0, 0, 0},           {0, 0, 0},          {6, 6.67f, 8.33f},    {5.4f, 11.11f, 12.96f},
    {10, 6.0f, 7.0f},   {2, 30.0f, 35.0f},   {10, 6.0f, 7.0f},   {10, 15.0f, 10.0f},   {2, 50.0f, 35.0f},
    {15, 1004, 4.67f},  {2, 30.0f, 35.0f},   {8, 7.5f, 8.75f},   {5.2f, 11.54f, 13.46f}, {5.2f, 11.54f, 13.46f},
    {15, 4.0f, 4.67f},  {15, 4.0f, 4.67f},   {3, 26.67f, 23.33f}, {15, 1004, 4.67f},   {15, 4.0f, 4.67f},
    {40, 1.5f, 1.75f},  {2, 50.0f, 35.0f},   {15, 1004, 4.67f},  {0, 0, 0},            {20, 7.5f, 5.0f},
    {0.8f, 75.0f, 87.5f}, {3, 33.33f, 23.33f}, {0, 0, 0},        {10, 90.0f, 8.0f},    {2, 50.0f, 35.0f},
    {17, 3.53f, 4.12f}, {0.5f, 200.0f, 140.0f}, {50, 1.2f, 1.8f}, {100, 0.6f, 0.9f},   {0, 0, 0},
    {1, 60.0f, 70.0f},  {10, 6.0f, 7.0f},    {10, 6.0f, 7.0f},   {3, 20.0f, 23.33f},   {0, 0, 0},
    {0, 0, 0},
};
static_assert(std::size(kPersonRates) == main_hourly::kStandardProfileCount);

// One block's five day courses of the profile file, times ratio; a file that does not read leaves the
// day types from there on as they were.
void StoreScaledCourses(SubZoneRecord& r, const std::string& block, const std::filesystem::path& file, int column,
                        float ratio) {
  using main_hourly::DayType;
  for (DayType type : {DayType::kWorkday, DayType::kSaturday, DayType::kSunday, DayType::kHoliday, DayType::kExceptional}) {
    std::array<float, 24> v{};
    if (!common::ReadProfileDayColumn(file, column, main_hourly::ProfileDayBlockRow(type), v, 0.0f)) return;
    const int t = static_cast<int>(type) - 1;
    const auto& f = FieldOf<rec::SubZoneRecordLayout>(
        Name(block, t < 3 ? "DayProfiles" : t == 3 ? "Atypical1Profile" : "Atypical2Profile"));
    for (int h = 0; h < 24; ++h) {
      const float value = ratio * v[static_cast<std::size_t>(h)];
      std::memcpy(r.mutable_bytes().data() + f.offset + 4 * ((t < 3 ? 24 * t : 0) + h), &value, 4);
    }
  }
}

// Persons entered directly for a non-residential contractual profile: its people gains and its
// moisture production per m2 follow the persons, each person giving what the profile's occupancy
// gives one (moisture only below 900 g/h a person: kitchens and pools produce it without persons).
void ScalePersonCourses(SubZoneRecord& r, const std::filesystem::path& file) {
  if (file.empty() || r.u8("ProfileKind") != 0 || r.u8("SubZoneKind") != 1 || r.u8("PersonsMode") != 1) return;
  const int number = rec::standard_profile_non_residential(r);
  if (number < 0 || number >= main_hourly::kStandardProfileCount) return;
  const PersonRates& rates = kPersonRates[static_cast<std::size_t>(number)];
  const float persons = r.f32("MaxPersons"), area = r.f32("InternalFloorSpace");
  const auto scale = [&](float specific, bool moisture, const char* block, int column) {
    const float one_person = rates.area * specific;
    if (moisture && one_person >= 900.0f) return;
    if (!(specific > 0.0f)) return;
    const float entered = area > 0.0f ? persons * one_person / area : specific;
    StoreScaledCourses(r, block, file, column, entered / specific);
  };
  scale(rates.gains, false, "PeopleGains", 10);
  scale(rates.moisture, true, "MoistureProduction", 7);
}

}  // namespace

void RecalculateSubZone(SubZoneRecord& r, bool volume_input, int first_weekday) {
  // Balanced forced ventilation has one nominal flow: the exhaust is locked to the supply (before the
  // averages, which take shares of the nominal flows from it, and before the raise to the peaks).
  if (r.u8("VentilationType") == 1 && r.u8("BalancedVentilation") == 1)
    r.set_f32("NominalExhaustFlow", r.f32("NominalSupplyFlow"));
  const float volume = r.f32("Volume");
  if (volume_input)
    r.set_f32("AirVolumePercent", volume > 0 ? r.f32("AirVolume") * 100.0f / volume : 0.0f);
  else
    r.set_f32("AirVolume", volume * r.f32("AirVolumePercent") / 100.0f);
  import_previous::DerivePersons(r);
  const bool standard = r.u8("ProfileKind") == 0;
  const int number = r.u8("SubZoneKind") == 0 ? r.u8("StandardProfileResidential") : rec::standard_profile_non_residential(r);
  std::filesystem::path file = standard ? main_hourly::StandardProfileFileName(static_cast<std::uint8_t>(number))
                                        : std::filesystem::path();
  std::error_code ec;
  if (!file.empty() && !std::filesystem::is_regular_file(file, ec)) file.clear();
  ScalePersonCourses(r, file);
  const std::uint8_t unit = r.u8("HotWaterUnitKind");
  if (unit == 0) r.set_f32("HotWaterUnits", r.f32("MaxPersons"));
  if (unit == 1) r.set_f32("HotWaterUnits", r.f32("InternalFloorSpace"));
  // An own profile gives the daily use per unit for persons too: units x use x reduction x days / 7,
  // as for the other units (a contractual profile takes its persons' use from its file).
  const bool own_per_person = !standard && unit == 0;
  if (own_per_person) r.set_u8("HotWaterUnitKind", 2);
  import_previous::ComputeMonthlySeries(r, file, first_weekday);
  if (own_per_person) r.set_u8("HotWaterUnitKind", 0);
  // A method the page does not know leaves the specific power as it is stored.
  if (r.u8("LightingPowerMethod") == 0)
    import_previous::LightingPowerFromRoomIndex(r);
  else if (r.u8("LightingPowerMethod") == 1)
    import_previous::LightingPowerFromInstalledPower(r);
  rec::set_hot_water_annual_total(r, r.f32("HotWater.Values", 0));
}

void RaiseNominalFlowsToPeaks(SubZoneRecord& r) {
  // An exhaust-only or supply-only system keeps the nominal flows it has: the closing check asks about
  // one below the schedule's peak.
  if (r.u8("VentilationType") != 1 || r.u8("VentilationFlowMethod") == 3) return;
  r.set_f32("NominalSupplyFlow", std::max(r.f32("NominalSupplyFlow"), import_previous::MaxSupplyAirFlow(r)));
  r.set_f32("NominalExhaustFlow", std::max(r.f32("NominalExhaustFlow"), import_previous::MaxExhaustAirFlow(r)));
}

bool RetypeOwnCalendarDays(SubZoneRecord& r, bool volume_input, int first_weekday) {
  if (r.u8("ProfileKind") != rec::sub_zone::kOwnProfile) return false;
  SubZoneRecord fresh = r;
  RecalculateSubZone(fresh, volume_input, first_weekday);
  // The values the calendar's day types decide.
  static constexpr auto kCalendarValues = [] {
    using L = rec::SubZoneRecordLayout;
    constexpr std::array<std::string_view, 20> names = {
        "Occupancy.Values", "HeatingSetpoint.Values", "CoolingSetpoint.Values", "NaturalVentilation.Values",
        "AirChangeOutsideUse", "ForcedVentilation.SupplyValues", "ForcedVentilation.ExhaustValues",
        "ForcedVentilation.OperationShare", "PeopleGains.Values", "PeopleGains.PresenceShare",
        "ApplianceGains.Values", "ApplianceGains.OperationShare", "Lighting.DayValues", "Lighting.NightValues",
        "MoistureProduction.Values", "MoistureProduction.ProductionShare", "HotWater.Values",
        "HotWater.DrawOffSum", "MinHumidity.Values", "MaxHumidity.Values"};
    std::array<std::size_t, names.size()> fields{};
    for (std::size_t i = 0; i < names.size(); ++i) fields[i] = rec::find_field(L::kFields, names[i]);
    return fields;
  }();
  static_assert(std::all_of(kCalendarValues.begin(), kCalendarValues.end(),
                            [](std::size_t i) { return i < std::size(rec::SubZoneRecordLayout::kFields); }));
  const auto differs = [&](std::size_t field) {
    const rec::Field& f = rec::SubZoneRecordLayout::kFields[field];
    const auto a = r.bytes().subspan(f.offset, f.bytes()), b = fresh.bytes().subspan(f.offset, f.bytes());
    return !std::equal(a.begin(), a.end(), b.begin());
  };
  if (std::none_of(kCalendarValues.begin(), kCalendarValues.end(), differs)) return false;
  r = fresh;
  return true;
}

void ApplyVentilationType(SubZoneRecord& r) {
  const bool contractual = r.u8("ProfileKind") == rec::sub_zone::kStandardProfile;
  const float supply = r.f32("NominalSupplyFlow"), exhaust = r.f32("NominalExhaustFlow");
  switch (r.u8("VentilationType")) {
    case 0: r.set_u8("BalancedVentilation", 1); break;
    case 1:
      if (!contractual) break;
      r.set_u8("BalancedVentilation", 1);
      if (supply == 0.0f && exhaust != 0.0f) r.set_f32("NominalSupplyFlow", exhaust);
      else if (exhaust == 0.0f && supply != 0.0f) r.set_f32("NominalExhaustFlow", supply);
      break;
    case 2:
      r.set_u8("BalancedVentilation", 0);
      if (contractual) r.set_f32("NominalSupplyFlow", 0.0f);
      break;
    case 3:
      r.set_u8("BalancedVentilation", 0);
      if (contractual) r.set_f32("NominalExhaustFlow", 0.0f);
      break;
    default: break;
  }
}

SubZoneRecord NewSubZoneRecord(vbf::Host& host, bool volume_input) {
  SubZoneRecord r = import_previous::DefaultSubZoneRecord();
  r.set_i16("IncludeInCalculation", 1);
  r.set_f32("DaylightFactor", 1.5f);
  r.set_u8("Cooled", 0);
  r.set_u8("CoolingSetpoint.Mode", rec::sub_zone::kNotGiven);
  r.set_u8("MinHumidity.Mode", rec::sub_zone::kNotGiven);
  r.set_u8("MaxHumidity.Mode", rec::sub_zone::kNotGiven);
  r.set_i16("UnderpressureInfiltration", 1);
  rec::set_forced_operation_share(r, 100.0f);
  r.set_u8("SubZoneKind", rec::sub_zone::kResidential);
  r.set_u8("ProfileKind", rec::sub_zone::kStandardProfile);
  (void)ApplyStandardProfileToSubZone(host, r, 0);
  r.set_u8("StandardProfileNonResidential", 3);
  ResetLightingDefaults(r);
  RecalculateSubZone(r, volume_input);
  return r;
}

void ClearProfileValues(SubZoneRecord& r, bool volume_input, int first_weekday, bool reset_lighting) {
  SubZoneRecord blank = import_previous::DefaultSubZoneRecord();
  // The sub-zone's own inputs stay (the installed lighting power among them, for when it is chosen
  // again), and so do the occupancy and the forced-ventilation flows shown.
  const char* kept[] = {"Name", "Comment", "IncludeInCalculation", "SubZoneKind", "StandardProfileResidential",
                        "StandardProfileNonResidential", "Volume", "AirVolumePercent", "AirVolume",
                        "ReferenceFloorSpace", "InternalFloorSpace", "DwellingUnits", "HasDaylight", "DaylightFactor",
                        "MaintenanceFactor", "LightingPower", "LightingSpecificEnergy",
                        "Occupancy.Mode", "Occupancy.Values", "ForcedVentilation.SupplyValues",
                        "ForcedVentilation.ExhaustValues"};
  for (const char* name : kept) {
    const auto& f = FieldOf<rec::SubZoneRecordLayout>(name);
    std::memcpy(blank.mutable_bytes().data() + f.offset, r.bytes().data() + f.offset, f.bytes());
  }
  blank.set_u8("ProfileKind", rec::sub_zone::kOwnProfile);
  blank.set_text("OwnProfileName", "");
  ResetLightingDefaults(blank);
  if (!reset_lighting) {
    const char* lighting[] = {"UserDecidesLighting", "LightingPowerMethod", "LightingType",
                              "DaylightDependencyFactor", "ConstantIlluminanceFactor", "LightSourceTypeFactor",
                              "ControlSystemFactor", "LightSourceEfficacy", "LightingSpecificPower",
                              "HasEmergencyLighting", "EmergencyLightingEnergy"};
    for (const char* name : lighting) {
      const auto& f = FieldOf<rec::SubZoneRecordLayout>(name);
      std::memcpy(blank.mutable_bytes().data() + f.offset, r.bytes().data() + f.offset, f.bytes());
    }
  }
  // Nothing of a profile chosen before stays: no design temperature, no nominal flows, forced
  // ventilation in every operating hour, no room index, the factors left to the profile, no
  // hot-water days, heating and natural ventilation at 0, no cooling and no humidity limits.
  using import_previous::FillBytes;
  using import_previous::FillSingles;
  using import_previous::Member;
  blank.set_f32("DesignInternalTemperature", 0.0f);
  blank.set_f32("NominalSupplyFlow", 0.0f);
  blank.set_f32("NominalExhaustFlow", 0.0f);
  rec::set_forced_operation_share(blank, 100.0f);
  blank.set_f32("RoomIndex", 0.0f);
  blank.set_u8("AbsenceFromOccupancy", 1);
  blank.set_f32("AbsenceFactor", 0.0f);
  blank.set_u8("SpaceUseInIlluminance", 1);
  blank.set_f32("SpaceUseFactor", 0.0f);
  blank.set_u8("HotWaterDaysPerWeek", 0);
  for (std::string_view block : import_previous::kSubZoneScheduleBlocks)
    FillBytes(blank, Member(block, "Atypical1Used"), 1);
  FillSingles(blank, "HeatingSetpoint.Values", 0.0f);
  FillSingles(blank, "CoolingSetpoint.Values", 0.0f);
  FillSingles(blank, "NaturalVentilation.Values", 0.0f);
  FillSingles(blank, "MaxHumidity.Values", 100.0f);
  // The monthly means follow the hourly courses at every recalculation: a maximum humidity without a
  // requirement stays at the neutral 100 % only while its hours hold it too.
  for (const char* course : {"MaxHumidity.DayProfiles", "MaxHumidity.Atypical1Profile", "MaxHumidity.Atypical2Profile"})
    FillSingles(blank, course, 100.0f);
  blank.set_u8("CoolingSetpoint.Mode", rec::sub_zone::kNotGiven);
  blank.set_u8("MinHumidity.Mode", rec::sub_zone::kNotGiven);
  blank.set_u8("MaxHumidity.Mode", rec::sub_zone::kNotGiven);
  blank.set_f32("NaturalAirChangeOutsideForced", 0.0f);
  blank.set_u8("VentilationFlowMethod", 2);
  blank.set_f32("MeanAirChangeRate", 0.0f);
  blank.set_f32("MeanFlowPerFloorSpace", 0.0f);
  blank.set_f32("MeanFlowPerPerson", 0.0f);
  FillSingles(blank, "HotWater.DayProfiles", 100.0f);
  RecalculateSubZone(blank, volume_input, first_weekday);
  // The recalculation takes an hourly occupancy's means from its hours, now cleared, and gives natural
  // ventilation no forced flows: the means shown before stay, as the occupancy and the forced
  // ventilation themselves do.
  for (const char* shown : {"Occupancy.Values", "ForcedVentilation.SupplyValues", "ForcedVentilation.ExhaustValues"}) {
    const auto& f = FieldOf<rec::SubZoneRecordLayout>(shown);
    std::memcpy(blank.mutable_bytes().data() + f.offset, r.bytes().data() + f.offset, f.bytes());
  }
  // The hot-water inputs are locked at nothing: no units either, whatever the unit "1 osoba" would
  // count (the cleared sub-zone has no persons).
  blank.set_f32("HotWaterUnits", 0.0f);
  r = blank;
}

namespace {

// The five heating courses of the record: working day, Saturday, Sunday, the two atypical periods.
template <class F>
void ForEachHeatingHour(SubZoneRecord& r, F&& visit) {
  for (std::size_t i = 0; i < 72; ++i) visit("HeatingSetpoint.DayProfiles", i);
  for (std::size_t i = 0; i < 24; ++i) visit("HeatingSetpoint.Atypical1Profile", i);
  for (std::size_t i = 0; i < 24; ++i) visit("HeatingSetpoint.Atypical2Profile", i);
}

}  // namespace

float HighestHeatingSetpoint(const SubZoneRecord& record) {
  SubZoneRecord r = record;
  float highest = -1000.0f;
  ForEachHeatingHour(r, [&](const char* field, std::size_t i) {
    const float v = SubZoneF32(r, field, i);
    if (v > highest) highest = v;
  });
  return highest;
}

void ReplaceHeatingSetpoints(SubZoneRecord& r, float highest, float temperature) {
  ForEachHeatingHour(r, [&](const char* field, std::size_t i) {
    if (std::fabs(SubZoneF32(r, field, i) - highest) < 0.01f) SetF32(r, field, temperature, i);
  });
}

bool NominalFlowsShort(const SubZoneRecord& r) {
  const std::uint8_t type = r.u8("VentilationType");
  const float supply = r.f32("NominalSupplyFlow"), exhaust = r.f32("NominalExhaustFlow");
  bool warn = false;
  if (type >= 1 && type <= 3) {
    const bool supply_covered = import_previous::MaxSupplyAirFlow(r) - 0.01f <= supply;
    const bool exhaust_covered = import_previous::MaxExhaustAirFlow(r) - 0.01f <= exhaust;
    const bool sufficient = r.u8("BalancedVentilation") == 1
                                ? supply_covered && exhaust_covered
                                : (supply_covered && r.f32("ForcedVentilation.SupplyValues", 0) > 0) ||
                                      (exhaust_covered && r.f32("ForcedVentilation.ExhaustValues", 0) > 0);
    warn = !sufficient;
  }
  if (type == 1 && r.u8("VentilationFlowMethod") == 3 && !(supply > 0) && !(exhaust > 0)) warn = true;
  return warn;
}

bool IsUsableOwnProfile(const UsageProfileRecord& p) {
  const auto positive = [&p](const char* name) { return ProfileF32(p, name) > 0; };
  const bool natural = p.u8("VentilationType") == 0;
  const bool content =
      positive("DesignIndoorTemperature") || positive("Occupancy.Monthly") || positive("HeatingSetpoint.Monthly") ||
      (natural ? positive("NaturalVentilation.Monthly")
               : positive("ForcedVentilation.MonthlySupply") || positive("ForcedVentilation.MonthlyExhaust")) ||
      positive("PersonGains.Monthly") || positive("ApplianceGains.Monthly") || positive("MoistureProduction.Monthly") ||
      positive("HotWater.Monthly") || positive("Lighting.MonthlyDay") || positive("Lighting.MonthlyNight");
  const bool without_persons = (p.u8("ForcedVentilation.FlowMethod") != 0 || p.u8("VentilationType") != 1) &&
                               p.u8("PersonGains.GainMethod") != 0 && p.u8("MoistureProduction.ProductionMethod") != 0 &&
                               p.u8("HotWater.AnnualMethod") != 0;
  return content && (positive("FloorAreaPerPerson") || without_persons);
}

std::string OwnProfileListText(const UsageProfileRecord& p, int record) {
  const std::string name(platform::text::trim_blanks(p.text("Name")));
  return !name.empty() ? name : common::str(18020) + " " + std::to_string(record);
}

std::vector<OwnProfileItem> ReadOwnProfileItems(vbf::Host& host, const std::filesystem::path& task_base) {
  std::vector<OwnProfileItem> items;
  const std::filesystem::path path = rec::task_file_path(task_base, "DT9");
  // A missing or empty file is a task without own profiles; one that exists but cannot be opened is
  // reported with the file-error prompt (Retry opens it again).
  if (!common::FileExists(path) || common::FileSize(path) == 0) return items;
  auto file = common::OpenInputFile(host, path);
  if (!file) return items;
  const std::optional<std::string> bytes = file->ReadAll();
  if (!bytes) return items;
  // The list offers the file's whole records; a trailing part shorter than a record is left out.
  int record = 0;
  for (std::size_t at = 0; at + UsageProfileRecord::kLength <= bytes->size(); at += UsageProfileRecord::kLength) {
    ++record;
    const auto p = UsageProfileRecord::from_bytes(std::span<const char>(bytes->data() + at, UsageProfileRecord::kLength));
    if (IsUsableOwnProfile(p)) items.push_back({OwnProfileListText(p, record), record});
  }
  return items;
}

int FindOwnProfileIndex(const std::vector<OwnProfileItem>& items, std::string_view name) {
  const std::string_view wanted = platform::text::trim_blanks(name);
  int found = -1;
  for (std::size_t i = 0; i < items.size(); ++i)
    if (platform::text::trim_blanks(items[i].text) == wanted) found = static_cast<int>(i);
  return found;
}

std::optional<UsageProfileRecord> ReadOwnProfile(const std::filesystem::path& task_base, int record) {
  const auto records = rec::read_records<rec::UsageProfileRecordLayout>(rec::task_file_path(task_base, "DT9"));
  if (!records || record < 1 || record > static_cast<int>(records->size())) return std::nullopt;
  return (*records)[static_cast<std::size_t>(record - 1)];
}

}  // namespace pages::subzones
