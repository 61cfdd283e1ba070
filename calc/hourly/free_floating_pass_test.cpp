// Tests of the free-floating pass on the one-zone task of the hourly pass fixture.
#include "calc/hourly/free_floating_pass.h"

#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

#include "calc/run/fatal_error.h"
#include "calc/hourly/hourly_pass_test_fixture.h"
#include "calc/hourly/unheated_space_hourly.h"
#include "calc/zones/unheated_space_files.h"
#include "common/records/unheated_space_record.h"

namespace calc {
namespace {

using FreeFloating = HourlyPassTest;

// 100 W of gains against 0 degC outside: the zone warms from the cleared start towards the steady
// state of the hand-solved network and never leaves the band between the outdoor air and it.
TEST_F(FreeFloating, TemperaturesRiseFromOutdoorToTheSteadyStateOfTheGains) {
  AddZone();
  RunContext& run = Start(100.0f);
  CalculateFreeFloating(run, files, 1, HourlyPassOptions{{}, '.', nullptr});
  const double steady = 100.0 * SteadyOperativePerWatt();  // 6.2 degC
  EXPECT_EQ(Cell(0, kFreeFloatingColumn), kFreeFloatingCaption);
  for (int n = 1; n <= 8760; ++n) {
    const double t = Value(n, kFreeFloatingColumn);
    ASSERT_GE(t, 0.0) << n;
    ASSERT_LE(t, steady + 0.01) << n;
  }
  EXPECT_NEAR(Value(8760, kFreeFloatingColumn), steady, 0.01);
  EXPECT_NEAR(run.Zones.At(1).Ti_PredchoziKrok, steady, 0.01);
  EXPECT_EQ(files.ZoneCsv[0]->row_count(), kEvaluatedBlockStart + 8761);  // no warm-up row, none after 8760
}

TEST_F(FreeFloating, OtherVariantsDoNothing) {
  AddZone();
  RunContext& run = Start(100.0f);
  CalculateFreeFloating(run, files, 2);
  EXPECT_EQ(files.ZoneCsv[0]->row_count(), 8760);
}

// An unheated space modelled hour by hour: the hook solves it once per hour before the zones, and the
// end of every hour moves its temperature to the previous hour and marks the current one unsolved.
TEST_F(FreeFloating, UnheatedSpacesAreSolvedEveryHourAndMovedOnAtItsEnd) {
  AddZone();
  auto& space = builder.add_to_zone<common::records::UnheatedSpaceRecordLayout>(1);
  space.set_f32("SpaceInUse", 1.0f);
  space.set_i16("CalcMethod", 1);
  space.set_f32("AirVolume", 30.0f);  // makes the record count as data
  RunContext& run = Start(100.0f);
  int calls = 0;
  HourlyPassOptions options;
  options.unheatedSpaces = [&calls](RunContext& rc, int variant, int day, int hour, const ClimateHour&) {
    EXPECT_EQ(variant, 1);
    ++calls;
    for (auto& [number, r] : ReadUnheatedSpaceFile(rc.options.TaskPrefix, 1)) {
      r.set_f32("SpaceTempCurrent", static_cast<float>(100 * day + hour));
      WriteUnheatedSpaceRecord(rc.options.TaskPrefix, 1, number, r);
    }
  };
  CalculateFreeFloating(run, files, 1, options);
  EXPECT_EQ(calls, 386 * 24);
  const auto records = ReadUnheatedSpaceFile(run.options.TaskPrefix, 1);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].record.f32("SpaceTempPrevious"), 36524.0f);
  EXPECT_EQ(records[0].record.f32("SpaceTempCurrent"), kUnsolvedSpaceTemperature);
}

// Gains that hold the n-node zone at `degrees`; the five-node model (its wall, given without a U value,
// gets R = 20 - Rsi - Rse) settles a little warmer. Both models share the limit of 200 degC: a hot
// zone of 110 degC runs through, one of 300 degC stops with the instability message once the warm-up
// exemption (days -20 to -10) ends and deletes the run's outputs first.
class HotZone : public HourlyPassTest, public ::testing::WithParamInterface<bool> {
 protected:
  RunContext& StartHot(double degrees) {
    AddZone();
    RunContext& run = Start(static_cast<float>(degrees / SteadyOperativePerWatt()), 20.0f, 26.0f, GetParam());
    std::ofstream(Protocol(run)) << "old";
    return run;
  }
  static std::filesystem::path Protocol(const RunContext& run) { return run.options.TaskPrefix + "out"; }
};

TEST_P(HotZone, RunsThroughAt110Degrees) {
  RunContext& run = StartHot(110.0);
  EXPECT_NO_THROW(CalculateFreeFloating(run, files, 1, HourlyPassOptions{{}, '.', nullptr}));
  EXPECT_TRUE(std::filesystem::exists(Protocol(run)));
  EXPECT_GT(Value(8760, kFreeFloatingColumn), 100.0);
}

TEST_P(HotZone, StopsAbove200Degrees) {
  RunContext& run = StartHot(300.0);
  EXPECT_THAT([&] { CalculateFreeFloating(run, files, 1); },
              ::testing::ThrowsMessage<FatalError>(::testing::AllOf(
                  ::testing::StartsWith("Výpočet pro zónu č. 1 není bohužel numericky stabilní.\r\nNestabilní je uzel "),
                  ::testing::HasSubstr(" °C)."))));
  EXPECT_FALSE(std::filesystem::exists(Protocol(run)));
  EXPECT_TRUE(files.ZoneCsv[0]->cell(kEvaluatedBlockStart + 1, kFreeFloatingColumn).empty());  // stopped in the warm-up
}

INSTANTIATE_TEST_SUITE_P(NodeModels, HotZone, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "FiveNode" : "NNode"; });

}  // namespace
}  // namespace calc
