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
  EXPECT_TRUE(WriteSubZoneScheduleColumns(task(), 1).cooling_raised);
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

// Two sub-zones of 100 and 300 m3; the second asks for 40 % at least and 35 % at most, so the zone's
// means are 30 and 26.25 and the maximum is raised to the minimum while the zone is also humidified.
class HumidityLimitsTest : public HourlyTaskTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    builder.task().set_i16("PrvniDen", 0);
    builder.add<ZoneRecordLayout>();
    builder.add_to_zone<SubZoneRecordLayout>(1, OwnProfileSubZone(100, 50));
    auto& second = builder.add_to_zone<SubZoneRecordLayout>(1, OwnProfileSubZone(300, 150));
    second.set_u8("Humidified", GetParam() ? 1 : 0);
    second.set_u8("Dehumidified", 1);
    second.set_f32("MinHumidity.Values", 40, 0);
    second.set_f32("MaxHumidity.Values", 35, 0);
    builder.write();
    createHeader();
  }
};

TEST_P(HumidityLimitsTest, MaximumIsNeverBelowTheMinimumOfAHumidifiedZone) {
  const bool humidified = GetParam();
  int told = 0;  // the watch hears of the raise once, for a caller that tells the user
  SubZoneColumnsWatch watch;
  watch.humidity_raised = [&told] { ++told; };
  std::vector<SubZonePass> skipped;  // an unhumidified zone's minimum makes no pass but moves the progress
  watch.skipped = [&skipped](SubZonePass pass) { skipped.push_back(pass); };
  const SubZoneColumnsOutcome outcome = WriteSubZoneScheduleColumns(task(), 1, &watch);
  EXPECT_EQ(skipped, humidified ? std::vector<SubZonePass>{} : std::vector<SubZonePass>{SubZonePass::HumidityMinimum});
  EXPECT_TRUE(outcome.written);
  EXPECT_EQ(outcome.humidity_raised, humidified);
  EXPECT_EQ(told, humidified ? 1 : 0);
  const auto t = table();
  EXPECT_EQ(at(t, 100, 15), humidified ? "30" : "0");
  EXPECT_EQ(at(t, 100, 14), humidified ? "30" : "26,25");  // dehumidified alone: as evaluated
  // The zone's summary of the maximum is taken from the values before the raise.
  ASSERT_EQ(outcome.unraised.count(14), 1u);
  EXPECT_FLOAT_EQ(outcome.unraised.at(14)[99], 26.25f);
}

INSTANTIATE_TEST_SUITE_P(HumidifiedOrNot, HumidityLimitsTest, ::testing::Bool());

TEST_F(SubZoneSchedulesTest, HourlyFileThatCannotBeLoadedIsReportedAndNotCreated) {
  host.expectMsgBox(vbf::Title("Upozornění"), vbf::Text("Nelze vytvořit soubor s hodinovými daty."),
                    vbf::Icon{vbf::MsgIcon::Critical}, vbf::MsgResult::OK);
  EXPECT_FALSE(WriteSubZoneScheduleColumns(task(), 1).written);
  EXPECT_FALSE(std::filesystem::exists(hourly()));
  EXPECT_EQ(host.beeps(), 1);
  HourlyZoneTask silent = task();
  silent.report_failures = false;  // the rebuilds after a profile closes report once at their end
  EXPECT_FALSE(WriteSubZoneScheduleColumns(silent, 1).written);
  EXPECT_EQ(host.beeps(), 1);
}

TEST_F(SubZoneSchedulesTest, ZoneWithoutQualifyingSubZoneLeavesTheFileUntouched) {
  createHeader(2);
  const auto before = table(2).save_text();
  (void)WriteSubZoneScheduleColumns(task(), 2);  // no sub-zone file
  auto lone = OwnProfileSubZone(100, 0);   // floor area 0: does not qualify
  builder.add_to_zone<SubZoneRecordLayout>(2, lone);
  builder.write();
  (void)WriteSubZoneScheduleColumns(task(), 2);
  EXPECT_EQ(table(2).save_text(), before);
}

}  // namespace
}  // namespace main_hourly
