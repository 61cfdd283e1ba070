// Tests of the catalogue's usage profile files: the table of an own profile (its refusal, ventilation,
// services and calendar), reading it back into a task's profile, and the cache of loaded files.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "main/catalogues/profiles/own_profile_table.h"
#include "main/catalogues/profiles/profile_file_loader.h"
#include "main/catalogues/profiles/usage_profile_file.h"
#include "main/hourly/profile_schedules.h"
#include "testsupport/temp_dir.h"

namespace profiles {
namespace {

namespace rec = common::records;
using main_hourly::DayType;

rec::UsageProfileRecord Office() {
  auto r = rec::new_usage_profile_record();
  r.set_f32("FloorAreaPerPerson", 10);
  r.set_f32("FreshAirPerPerson", 30);
  r.set_u8("HeatingSetpoint.Method", 3);
  r.set_u8("CoolingSetpoint.Method", 0);
  r.set_f32("CoolingSetpoint.Monthly", 26, 0);
  r.set_u8("VentilationType", 1);
  r.set_u8("ForcedVentilation.Method", 2);
  r.set_u8("ForcedVentilation.FlowMethod", 1);
  r.set_u8("ForcedVentilation.Balanced", 0);
  r.set_u8("Occupancy.OnPublicHolidays", 0);
  for (std::size_t h = 0; h <= 24; ++h) {
    r.set_f32("ForcedVentilation.Weekday", h == 8 ? 4.5f : 1.5f, h);
    r.set_f32("ForcedVentilation.ExhaustWeekday", 1.0f, h);
    r.set_f32("Occupancy.Weekday", h >= 8 && h <= 17 ? 50.0f : 0.0f, h);
  }
  return r;
}

const OwnProfileTitle kTitle{"Kanceláře", "Open space", "pokus", "18.12.2026"};

TEST(OwnProfileTable, ServicesVentilationAndCalendar) {
  const auto t = OwnProfileTable(Office(), kTitle);
  const int monday9 = ProfileHourRow(DayType::kWorkday, 9);
  const struct { int row, col; const char* text; } cells[] = {
      {0, 1, "Kancel\xe1\xf8" "e"}, {0, 2, "Open space"},  // code page 1250, as the file holds it
      {monday9, kHeatingColumn, "-"},
      {kHeatingRow, 8, "0"}, {monday9, kCoolingColumn, "26,0"}, {kCoolingRow, 8, "1"},
      {monday9, kSupplyColumn, "1,50"}, {monday9, kAirChangeRatioColumn, "0,50"},  // q = 30 / 10
      {ProfileHourRow(DayType::kWorkday, 8), kAirChangeRatioColumn, "1"}, {monday9, kExhaustColumn, "1,00"},
      {kForcedTypeRow, 8, "0"}, {kMaxAirChangeRow, 8, "0,5"}, {monday9, kOccupancyColumn, "20,00"},
      {ProfileHourRow(DayType::kWorkday, 3), kOccupancyColumn, "0"}, {monday9, kFcaColumn, "1"},
      {ProfileDayRow(1), 1, "1"}, {ProfileDayRow(6), 1, "2"}, {ProfileDayRow(7), 1, "3"}, {ProfileDayRow(365), 1, "1"},
      {ProfileDayRow(365), 0, "365"}, {143, 7, "Constants"}, {144, 3, "1 - Monday to Friday"},
  };
  for (const auto& c : cells) EXPECT_EQ(t.cell(c.row, c.col), c.text) << c.row << "/" << c.col;

  auto holidays = Office();
  holidays.set_u8("Occupancy.OnPublicHolidays", 1);
  holidays.set_u8("ForcedVentilation.FlowMethod", 2);
  holidays.set_u8("ForcedVentilation.Balanced", 1);
  holidays.set_f32("ForcedVentilation.Weekday", 50.0f, 9);
  const auto h = OwnProfileTable(holidays, kTitle);
  EXPECT_EQ(h.cell(ProfileDayRow(1), 1), "4");
  EXPECT_EQ(h.cell(ProfileDayRow(360), 1), "4");
  EXPECT_EQ(h.cell(monday9, kSupplyColumn), "0,50");  // 50 % of the nominal flow
  EXPECT_EQ(h.cell(monday9, kExhaustColumn), "0,50");  // balanced: the supply
  EXPECT_EQ(h.cell(monday9, kAirChangeRatioColumn), "0,50");
  EXPECT_EQ(h.cell(kForcedTypeRow, 8), "1");

  // Guarded divisions: no floor per person gives the ratio "1"; natural ventilation without a
  // maximum air change gives ratios of 0 and the balanced flag.
  auto noArea = Office();
  noArea.set_f32("FloorAreaPerPerson", 0);
  EXPECT_EQ(OwnProfileTable(noArea, kTitle).cell(monday9, kAirChangeRatioColumn), "1");
  auto natural = Office();
  natural.set_u8("VentilationType", 0);
  natural.set_u8("NaturalVentilation.Method", 0);
  natural.set_f32("NaturalVentilation.RateFullOccupancy", 0);
  const auto n = OwnProfileTable(natural, kTitle);
  for (int col : {kAirChangeRatioColumn, kSupplyColumn, kExhaustColumn}) EXPECT_EQ(n.cell(monday9, col), "0,00") << col;
  EXPECT_EQ(n.cell(kMaxAirChangeRow, 8), "0");
  EXPECT_EQ(n.cell(kInitialVentilationRow, 8), "0");
  EXPECT_EQ(n.cell(kForcedTypeRow, 8), "1");
  EXPECT_EQ(n.cell(kEqualPressureRow, 8), "1");
}

TEST(OwnProfileTable, MonthlyEntryIsRefused) {
  auto r = Office();
  EXPECT_FALSE(HasMonthlyEntry(r));
  r.set_u8("Lighting.Method", 1);
  EXPECT_TRUE(HasMonthlyEntry(r));
  r = Office();
  r.set_u8("NaturalVentilation.Method", 1);  // not the ventilation in use
  EXPECT_FALSE(HasMonthlyEntry(r));
}

TEST(UsageProfileFileTest, WrittenProfileReadsBackIntoATaskProfile) {
  testsupport::TempDir dir;
  const auto path = dir.path() / "UP_Kanceláře_Open space.csv";
  ASSERT_TRUE(SaveProfileTable(OwnProfileTable(Office(), kTitle), path));
  const auto file = UsageProfileFile::Load(path);
  ASSERT_TRUE(file);
  EXPECT_EQ(file, UsageProfileFile::Load(path));  // read once
  EXPECT_EQ(file->name(), "Open space");
  EXPECT_EQ(file->category(), "Kanceláře");
  EXPECT_FALSE(file->hour(kHeatingColumn, DayType::kSunday, 5).has_value());

  auto r = rec::new_usage_profile_record();
  r.set_text("Name", "Můj profil");
  const auto taken = ApplyProfileFile(*file, r);
  EXPECT_FALSE(taken.extraordinaryOperation);
  EXPECT_EQ(r.text("Name"), "Můj profil");
  EXPECT_EQ(r.u8("HeatingSetpoint.Method"), 3);
  EXPECT_EQ(r.u8("CoolingSetpoint.Method"), 2);
  EXPECT_FLOAT_EQ(r.f32("CoolingSetpoint.Weekday", 3), 26.0f);
  EXPECT_FLOAT_EQ(r.f32("Occupancy.Weekday", 9), 50.0f);
  EXPECT_FLOAT_EQ(r.f32("Occupancy.Weekday", 0), 0.0f);  // hour 0 = hour 24
  EXPECT_FLOAT_EQ(r.f32("ForcedVentilation.Weekday", 9), 1.5f);
  EXPECT_FLOAT_EQ(r.f32("FloorAreaPerPerson"), 10.0f);
  EXPECT_EQ(r.u8("VentilationType"), 1);
  EXPECT_EQ(r.u8("Occupancy.HolidayGiven"), 0);

  // A file that is no profile does not load.
  EXPECT_EQ(UsageProfileFile::Load(dir.path() / "chybí.csv"), nullptr);
}

// Balanced ventilation has one air flow: the task's exhaust is the file's supply, whatever the exhaust
// column holds; unbalanced, the exhaust column is taken (as shares in % when the flows are shares).
TEST(UsageProfileFileTest, BalancedProfileTakesTheSupplyAsExhaust) {
  testsupport::TempDir dir;
  const int monday9 = ProfileHourRow(DayType::kWorkday, 9);
  for (const bool balanced : {true, false}) {
    SCOPED_TRACE(balanced);
    auto table = OwnProfileTable(Office(), kTitle);
    table.set_cell(monday9, kSupplyColumn, "0,8");
    table.set_cell(monday9, kExhaustColumn, "0,3");
    table.set_cell(kForcedTypeRow, 8, "1");
    table.set_cell(kEqualPressureRow, 8, balanced ? "1" : "0");
    const auto path = dir.path() / (balanced ? "UP_a_rovnotlak.csv" : "UP_a_podtlak.csv");
    ASSERT_TRUE(SaveProfileTable(table, path));
    const auto file = UsageProfileFile::Load(path);
    ASSERT_TRUE(file);
    auto r = rec::new_usage_profile_record();
    (void)ApplyProfileFile(*file, r);
    EXPECT_FLOAT_EQ(r.f32("ForcedVentilation.Weekday", 9), 80.0f);
    EXPECT_FLOAT_EQ(r.f32("ForcedVentilation.ExhaustWeekday", 9), balanced ? 80.0f : 30.0f);
  }
}

// The file's hour values in the page's units, "-" as each quantity's value for an empty hour, and the
// file's calendar of single days projected onto the holidays and the weeks and weekdays of the two
// atypical day types (day 1 a Monday; day 365 lies in week 1).
TEST(UsageProfileFileTest, HourValuesAndTheCalendarComeOverInThePagesTerms) {
  testsupport::TempDir dir;
  using Q = main_hourly::ProfileQuantity;
  const auto taken = [&dir](const platform::csv::CsvTable& table, rec::UsageProfileRecord& r) {
    const auto path = dir.path() / "UP_Test_kalendář.csv";
    std::filesystem::remove(path);
    EXPECT_TRUE(SaveProfileTable(table, path));
    const auto file = UsageProfileFile::Load(path);
    return file ? ApplyProfileFile(*file, r) : ProfileTaken{};
  };
  auto table = OwnProfileTable(Office(), kTitle);
  const auto hour = [](int h) { return ProfileHourRow(DayType::kWorkday, h); };
  table.set_cell(kMaxOccupancyRow, kConstantValueColumn, "10");
  // 1000 / 5.64 is the single 177.30496, whose two-decimal text is 177.31 (seven digits 177.3050 first).
  const std::pair<const char*, float> occupancy[] = {{"20", 50}, {"30", 33.33f}, {"10", 100},  {"0", 0},
                                                     {"-5", 0},  {"-", 0},       {"5,64", 177.31f}};
  constexpr int kOccupancyCases = static_cast<int>(std::size(occupancy));
  for (int k = 0; k < kOccupancyCases; ++k) table.set_cell(hour(k + 1), kOccupancyColumn, occupancy[k].first);
  for (int col : {kHeatingColumn, kCoolingColumn, kMaxHumidityColumn, kMinHumidityColumn}) table.set_cell(hour(3), col, "-");
  table.set_cell(kMaxIlluminanceRow, kConstantValueColumn, "500");
  table.set_cell(hour(1), kIlluminanceColumn, "500");
  table.set_cell(hour(1), kFcaColumn, "0,8");
  table.set_cell(kRelativeHotWaterRow, kConstantValueColumn, "0");
  for (int t = 1; t <= 5; ++t)
    for (int h = 1; h <= 24; ++h) table.set_cell(ProfileHourRow(static_cast<DayType>(t), h), kHotWaterColumn, "0");
  table.set_cell(hour(1), kHotWaterColumn, "3");
  table.set_cell(ProfileHourRow(DayType::kSunday, 7), kHotWaterColumn, "12");
  table.set_cell(kMaxAirChangeRow, kConstantValueColumn, "0,4");
  table.set_cell(hour(1), kAirChangeRatioColumn, "0,5");
  table.set_cell(kForcedTypeRow, kConstantValueColumn, "1");
  table.set_cell(hour(1), kSupplyColumn, "0,8");
  for (int d = 1; d <= 365; ++d) table.set_cell(ProfileDayRow(d), 1, "1");
  table.set_cell(ProfileDayRow(1), 1, "4");  // New Year's Day, a public holiday
  auto r = rec::new_usage_profile_record();
  EXPECT_FALSE(taken(table, r).extraordinaryOperation);
  const auto s = main_hourly::ReadProfileSchedules(r);
  for (int k = 0; k < kOccupancyCases; ++k)
    EXPECT_FLOAT_EQ(s[Q::kOccupancy].profiles.at(DayType::kWorkday, k + 1), occupancy[k].second) << k;
  const std::pair<Q, float> dashes[] = {{Q::kHeatingSetpoint, -50}, {Q::kCoolingSetpoint, 50}, {Q::kMaxHumidity, 100}, {Q::kMinHumidity, 0}};
  for (const auto& [q, value] : dashes) EXPECT_FLOAT_EQ(s[q].profiles.at(DayType::kWorkday, 3), value);
  EXPECT_FLOAT_EQ(s[Q::kLighting].profiles.at(DayType::kWorkday, 1), 80);
  EXPECT_FLOAT_EQ(s[Q::kHotWater].profiles.at(DayType::kWorkday, 1), 25);
  EXPECT_FLOAT_EQ(s[Q::kNaturalVentilation].profiles.at(DayType::kWorkday, 1), 0.2f);
  EXPECT_FLOAT_EQ(s[Q::kForcedVentilation].profiles.at(DayType::kWorkday, 1), 80);
  EXPECT_FLOAT_EQ(s[Q::kOccupancy].profiles.at(DayType::kWorkday, 0), s[Q::kOccupancy].profiles.at(DayType::kWorkday, 24));
  const auto& onlyPublic = s[Q::kOccupancy].calendar;
  EXPECT_EQ(onlyPublic.atypical1_on, 1);
  EXPECT_EQ(onlyPublic.public_holidays, 1);
  EXPECT_EQ(onlyPublic.atypical1_in_use, 0);
  EXPECT_EQ(onlyPublic.atypical2_on, 0);
  for (uint8_t mark : onlyPublic.atypical1_weeks) EXPECT_EQ(mark, 0);

  // Day 2 of holiday operation (a Tuesday of week 1) and day 365 of exceptional operation (a Monday,
  // counted in week 1); a relative hot-water column stays as it stands.
  table.set_cell(ProfileDayRow(2), 1, "4");
  table.set_cell(ProfileDayRow(365), 1, "5");
  table.set_cell(kRelativeHotWaterRow, kConstantValueColumn, "1");
  EXPECT_TRUE(taken(table, r).extraordinaryOperation);
  const auto t = main_hourly::ReadProfileSchedules(r);
  EXPECT_FLOAT_EQ(t[Q::kHotWater].profiles.at(DayType::kWorkday, 1), 3);
  for (Q q : {Q::kOccupancy, Q::kHeatingSetpoint, Q::kNaturalVentilation, Q::kForcedVentilation}) {
    const auto& c = t[q].calendar;
    EXPECT_EQ(c.atypical1_in_use, 1);
    EXPECT_EQ(c.atypical1_weeks[0], 1);
    EXPECT_EQ(c.atypical1_weeks[1], 0);
    EXPECT_EQ(c.atypical1_weekdays[1], 1);
    EXPECT_EQ(c.atypical1_weekdays[0], 0);
    EXPECT_EQ(c.atypical2_on, 1);
    EXPECT_EQ(c.atypical2_weeks[0], 1);
    EXPECT_EQ(c.atypical2_weeks[51], 0);
    EXPECT_EQ(c.atypical2_weekdays[0], 1);
    EXPECT_EQ(c.atypical2_weekdays[1], 0);
    EXPECT_EQ(c.school_holidays, 0);
  }
}

// The system's profile files hold code page 1250: a name read from one shows its Czech letters, and an
// own profile is written the same way (á = E1, ř = F8), not as UTF-8 (C3 A1).
TEST(UsageProfileFileTest, CzechTitleTextsAreCodePage1250OnDisk) {
  testsupport::TempDir dir;
  const auto system_file = dir.path() / "Profil_ObZo_RD_byt_0.csv";
  std::ofstream(system_file, std::ios::binary)
      << "Standard profile;Obytn\xe9 z\xf3ny;Rodinn\xfd d\xf9m, byt;;;;N\xe1hradn\xed profil: \x9akoly;1.1.2023\r\n";
  const auto read = UsageProfileFile::Load(system_file);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->category(), "Obytné zóny");
  EXPECT_EQ(read->name(), "Rodinný dům, byt");
  EXPECT_EQ(read->comment(), "Náhradní profil: školy");

  const auto own = dir.path() / "UP_Kanceláře_Open space.csv";
  ASSERT_TRUE(SaveProfileTable(OwnProfileTable(Office(), {"Kanceláře", "Třída č. 2", "Žádné", "1.1.2023"}), own));
  std::ifstream in(own, std::ios::binary);
  const std::string first_line = [&in] { std::string l; std::getline(in, l); return l; }();
  EXPECT_NE(first_line.find("Kancel\xe1\xf8" "e;T\xf8\xed" "da \xe8. 2"), std::string::npos) << first_line;
  EXPECT_EQ(UsageProfileFile::Load(own)->name(), "Třída č. 2");
  EXPECT_EQ(UsageProfileFile::Load(own)->comment(), "Žádné");
}

}  // namespace
}  // namespace profiles
