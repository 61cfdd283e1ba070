#include "main/taskwindow/subzone_schedules.h"

#include <gtest/gtest.h>

#include "main/taskwindow/hourly_regeneration_test_support.h"

namespace taskwindow {
namespace {

using namespace taskwindow::test;

class SubZoneSchedulesTest : public HourlyTaskTest {
 protected:
  // Zone 1: 100 m3 heated by day profiles (20 working days, 16 Saturday, 18 Sunday) and 300 m3 at a
  // constant 24 °C; cooling 12 and 26 °C; natural ventilation 0.5 and 1 1/h; people 5 and 2 W/m2 on
  // 50 and 150 m2; 87.6 m3 of hot water a year spread evenly over the first sub-zone's hours.
  void SetUp() override {
    builder.task().set_i16("PrvniDen", 0);  // Monday
    builder.add<ZoneRecordLayout>();
    auto& first = builder.add_to_zone<SubZoneRecordLayout>(1, OwnProfileSubZone(100, 50));
    first.set_u8("HeatingSetpoint.Mode", 2);
    for (int h = 0; h < 24; ++h) {
      first.set_f32("HeatingSetpoint.DayProfiles", 20, h);
      first.set_f32("HeatingSetpoint.DayProfiles", 16, 24 + h);
      first.set_f32("HeatingSetpoint.DayProfiles", 18, 48 + h);
    }
    first.set_f32("CoolingSetpoint.Values", 12, 0);
    first.set_f32("NaturalVentilation.Values", 0.5f, 0);
    first.set_f32("PeopleGains.Values", 5, 0);
    first.set_f32("HotWater.Values", 87.6f, 0);
    first.set_f32("HotWater.AnnualTotalCopy", 87.6f);
    first.set_f32("HotWater.DrawOffShares", 100, 0);
    auto& second = builder.add_to_zone<SubZoneRecordLayout>(1, OwnProfileSubZone(300, 150));
    second.set_f32("HeatingSetpoint.Values", 24, 0);
    second.set_f32("CoolingSetpoint.Values", 26, 0);
    second.set_f32("NaturalVentilation.Values", 1, 0);
    second.set_f32("PeopleGains.Values", 2, 0);
    auto excluded = OwnProfileSubZone(1000, 1000);  // counts nowhere
    excluded.set_i16("IncludeInCalculation", 0);
    excluded.set_f32("HeatingSetpoint.Values", 99, 0);
    builder.add_to_zone<SubZoneRecordLayout>(1, excluded);
    builder.write();
  }
};

TEST_F(SubZoneSchedulesTest, WeightedMeansAndSumsOfTheSubZones) {
  createHeader();
  WriteSubZoneScheduleColumns(task(), 1);
  const auto t = table();
  struct Expect {
    int hour, column;
    const char* text;
  };
  const Expect cells[] = {
      {1, 1, "23"},      {1, 2, "23"},        // working day: cooling 22.5 below heating, heating copied
      {121, 1, "22"},    {121, 2, "22,5"},    // Saturday (day 6): cooling above heating
      {145, 1, "22,5"},  {145, 2, "22,5"},    // Sunday
      {169, 1, "23"},                         // day 8: Monday again
      {8760, 1, "23"},                        // day 365 is a Monday again
      {1, 3, "0,875"},   {1, 4, "0"},  {1, 5, "0"}, {1, 64, "350"}, {1, 66, "0"},
      {1, 7, "2,75"},    {1, 9, "0,01"}, {1, 15, "0"}, {1, 14, "100"}, {1, 10, "0"}, {1, 65, "0"},
      {5000, 7, "2,75"}, {8760, 14, "100"},
  };
  for (const Expect& e : cells) EXPECT_EQ(at(t, e.hour, e.column), e.text) << "hour " << e.hour << " column " << e.column;
  EXPECT_EQ(t.column_name(66), "Underpressure ventilation: flow in through openings [m3/h]");
  EXPECT_EQ(at(t, 1, 11), "");  // not this writer's column
}

TEST_F(SubZoneSchedulesTest, HourlyFileThatCannotBeLoadedIsReportedAndNotCreated) {
  host.expectMsgBox(vbf::Title("Upozornění"), vbf::Text("Nelze vytvořit soubor s hodinovými daty."),
                    vbf::Icon{vbf::MsgIcon::Critical}, vbf::MsgResult::OK);
  WriteSubZoneScheduleColumns(task(), 1);
  EXPECT_FALSE(std::filesystem::exists(hourly()));
  EXPECT_EQ(host.beeps(), 1);
}

TEST_F(SubZoneSchedulesTest, ZoneWithoutQualifyingSubZoneLeavesTheFileUntouched) {
  createHeader(2);
  const auto before = table(2).save_text();
  WriteSubZoneScheduleColumns(task(), 2);  // no sub-zone file
  auto lone = OwnProfileSubZone(100, 0);   // floor area 0: does not qualify
  builder.add_to_zone<SubZoneRecordLayout>(2, lone);
  builder.write();
  WriteSubZoneScheduleColumns(task(), 2);
  EXPECT_EQ(table(2).save_text(), before);
}

}  // namespace
}  // namespace taskwindow
