// Worked examples of the values a converted task derives: the monthly climate of the task record, the
// standard-profile set-up of a sub-zone and its specific lighting power.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <utility>
#include <vector>

#include "main/import/lighting_power.h"
#include "main/import/standard_profile_setup.h"
#include "main/import/sub_zone_defaults.h"
#include "main/import/sub_zone_profile_values.h"
#include "main/import/task_data_import.h"
#include "testsupport/headless_host.h"
#include "testsupport/temp_dir.h"

namespace import_previous {
namespace {

TEST(LightingPower, TableWithInterpolation) {
  const struct { uint8_t type; float room_index; uint8_t zone_type; float expected; } cases[] = {
      {0, 0.5f, 0, 0.037f}, {0, 1.75f, 0, 0.025f}, {0, 6.0f, 0, 0.021f}, {0, 1.5f, 0, 0.026f},
      {3, 2.25f, 1, 0.037f},
      // Halfway between two thousandths (0.0365, 0.0255, 0.0605 in single precision): upwards, as shown.
      {1, 0.9f, 0, 0.037f}, {1, 4.5f, 0, 0.026f}, {3, 0.99f, 0, 0.061f}, {4, 1.0f, 0, 0.032f}, {4, 1.0f, 1, 0.032f}, {4, 1.0f, 2, 0.05f}, {5, 1.0f, 0, 0.0f}};
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(LightingPowerByRoomIndex(c.type, c.room_index, c.zone_type), c.expected)
        << int(c.type) << " " << c.room_index;
}

TEST(LightingPower, InstalledPowerWithoutMaintenanceFactorTakesAMinimumDivisor) {
  auto r = DefaultSubZoneRecord();
  r.set_f32("RequiredIlluminance", 100.0f);
  r.set_f32("InternalFloorSpace", 10.0f);
  r.set_u8("SpaceUseInIlluminance", 1);
  r.set_f32("LightSourceTypeFactor", 1.0f);
  r.set_f32("ConstantIlluminanceFactor", 1.0f);
  r.set_f32("MaintenanceFactor", 0.0f);
  r.set_f32("LightingPower", 256.0f);  // D = 8 x 100 x 10 = 8000
  LightingPowerFromInstalledPower(r);
  EXPECT_FLOAT_EQ(r.f32("LightingSpecificPower"), 0.032f);
  r.set_f32("InternalFloorSpace", 0.0f);
  LightingPowerFromInstalledPower(r);
  EXPECT_FLOAT_EQ(r.f32("LightingSpecificPower"), 0.0f);
}

TEST(MonthlyClimate, ConstantHoursGiveMeansAndRadiationSums) {
  testsupport::TempDir dir;
  const auto path = dir.path() / "GenClimData_Czechia.csv";
  {
    std::ofstream out(path, std::ios::binary);
    out << "den;mesic;hodina;teplota;rel_vlhkost;tlak_v_p;rosny_bod;abs_vlhkost;globalni_zareni;\r\n";
    for (int h = 0; h < 8760; ++h) out << "1;1;0;10;80;0;0;0;100\r\n";
  }
  auto record = common::records::TaskRecord{};
  ComputeMonthlyClimate(path, record);
  for (std::size_t m = 0; m < 12; ++m) {
    EXPECT_FLOAT_EQ(record.f32("Te", m), 10.0f) << m;
    EXPECT_FLOAT_EQ(record.f32("RH", m), 80.0f) << m;
  }
  EXPECT_FLOAT_EQ(record.f32("Sol", 0), 74.4f);
  EXPECT_FLOAT_EQ(record.f32("Sol", 1), 67.2f);

  // A climate file that is not there leaves the values as they were. (A file that loads counts as a
  // whole year whatever its length: its missing rows and cells read as 0.)
  auto untouched = common::records::TaskRecord{};
  untouched.set_f32("Te", 3.0f, 0);
  ComputeMonthlyClimate(dir.path() / "neni.csv", untouched);
  EXPECT_FLOAT_EQ(untouched.f32("Te", 0), 3.0f);
}

class StandardProfileSetup : public testsupport::HeadlessTest {};

TEST_F(StandardProfileSetup, DefaultsOfProfilesZeroFifteenAndFortyFour) {
  auto r = DefaultSubZoneRecord();
  ApplyStandardProfile(host, r, 0, 0);
  EXPECT_EQ(r.u8("SubZoneKind"), 0);
  EXPECT_EQ(r.u8("StandardProfileResidential"), 0);
  EXPECT_EQ(r.u8("StandardProfileNonResidential"), 0);
  EXPECT_FLOAT_EQ(r.f32("FloorSpacePerPerson"), 40.0f);
  EXPECT_FLOAT_EQ(r.f32("DesignInternalTemperature"), 20.0f);
  EXPECT_FLOAT_EQ(r.f32("RequiredIlluminance"), 150.0f);
  EXPECT_FLOAT_EQ(r.f32("RoomIndex"), 1.0f);
  EXPECT_FLOAT_EQ(r.f32("HotWaterPerUnit"), 40.0f);
  EXPECT_EQ(r.u8("HotWaterDaysPerWeek"), 7);
  EXPECT_FLOAT_EQ(r.f32("FreshAirFullUse"), 0.3f);
  EXPECT_FLOAT_EQ(r.f32("FreshAirUnit"), 0.0f);
  EXPECT_FLOAT_EQ(r.f32("LightingSpecificPower"), 0.032f);
  for (const char* mode : {"HeatingSetpoint.Mode", "CoolingSetpoint.Mode", "NaturalVentilation.Mode",
                           "ForcedVentilation.Mode", "PeopleGains.Mode", "ApplianceGains.Mode", "Lighting.Mode",
                           "MoistureProduction.Mode", "HotWater.Mode", "MinHumidity.Mode", "MaxHumidity.Mode",
                           "Occupancy.Mode"})
    EXPECT_EQ(r.bytes()[common::records::detail::field_named<common::records::SubZoneRecordLayout>(mode).offset], 2)
        << mode;
  // The heating grid of a working day comes from the profile file (20 °C in its first hour).
  EXPECT_FLOAT_EQ(r.f32("HeatingSetpoint.DayProfiles", 0), 20.0f);

  auto kitchen = DefaultSubZoneRecord();
  ApplyStandardProfile(host, kitchen, 15, 1);
  EXPECT_FLOAT_EQ(kitchen.f32("FreshAirFullUse"), 90.0f);
  EXPECT_FLOAT_EQ(kitchen.f32("FreshAirUnit"), 2.0f);
  EXPECT_EQ(kitchen.u8("VentilationFlowMethod"), 2);
  EXPECT_EQ(kitchen.u8("HotWaterUnitKind"), 2);
  EXPECT_EQ(kitchen.u8("VentilationType"), 1);

  auto garage = DefaultSubZoneRecord();
  ApplyStandardProfile(host, garage, 44, 0);
  EXPECT_EQ(garage.u8("Heated"), 0);
  EXPECT_EQ(garage.u8("SubZoneKind"), 1);
  EXPECT_EQ(garage.u8("StandardProfileNonResidential"), 44);
  EXPECT_EQ(garage.u8("StandardProfileResidential"), 0);

  // Tasks of the previous version ventilated the stores with permanent occupancy per person; the
  // area-use factor included in the illuminance is stored as 0.
  auto store = DefaultSubZoneRecord();
  ApplyStandardProfile(host, store, 37, 1);
  EXPECT_EQ(store.u8("VentilationFlowMethod"), 1);
  EXPECT_FLOAT_EQ(store.f32("MeanFlowPerPerson"), 70.0f);
  EXPECT_FLOAT_EQ(store.f32("MeanAirChangeRate"), 0.0f);
  EXPECT_FLOAT_EQ(store.f32("FreshAirFullUse"), 70.0f);
  EXPECT_FLOAT_EQ(store.f32("FreshAirUnit"), 1.0f);
  EXPECT_EQ(store.u8("SpaceUseInIlluminance"), 1);
  EXPECT_FLOAT_EQ(store.f32("SpaceUseFactor"), 0.0f);
}

TEST_F(StandardProfileSetup, ProfileWithoutAFileIsToldAndTakesTheFallbacks) {
  host.expectMsgBox(vbf::Contains("V podadresáři HPU chybí soubor"), vbf::Icon(vbf::MsgIcon::Critical),
                    vbf::Title("Upozornění"), vbf::MsgResult::OK);
  // The message is read under the normal pointer; the filling after it runs under the busy one.
  std::vector<std::pair<bool, std::size_t>> pointer;  // each change, with the messages shown by then
  auto r = DefaultSubZoneRecord();
  ApplyStandardProfile(host, r, 46, 0, {}, [&](bool busy) { pointer.emplace_back(busy, host.messages().size()); });
  EXPECT_EQ(pointer, (std::vector<std::pair<bool, std::size_t>>{{true, 1}, {false, 1}}));
  EXPECT_EQ(r.u8("SubZoneKind"), 0);
  EXPECT_EQ(r.u8("StandardProfileResidential"), 46);
  EXPECT_EQ(r.u8("AbsenceFromOccupancy"), 1);
  EXPECT_FLOAT_EQ(r.f32("AbsenceFactor"), 0.0f);
  EXPECT_EQ(r.u8("SpaceUseInIlluminance"), 1);
  EXPECT_EQ(r.u8("LightingControl"), 0);
}

// The nominal flows are the peaks of the forced-ventilation schedule (the office's column 4 reaches the
// whole required flow: 25 m3/h per person x 170 m2 / 17 m2 per person = 250 m3/h), except on the side
// whose fan the old ventilation kind lacks.
TEST_F(StandardProfileSetup, NominalFlowsArePeaksOfTheForcedSchedule) {
  for (std::uint8_t kind : {1, 2, 3}) {
    SCOPED_TRACE(int(kind));
    auto r = DefaultSubZoneRecord();
    r.set_f32("InternalFloorSpace", 170.0f);
    ApplyStandardProfile(host, r, 3, kind);
    EXPECT_FLOAT_EQ(r.f32("MaxPersons"), 10.0f);
    EXPECT_NEAR(r.f32("NominalSupplyFlow"), kind == 2 ? 0.0f : 250.0f, 1e-3);
    EXPECT_NEAR(r.f32("NominalExhaustFlow"), kind == 3 ? 0.0f : 250.0f, 1e-3);
  }
}

// The peak by the block's mode and by the kind of its schedule values.
TEST(PeakAirFlow, ByModeAndScheduleDataType) {
  auto r = DefaultSubZoneRecord();
  r.set_u8("VentilationType", 1);
  r.set_f32("InternalFloorSpace", 50.0f);
  r.set_f32("NominalSupplyFlow", 400.0f);
  r.set_f32("NominalExhaustFlow", 200.0f);
  r.set_u8("VentilationFlowMethod", 0);
  r.set_f32("MeanAirChangeRate", 2.0f);
  r.set_f32("AirVolume", 100.0f);  // required flow 200 m3/h
  r.set_f32("ForcedVentilation.SupplyValues", -5.0f, 0);
  r.set_f32("ForcedVentilation.SupplyValues", 30.0f, 4);
  r.set_f32("ForcedVentilation.ExhaustValues", 12.0f, 0);
  r.set_f32("ForcedVentilation.ExhaustValues", 7.0f, 9);
  r.set_f32("ForcedVentilation.DayProfiles", 50.0f, 30);  // a Saturday hour
  r.set_f32("ForcedVentilation.ExhaustProfiles", 25.0f, 30);
  r.set_f32("ForcedVentilation.Atypical1Profile", 80.0f, 3);  // the holiday schedule, counted only when on
  r.set_u8("ForcedVentilation.Atypical1Used", 0);
  const struct { std::uint8_t mode, type; float supply, exhaust; } cases[] = {
      {0, 1, 0.0f, 12.0f},     // the yearly element, a negative one giving 0
      {1, 1, 30.0f, 7.0f},     // the largest month
      {2, 1, 100.0f, 50.0f},   // percent of the required flow
      {2, 0, 2500.0f, 1250.0f},  // m3/h per m2
      {2, 2, 200.0f, 50.0f},   // percent of each nominal flow
      {2, 5, 0.0f, 0.0f},      // no hour counts
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << int(c.mode) << "/" << int(c.type));
    r.set_u8("ForcedVentilation.Mode", c.mode);
    r.set_u8("ForcedVentilationDataType", c.type);
    EXPECT_FLOAT_EQ(MaxSupplyAirFlow(r), c.supply);
    EXPECT_FLOAT_EQ(MaxExhaustAirFlow(r), c.exhaust);
  }
  r.set_u8("ForcedVentilation.Mode", 2);
  r.set_u8("ForcedVentilationDataType", 1);
  r.set_u8("ForcedVentilation.Atypical1Used", 1);
  EXPECT_FLOAT_EQ(MaxSupplyAirFlow(r), 160.0f);
}

// A profile file of five day blocks: the dash values, the ratio, peak, occupancy and lighting
// conversions, the exhaust grid copied from the supply, and a blank path that only sets the switches.
TEST_F(StandardProfileSetup, ScheduleGridsTakeTheProfileColumnsConverted) {
  testsupport::TempDir dir;
  const auto path = dir.path() / "profil.csv";
  {
    std::ofstream out(path, std::ios::binary);
    out << "hod;Ti - heating;Ti - cooling;c3;c4;c5;c6;c7;c8;c9;c10;c11;c12;c13;c14\r\n";
    for (int row = 0; row < 145; ++row) {
      const bool sunday = row >= 60 && row < 84, saturday = row >= 32 && row < 56;
      const bool peak = row == 4;  // the first hour of a working day
      out << row << ";" << (sunday ? "-" : "20") << ";-;0.6;0.6;-;-;50;" << (peak ? "0.25" : "0.125") << ";"
          << (saturday ? "-" : "20") << ";3;4;0.8;500;9\r\n";
    }
  }
  StandardProfileDefaults d{};
  d.floor_per_person = 10;
  d.school_holidays = 1;
  auto r = DefaultSubZoneRecord();
  r.set_u8("HeatingSetpoint.Atypical1Days", 1, 3);
  ReadProfileSchedules(r, path, d);
  // Day type t (0 working day .. 4 exceptional), hour h (0-based) of a block's grids.
  const auto grid = [&r](const std::string& block, int t, int h) {
    const std::string name = block + (t < 3 ? ".DayProfiles" : t == 3 ? ".Atypical1Profile" : ".Atypical2Profile");
    const auto& f = common::records::detail::field_named<common::records::SubZoneRecordLayout>(name);
    float v = 0;
    std::memcpy(&v, r.bytes().data() + f.offset + 4 * (t < 3 ? 24 * t + h : h), 4);
    return v;
  };
  for (int t = 0; t < 5; ++t) {
    SCOPED_TRACE(t);
    EXPECT_FLOAT_EQ(grid("HeatingSetpoint", t, 5), t == 2 ? -50.0f : 20.0f);
    EXPECT_FLOAT_EQ(grid("CoolingSetpoint", t, 5), 50.0f);
    EXPECT_FLOAT_EQ(grid("MinHumidity", t, 5), 0.0f);
    EXPECT_FLOAT_EQ(grid("MaxHumidity", t, 5), 100.0f);
    EXPECT_NEAR(grid("NaturalVentilation", t, 5), 60.0f, 1e-4);
    EXPECT_NEAR(grid("ForcedVentilation", t, 5), 60.0f, 1e-4);
    EXPECT_NEAR(r.f32("ForcedVentilation.ExhaustProfiles", static_cast<std::size_t>(24 * t + 5)), 60.0f, 1e-4);
    EXPECT_FLOAT_EQ(grid("MoistureProduction", t, 5), 50.0f);
    EXPECT_FLOAT_EQ(grid("HotWater", t, 5), 50.0f);
    EXPECT_FLOAT_EQ(grid("Occupancy", t, 5), t == 1 ? 0.0f : 50.0f);
    EXPECT_NEAR(grid("Lighting", t, 5), 400.0f, 1e-3);
    EXPECT_FLOAT_EQ(grid("PeopleGains", t, 5), 3.0f);
    EXPECT_FLOAT_EQ(grid("ApplianceGains", t, 5), 4.0f);
  }
  EXPECT_FLOAT_EQ(grid("HotWater", 0, 0), 100.0f);
  EXPECT_EQ(r.u8("HeatingSetpoint.Atypical1Days", 3), 0);
  EXPECT_EQ(r.u8("HeatingSetpoint.UseSchoolHolidays"), 1);
  EXPECT_EQ(r.u8("HeatingSetpoint.Atypical2Used"), 0);

  // Without a file the grids keep what they held; the switches and selections are set all the same.
  auto kept = DefaultSubZoneRecord();
  kept.set_f32("HeatingSetpoint.DayProfiles", 17.0f, 30);
  kept.set_u8("MaxHumidity.Atypical2Days", 1, 6);
  d.exceptional = 1;
  for (const std::filesystem::path& none : {std::filesystem::path(), dir.path() / "neni.csv"}) {
    ReadProfileSchedules(kept, none, d);
    EXPECT_FLOAT_EQ(kept.f32("HeatingSetpoint.DayProfiles", 30), 17.0f);
    EXPECT_EQ(kept.u8("MaxHumidity.Atypical2Days", 6), 0);
    EXPECT_EQ(kept.u8("MaxHumidity.Atypical2Used"), 1);
  }
}

}  // namespace
}  // namespace import_previous
