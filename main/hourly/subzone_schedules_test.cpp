#include "main/hourly/subzone_schedules.h"

#include <gtest/gtest.h>

#include "main/hourly/zone_hourly_test_support.h"

namespace main_hourly {
namespace {

using namespace main_hourly::test;

class SubZoneSchedulesTest : public HourlyTaskTest {
 protected:
  void SetUp() override {
    builder.task().set_i16("PrvniDen", 0);  // Monday
    builder.add<ZoneRecordLayout>();
    AddTwoSubZones(builder, 1);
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
}  // namespace main_hourly
