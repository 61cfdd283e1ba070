/*
 * Fills a sub-zone record from one numbered standard profile, joining a built-in row of defaults
 * with the hourly columns of that profile's CSV file. ApplyStandardProfile looks the row up and
 * hands it to ApplyStandardProfileDefaults, which writes the single fields, lets
 * ReadProfileSchedules fill the schedule blocks, and then derives persons, monthly series,
 * lighting power and nominal air flows. The derived values build on fields written earlier, so the
 * order of the steps matters. An empty profile path stands for a missing file: the grids then stay
 * as they were and the lighting constants take fallbacks.
 */
#include "main/import/standard_profile_setup.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "common/hourly_csv_readers.h"
#include "common/number_mask.h"
#include "common/number_text.h"
#include "common/string_table.h"
#include "main/hourly/standard_profiles.h"
#include "main/import/lighting_power.h"
#include "main/import/record_fill.h"
#include "main/import/sub_zone_defaults.h"
#include "main/import/sub_zone_profile_values.h"

namespace import_previous {
namespace {

using common::records::SubZoneRecord;
using common::records::SubZoneRecordLayout;
using main_hourly::DayType;

// The row index is the profile number, 0 to 45. The values fill StandardProfileDefaults by
// position, so a field inserted or moved in that struct needs the same change in each row. Profile
// 3, for instance, has 17 m2 per person and 25 m3/h per person.
constexpr StandardProfileDefaults kDefaults[] = {
    {0, 40, 20, 1, 0, 150, 1, 1, 0, 40, 7, 0, 0.3, 0, 0, 0, 0, 0, 0, 0},
    {0, 30, 20, 1, 0, 150, 1, 1, 0, 35, 7, 0, 0.3, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 16, 1, 0, 75, 1.5, 1, 0, 0, 0, 0, 0.1, 0, 0, 0, 0, 0, 0, 0},
    {1, 17, 20, 1, 1, 500, 1.5, 1, 0, 4, 5, 1, 0, 25, 0, 0, 0, 0, 0, 0},
    {1, 10, 20, 1, 1, 500, 2.5, 1, 0, 4, 5, 1, 0, 25, 0, 0, 0, 0, 0, 0},
    {1, 5, 20, 1, 1, 500, 2.5, 1, 0, 4, 5, 1, 0, 25, 0, 0, 0, 0, 0, 0},
    {1, 0, 20, 1, 0, 100, 1.5, 1, 1, 0, 5, 0, 0.1, 0, 0, 0, 0, 0, 0, 0},
    {1, 0, 18, 1, 0, 150, 1.5, 0, 1, 0, 5, 0, 0.1, 0, 0, 0, 0, 0, 0, 0},
    {1, 6, 20, 1, 0, 500, 1.5, 1, 0, 5, 5, 1, 0, 20, 0, 0, 1, 0, 0, 1},
    {1, 5.4, 20, 1, 0, 500, 1.5, 1, 0, 5, 5, 1, 0, 25, 0, 0, 1, 0, 0, 1},
    {1, 10, 20, 1, 0, 500, 1.5, 1, 0, 4, 5, 1, 0, 25, 0, 0, 1, 0, 0, 1},
    {1, 2, 20, 1, 0, 500, 2.5, 1, 0, 4, 5, 1, 0, 25, 0, 0, 1, 0, 0, 1},
    {1, 10, 20, 1, 0, 100, 2.5, 1, 0, 0, 5, 0, 0.3, 0, 0, 0, 1, 0, 0, 1},
    {1, 10, 18, 1, 0, 500, 2.5, 1, 1, 4, 5, 1, 0, 90, 0, 0, 1, 0, 0, 1},
    {1, 2, 20, 1, 0, 200, 1.5, 1, 0, 2, 5, 1, 0, 50, 0, 0, 1, 0, 0, 1},
    {1, 15, 20, 1, 0, 500, 1.5, 0, 2, 4, 5, 2, 0, 0, 90, 0, 1, 0, 0, 1},
    {1, 2, 20, 1, 0, 100, 1.5, 0, 0, 0, 5, 1, 0, 20, 0, 0, 1, 0, 0, 1},
    {1, 8, 22, 1, 0, 500, 1.3, 1, 0, 56, 7, 1, 0, 25, 0, 0, 0, 0, 0, 0},
    {1, 5.2, 24, 1, 0, 500, 0.9, 1, 0, 30, 5, 1, 0, 25, 0, 0, 0, 0, 0, 0},
    {1, 5.2, 24, 1, 0, 500, 0.9, 1, 0, 30, 7, 1, 0, 25, 0, 0, 0, 0, 0, 0},
    {1, 15, 20, 1, 0, 200, 1.5, 1, 0, 0, 5, 0, 0.5, 0, 0, 0, 0, 0, 0, 0},
    {1, 15, 20, 1, 0, 200, 1.5, 1, 0, 0, 7, 0, 0.5, 0, 0, 0, 0, 0, 0, 0},
    {1, 3, 25, 1, 1, 1000, 2, 1, 1, 20, 5, 0, 15, 0, 0, 0.1, 0, 1, 1, 0},
    {1, 15, 20, 1, 0, 200, 1.5, 0, 2, 4, 7, 2, 0, 0, 90, 0, 1, 0, 0, 0},
    {1, 15, 20, 1, 1, 500, 1.3, 1, 0, 50, 7, 1, 0, 25, 0, 0, 0, 0, 0, 1},
    {1, 40, 20, 1, 0, 100, 1.5, 1, 0, 0, 7, 0, 0.1, 0, 0, 0.1, 0, 0, 0, 1},
    {1, 2, 20, 1, 1, 200, 2.5, 1, 0, 2, 7, 1, 0, 50, 0, 0, 0, 0, 0, 1},
    {1, 15, 20, 1, 0, 500, 1.3, 0, 2, 4, 7, 2, 0, 0, 90, 0, 1, 0, 0, 1},
    {1, 0, 18, 1, 0, 100, 1.5, 1, 0, 0, 7, 0, 0.1, 0, 0, 0.1, 0, 0, 0, 1},
    {1, 20, 18, 1, 0, 300, 2, 1, 1, 0, 7, 1, 0, 90, 0, 0, 0, 0, 0, 0},
    {1, 0.8, 18, 1, 0, 100, 1.5, 1, 0, 2, 7, 1, 0, 25, 0, 0, 0, 0, 0, 0},
    {1, 3, 22, 1, 0, 300, 4, 1, 1, 20, 7, 1, 0, 25, 0, 0, 0, 0, 0, 0},
    {1, 0, 18, 1, 0, 100, 1.5, 1, 1, 0, 7, 0, 0.1, 0, 0, 0, 0, 0, 0, 0},
    {1, 10, 30, 1, 0, 300, 1.5, 1, 1, 0, 7, 2, 0, 0, 5, 0, 0, 0, 1, 0},
    {1, 2, 26, 1, 0, 200, 4, 1, 1, 60, 7, 0, 6, 0, 0, 0.1, 0, 0, 1, 0},
    {1, 17, 20, 1, 1, 300, 2.5, 1, 1, 0.1, 7, 1, 0, 25, 0, 0, 0, 0, 0, 0},
    {1, 0.5, 20, 1, 0, 300, 1.5, 1, 1, 20, 7, 1, 0, 20, 0, 0, 0, 0, 0, 0},
    {1, 50, 16, 1, 0, 200, 1.5, 1, 1, 0, 7, 1, 0, 70, 0, 0.1, 0, 0, 0, 0},
    {1, 100, 16, 1, 0, 150, 1.5, 1, 1, 0, 7, 0, 0.1, 0, 0, 0.1, 0, 0, 0, 0},
    {1, 0, 10, 1, 1, 100, 1.5, 1, 1, 0, 7, 0, 0.1, 0, 0, 0.1, 0, 0, 0, 0},
    {1, 1, 20, 1, 1, 200, 2.5, 1, 0, 3, 7, 1, 0, 25, 0, 0, 0, 0, 0, 1},
    {1, 10, 20, 1, 1, 300, 2.5, 1, 0, 0, 7, 1, 0, 70, 0, 0, 0, 0, 0, 1},
    {1, 10, 20, 1, 1, 500, 1.5, 1, 0, 2.5, 6, 1, 0, 25, 0, 0, 0, 1, 1, 1},
    {1, 3, 20, 1, 0, 300, 1.5, 1, 0, 30, 7, 1, 0, 50, 0, 0, 0, 0, 0, 1},
    {1, 0, 5, 0, 0, 300, 2.5, 1, 1, 0, 7, 0, 0.5, 0, 0, 0, 0, 0, 0, 0},
    {1, 0, 16, 1, 0, 100, 1.5, 1, 1, 0, 7, 0, 0.1, 0, 0, 0, 0, 0, 0, 0},};
// StandardProfileDefaultsOf checks a number against kStandardProfileCount alone, so with fewer
// rows than that it would read past the end of the table.
static_assert(std::size(kDefaults) == main_hourly::kStandardProfileCount);

// StoreGrid and StoreExhaustGrid use the enum value minus 1 as the grid index, so these five have
// to keep the values 1 to 5 in this order.
constexpr DayType kDayTypes[] = {DayType::kWorkday, DayType::kSaturday, DayType::kSunday, DayType::kHoliday,
                                 DayType::kExceptional};

// A constant of the profile file: column 8 of a line (no column names), or nullopt.
std::optional<float> ProfileConstant(const std::filesystem::path& profile, int row) {
  // No file and an unreadable cell look the same to FillLighting, which then puts its fallback in
  // place.
  if (profile.empty()) return std::nullopt;
  const auto text = common::ReadCsvCellText(profile, 8, row);
  if (!text) return std::nullopt;
  std::string number = *text;
  common::FixDecimalSeparator(number, '.');
  return common::TextToNumber(number, '.');
}

// Rounds to the nearest integer, a half going to the even neighbour in the default rounding mode
// (0.5 gives 0, 1.5 gives 2). The rounded value has to fit a byte, 0 to 255.
std::uint8_t Switch(float v) { return static_cast<std::uint8_t>(std::nearbyint(v)); }

// Where a day type's 24 values go in a block: the three regular grids, then the two atypical ones.
void StoreGrid(SubZoneRecord& r, const std::string& block, DayType type, const std::array<float, 24>& values) {
  const int t = static_cast<int>(type) - 1;
  for (int h = 0; h < 24; ++h) {
    if (t < 3) {
      const auto& f = common::records::detail::field_named<SubZoneRecordLayout>(Member(block, "DayProfiles"));
      // The three regular days lie one after another in a single field: Sunday (t = 2) at h = 5 is
      // element 24 x 2 + 5 = 53, which is 212 bytes into it.
      std::memcpy(r.mutable_bytes().data() + f.offset + 4 * (24 * t + h), &values[h], 4);
    } else {
      // Each atypical day has a field of its own with 24 values, so the offset takes the hour
      // alone.
      const auto& f = common::records::detail::field_named<SubZoneRecordLayout>(
          Member(block, t == 3 ? "Atypical1Profile" : "Atypical2Profile"));
      std::memcpy(r.mutable_bytes().data() + f.offset + 4 * h, &values[h], 4);
    }
  }
}

void StoreExhaustGrid(SubZoneRecord& r, DayType type, const std::array<float, 24>& values) {
  const std::size_t t = static_cast<std::size_t>(type) - 1;
  // Unlike the supply grids, all five day types share this one field of 120 values: the
  // exceptional day (t = 4) at h = 5 is element 101.
  for (std::size_t h = 0; h < 24; ++h) r.set_f32("ForcedVentilation.ExhaustProfiles", values[h], 24 * t + h);
}

// Resets a block's calendar, so that no atypical day selected earlier in the record survives the
// change of profile. Public holidays and the first atypical schedule are switched on for every
// profile; school holidays and the second atypical schedule follow the defaults row.
void SetCalendar(SubZoneRecord& r, const std::string& block, const StandardProfileDefaults& d) {
  FillBytes(r, Member(block, "Atypical1Scope"), 0);
  FillBytes(r, Member(block, "Atypical1Days"), 0);
  FillBytes(r, Member(block, "Atypical2Days"), 0);
  FillBytes(r, Member(block, "UsePublicHolidays"), 1);
  FillBytes(r, Member(block, "UseSchoolHolidays"), d.school_holidays != 0 ? 1 : 0);
  FillBytes(r, Member(block, "Atypical1Used"), 1);
  FillBytes(r, Member(block, "Atypical2Used"), d.exceptional != 0 ? 1 : 0);
}

// One column per day type, converted by `convert`; a day type whose read fails keeps its grid.
void ReadBlock(SubZoneRecord& r, const std::string& block, const std::filesystem::path& profile, int column,
               float dash, const std::function<float(float)>& convert, bool exhaust_too = false) {
  // The value given for a dash is put in by the reader, so it passes through the conversion like a
  // number from the file and has to be chosen in the file's units, not the record's.
  for (DayType type : kDayTypes) {
    std::array<float, 24> v{};
    if (!common::ReadProfileDayColumn(profile, column, main_hourly::ProfileDayBlockRow(type), v, dash)) continue;
    for (float& x : v) x = convert(x);
    StoreGrid(r, block, type, v);
    // The exhaust gets the same converted values as the supply, because the profile has one
    // forced-ventilation column for both.
    if (exhaust_too) StoreExhaustGrid(r, type, v);
  }
}

// The largest hot-water value over all five day types together, so that one scale serves the whole
// block and the days keep their proportions to each other. It is 0 when nothing could be read or
// no value is positive.
float HotWaterPeak(const std::filesystem::path& profile) {
  float peak = 0.0f;
  for (DayType type : kDayTypes) {
    std::array<float, 24> v{};
    if (!common::ReadProfileDayColumn(profile, 8, main_hourly::ProfileDayBlockRow(type), v, 0.0f)) continue;
    for (float x : v) peak = std::max(peak, x);
  }
  return peak;
}

void FillLighting(SubZoneRecord& r, const std::filesystem::path& profile, UnreadLightingConstants unread) {
  const bool keep = unread == UnreadLightingConstants::kKeepRecord;
  const auto constant = [&](int row, float conversion_default, float kept) {
    // A constant read from the file wins in either mode; the mode decides only what replaces an
    // unread one, the value already in the record or the fixed conversion default.
    return ProfileConstant(profile, row).value_or(keep ? kept : conversion_default);
  };
  const std::uint8_t from_occupancy = Switch(constant(152, 1.0f, r.u8("AbsenceFromOccupancy")));
  r.set_u8("AbsenceFromOccupancy", from_occupancy);
  // When absence follows from the occupancy schedule, a separate factor has no use: it is stored
  // as 0 and row 153 is not read. The area-use factor below works the same way with row 155.
  r.set_f32("AbsenceFactor", from_occupancy != 0 ? 0.0f : constant(153, 0.8f, r.f32("AbsenceFactor")));
  const std::uint8_t in_illuminance = Switch(constant(154, 1.0f, r.u8("SpaceUseInIlluminance")));
  r.set_u8("SpaceUseInIlluminance", in_illuminance);
  r.set_f32("SpaceUseFactor", in_illuminance != 0 ? 0.0f : constant(155, 0.0f, r.f32("SpaceUseFactor")));
  r.set_u8("LightingControl", Switch(constant(151, 0.0f, r.u8("LightingControl"))));
  // This also overwrites the lighting type, the factors and the power method when the record's own
  // constants are kept. It sets method 0, which leads to LightingPowerFromRoomIndex at the end of
  // the set-up.
  SetUserDecidedLighting(r);
}

// Only informs the user: nothing is returned, and the caller goes on with an empty path.
void ShowMissingProfileFile(vbf::Host& host) {
  host.beep();
  host.msgBox(
      "V podadresáři HPU chybí soubor popisující hodinová data pro vybraný profil užívání.\r\n"
      "Profil nebude dostatečně definován a výpočet nebude pravděpodobně možné provést.\r\n\r\n"
      "Nainstalujte prosím znovu program, aby se chybějící soubory obnovily.",
      vbf::MsgButtons::OK, vbf::MsgIcon::Critical, common::str(28));
}

}  // namespace

// A number outside the table gets a value-initialised set instead of an error. Profile 46
// therefore ends as sub-zone kind 0, with its number kept as a residential profile.
StandardProfileDefaults StandardProfileDefaultsOf(int n) {
  if (n < 0 || n >= main_hourly::kStandardProfileCount) return {};
  return kDefaults[n];
}

void ReadProfileSchedules(SubZoneRecord& r, const std::filesystem::path& profile, const StandardProfileDefaults& d,
                          const SetupProgress& progress) {
  const auto report = [&progress](int percent) {
    if (progress) progress(percent);
  };
  // The calendar and mode are set before any reading and whether or not there is a file. Mode 2
  // makes the hourly day grids count, where 0 stands for the yearly element and 1 for the monthly
  // values.
  for (std::string_view block : kSubZoneScheduleBlocks) {
    SetCalendar(r, std::string(block), d);
    FillBytes(r, Member(block, "Mode"), 2);
  }
  r.set_u8("NaturalVentilation.NaturalVentilationShares", 1);
  r.set_u8("ForcedVentilationDataType", 1);
  // Without a file the blocks keep their grids, and the bar still passes every block.
  const bool readable = !profile.empty();
  const auto same = [](float v) { return v; };
  const auto percent = [](float v) { return v * 100.0f; };
  const float occupancy = d.floor_per_person;
  // The column holds floor area per person, so occupancy is its inverse against the profile's full
  // density: with 10 m2 per person as the default, an hour of 20 m2 gives 10 x 100 / 20 = 50
  // percent. A dash or 0 means nobody is present, and the test on v avoids dividing by it.
  if (readable)
    ReadBlock(r, "Occupancy", profile, 9, 0.0f, [occupancy](float v) { return v > 0 ? occupancy * 100.0f / v : 0.0f; });
  report(15);
  // A dash means no setpoint in that hour. It becomes -50 for heating and 50 for cooling,
  // temperatures a room does not reach, whereas 0 would count as a real setpoint.
  if (readable) ReadBlock(r, "HeatingSetpoint", profile, 1, -50.0f, same);
  report(20);
  if (readable) ReadBlock(r, "CoolingSetpoint", profile, 2, 50.0f, same);
  report(25);
  if (readable) ReadBlock(r, "NaturalVentilation", profile, 3, 0.0f, percent);
  report(30);
  // The file gives the forced flows as ratios of the required flow (1 = all of it); the record keeps
  // them as percent of it (data type 1), as the sub-zone page does when it reads a profile file.
  if (readable) ReadBlock(r, "ForcedVentilation", profile, 4, 0.0f, percent, true);
  report(40);
  if (readable) ReadBlock(r, "PeopleGains", profile, 10, 0.0f, same);
  report(45);
  if (readable) ReadBlock(r, "ApplianceGains", profile, 11, 0.0f, same);
  report(50);
  // Lighting needs two columns multiplied hour by hour, illuminance and its factor (500 x 0.8 =
  // 400), so it cannot go through ReadBlock. If either column fails for a day type, that day keeps
  // its old grid rather than a half-computed one.
  for (DayType type : kDayTypes) {
    std::array<float, 24> illuminance{}, factor{};
    const int row = main_hourly::ProfileDayBlockRow(type);
    if (!readable || !common::ReadProfileDayColumn(profile, 13, row, illuminance, 0.0f)) continue;
    if (!common::ReadProfileDayColumn(profile, 12, row, factor, 0.0f)) continue;
    for (int h = 0; h < 24; ++h) illuminance[h] *= factor[h];
    StoreGrid(r, "Lighting", type, illuminance);
  }
  report(60);
  if (readable) ReadBlock(r, "MoistureProduction", profile, 7, 0.0f, same);
  report(70);
  if (readable) {
    // The peak has to be known before the first day is converted, hence a separate pass over the
    // file. With a peak of 0.25, an hour of 0.125 is stored as 50 percent; a peak of 0 gives 0
    // throughout.
    const float peak = HotWaterPeak(profile);
    ReadBlock(r, "HotWater", profile, 8, 0.0f, [peak](float v) { return peak > 0 ? v * 100.0f / peak : 0.0f; });
  }
  report(80);
  if (readable) ReadBlock(r, "MinHumidity", profile, 5, 0.0f, same);
  report(90);
  // A dash here becomes 100 percent, an upper limit that never binds, as the 0 used for the
  // minimum humidity is a lower one.
  if (readable) ReadBlock(r, "MaxHumidity", profile, 6, 100.0f, same);
  report(90);
}

// Conversion entry point: lighting constants missing from the profile file take the fixed
// conversion defaults, not what the record held.
void ApplyStandardProfile(vbf::Host& host, SubZoneRecord& r, std::uint8_t number, std::uint8_t old_ventilation_kind,
                          const SetupProgress& progress, const SetupBusy& busy) {
  ApplyStandardProfileDefaults(host, r, number, StandardProfileDefaultsOf(number), old_ventilation_kind, progress,
                               UnreadLightingConstants::kConversionDefaults, busy);
}

void ApplyStandardProfileDefaults(vbf::Host& host, SubZoneRecord& r, std::uint8_t number,
                                  const StandardProfileDefaults& d, std::uint8_t old_ventilation_kind,
                                  const SetupProgress& progress, UnreadLightingConstants unread,
                                  const SetupBusy& busy) {
  const auto report = [&progress](int percent) {
    if (progress) progress(percent);
  };
  std::filesystem::path profile = main_hourly::StandardProfileFileName(number);
  std::error_code ec;
  if (profile.empty() || !std::filesystem::is_regular_file(profile, ec)) {
    ShowMissingProfileFile(host);
    // Clearing the path is the signal to the later steps: FillLighting uses its fallbacks and
    // ReadProfileSchedules sets the switches but leaves the grids alone.
    profile.clear();
  }
  // The filling reads the profile file many times over; the message above is read under the normal
  // pointer, and every way out of the filling gives the normal pointer back.
  struct BusyWhileFilling {
    const SetupBusy& busy;
    explicit BusyWhileFilling(const SetupBusy& b) : busy(b) {
      // The callback is optional, and an empty one is passed over. It is held by reference, which
      // is enough because the guard lives no longer than this call.
      if (busy) busy(true);
    }
    ~BusyWhileFilling() {
      if (busy) busy(false);
    }
    BusyWhileFilling(const BusyWhileFilling&) = delete;
    BusyWhileFilling& operator=(const BusyWhileFilling&) = delete;
  } pointer(busy);
  const std::uint8_t zone_type = Switch(d.zone_type);
  r.set_u8("SubZoneKind", zone_type);
  r.set_u8("ProfileKind", 0);
  // The number goes into one of the two fields, the other being 0: profile 44 is of kind 1 and is
  // stored as non-residential. Profile 0 leaves 0 in both, so SubZoneKind is what tells the two
  // groups apart.
  r.set_u8("StandardProfileResidential", zone_type == 1 ? 0 : number);
  r.set_u8("StandardProfileNonResidential", zone_type == 1 ? number : 0);
  r.set_text("OwnProfileName", "");
  r.set_u8("PersonsMode", 0);
  r.set_f32("FloorSpacePerPerson", common::ValueThroughMask(d.floor_per_person, "#0.0#"));
  r.set_f32("DesignInternalTemperature", common::ValueThroughMask(d.design_temperature, "#0.0"));
  r.set_u8("Heated", Switch(d.heated));
  r.set_u8("Cooled", Switch(d.cooled));
  r.set_u8("VentilationType", old_ventilation_kind);
  r.set_u8("IlluminanceLocked", 1);
  report(2);
  r.set_u8("BalancedVentilation", 1);
  // Cleared because the last step takes the larger of the stored flow and the schedule's peak; a
  // larger flow left from before would otherwise win.
  r.set_f32("NominalSupplyFlow", 0.0f);
  r.set_f32("NominalExhaustFlow", 0.0f);
  // The basis is both the index into the three flows and the stored unit: 0 air change, 1 flow per
  // person, 2 flow per floor area. Profile 15 has basis 2 and so stores 90 with unit 2. Any other
  // basis leaves both fresh-air fields unchanged.
  const int basis = static_cast<int>(d.flow_basis);
  if (basis >= 0 && basis <= 2) {
    const float base[] = {d.air_change, d.flow_per_person, d.flow_per_area};
    r.set_f32("FreshAirFullUse", common::ValueThroughMask(base[basis], basis == 0 ? "###0.0#" : "####0.0#"));
    r.set_f32("FreshAirUnit", static_cast<float>(basis));
  }
  r.set_f32("AirChangeOutsideUse", common::ValueThroughMask(d.air_change_outside, "####0.0#"));
  r.set_f32("RequiredIlluminance", common::ValueThroughMask(d.illuminance, "##0.0#"));
  FillLighting(r, profile, unread);
  r.set_f32("RoomIndex", common::ValueThroughMask(d.room_index, "0.0#"));
  r.set_u8("HasEmergencyLighting", 0);
  r.set_f32("EmergencyLightingEnergy", 0.0f);
  report(15);
  r.set_u8("HotWaterLocked", Switch(d.hot_water_locked));
  r.set_f32("HotWaterPerUnit", common::ValueThroughMask(d.hot_water_per_unit, "##0.0#"));
  r.set_f32("HotWaterUnits", 0.0f);
  r.set_u8("HotWaterUnitKind", Switch(d.hot_water_unit));
  r.set_f32("HotWaterReduction", 1.0f);
  r.set_u8("HotWaterDaysPerWeek", Switch(d.hot_water_days));
  report(10);
  // The method picks which of the three means below counts for the required flow. They are stored
  // as the table has them, without a mask, and have to be in the record before the peak flows are
  // taken at the end.
  r.set_u8("VentilationFlowMethod", Switch(d.flow_basis));
  r.set_f32("MeanAirChangeRate", d.air_change);
  r.set_f32("MeanFlowPerFloorSpace", d.flow_per_area);
  r.set_f32("MeanFlowPerPerson", d.flow_per_person);
  r.set_f32("NaturalAirChangeOutsideForced", d.air_change_outside);
  r.set_u8("Humidified", Switch(d.humidified));
  r.set_u8("Dehumidified", Switch(d.dehumidified));
  // Takes the path as cleared above, and has to run before the derivations below, which work from
  // the schedules it stores.
  ReadProfileSchedules(r, profile, d, progress);
  // The conversion derives the persons from the occupancy (490 is 0). The lighting power follows the
  // record's own power source: from the known installed power, or from the type and the room index (what
  // the filling above sets); any other source keeps the stored value.
  DerivePersons(r);
  ComputeMonthlySeries(r, profile);
  if (r.u8("LightingPowerMethod") == 1)
    LightingPowerFromInstalledPower(r);
  else if (r.u8("LightingPowerMethod") == 0)
    LightingPowerFromRoomIndex(r);
  // Comes last because the peak is a share of the required flow, which can depend on the persons:
  // 10 persons at 25 m3/h require 250 m3/h, and a schedule peaking at 60 percent gives 150.
  r.set_f32("NominalSupplyFlow", std::max(r.f32("NominalSupplyFlow"), MaxSupplyAirFlow(r)));
  r.set_f32("NominalExhaustFlow", std::max(r.f32("NominalExhaustFlow"), MaxExhaustAirFlow(r)));
}

}  // namespace import_previous
