// The driver's order of variants and its stops, run through the module's top level (CalculationModule)
// as the program runs it: a fake set of stages records what the driver calls; the real stages run a
// task written with the task builder.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "calc/driver/calculation_module.h"
#include "calc/run/recording_progress_view.h"
#include "calc/driver/run_calculation.h"
#include "calc/hourly/driver_stages.h"
#include "common/records/opaque_record.h"
#include "common/records/zone_record.h"
#include "testsupport/task_builder.h"
#include "testsupport/temp_dir.h"

namespace calc {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The protocols opened and closed and the XML documents written, into the stages' list of calls.
class RecordingProtocol : public CalculationProtocol {
 public:
  explicit RecordingProtocol(std::vector<std::string>& calls) : calls_(calls) {}
  void OpenProtocol(int variant) override { calls_.push_back("open " + std::to_string(variant)); }
  void CloseProtocol(int variant) override { calls_.push_back("close " + std::to_string(variant)); }

 private:
  std::vector<std::string>& calls_;
};

class RecordingXml : public ResultsXml {
 public:
  explicit RecordingXml(std::vector<std::string>& calls) : calls_(calls) {}
  void WriteResultsXml() override { calls_.push_back("results xml"); }
  void WriteReferenceBuildingXml() override { calls_.push_back("reference xml"); }
  void WriteAssessmentXml() override { calls_.push_back("assessment xml"); }

 private:
  std::vector<std::string>& calls_;
};

class RecordingStages : public CalculationStages {
 public:
  bool zero_envelope = false;
  bool systems_incomplete = false;
  std::vector<std::string> calls;

  bool LoadZoneRecord(RunContext&, int) override { return systems_incomplete; }
  void CountIncludedZones(RunContext& rc) override { rc.zoneModel.IncludedZoneCount = rc.options.ZoneCount; }
  void LoadZones(RunContext& rc) override {
    for (int zone = 1; zone <= rc.options.ZoneCount; ++zone) rc.Zones.At(zone).Zahrnout = true;
  }
  void ComputeHeatTransferCoefficients(RunContext& rc, int zone) override {
    rc.Zones.At(zone).CelkObalPlocha = 100.0f;
    rc.Zones.At(zone).Hd = zero_envelope ? 0.0f : 40.0f;
  }
  void ZoneVentilationCoefficients(RunContext&) override {}
  void LoadZoneInterfaceMatrix(RunContext&) override { calls.push_back("interfaces"); }
  void PrepareUnheatedSpaces(RunContext&, DriverState&, int variant) override {
    calls.push_back("unheated " + std::to_string(variant));
  }
  void CalculateVariant(RunContext&, DriverState&, int variant) override {
    calls.push_back("variant " + std::to_string(variant));
  }
  void SummarizeEnergyCarriers(RunContext&) override { calls.push_back("carriers"); }
  CalculationProtocol& Protocol() override { return protocol_; }
  ResultsXml& Xml() override { return xml_; }

 private:
  RecordingProtocol protocol_{calls};
  RecordingXml xml_{calls};
};

class DriverTest : public ::testing::Test {
 protected:
  testsupport::TempDir dir;
  testsupport::TaskBuilder builder{dir.path(), "Dum"};
  RecordingProgressView view;

  CommandLine Line(int zones, bool reference) const {
    CommandLine line;
    line.TaskPrefix = builder.base().string();
    line.ZoneCount = zones;
    line.ReferenceBuilding = reference;
    return line;
  }
  void WriteTask(int zones, int reference_level) {
    builder.task().set_i16("Uroven", static_cast<int16_t>(reference_level));
    for (int zone = 1; zone <= zones; ++zone) builder.add<common::records::ZoneRecordLayout>();
    builder.write();
  }
  int Run(const CommandLine& line, RecordingStages& stages) {
    CalculationModule module(line, view);
    return module.Run([&](RunContext& rc) { RunCalculation(rc, stages); });
  }
  fs::path Marker() const { return builder.base().string() + "err"; }
};

TEST_F(DriverTest, VariantsRunEvaluatedThenSecondReferenceThenReference) {
  WriteTask(2, 0);
  RecordingStages stages;
  EXPECT_EQ(Run(Line(2, true), stages), 0);
  // The reference protocol is opened only once the second reference building is done.
  EXPECT_THAT(stages.calls, ElementsAre("open 1", "interfaces", "unheated 1", "variant 1", "unheated 3", "variant 3",
                                        "carriers", "open 2", "unheated 2", "variant 2"));
  EXPECT_FALSE(fs::exists(Marker()));
}

TEST_F(DriverTest, ReferenceLevel2022SkipsTheSecondReferenceAndOneZoneNeedsNoInterfaces) {
  WriteTask(1, 2);
  RecordingStages stages;
  EXPECT_EQ(Run(Line(1, true), stages), 0);
  EXPECT_THAT(stages.calls, ElementsAre("open 1", "unheated 1", "variant 1", "open 2", "unheated 2", "variant 2"));
}

TEST_F(DriverTest, WithoutReferenceOnlyTheEvaluatedBuildingRuns) {
  WriteTask(1, 0);
  RecordingStages stages;
  EXPECT_EQ(Run(Line(1, false), stages), 0);
  EXPECT_THAT(stages.calls, ElementsAre("open 1", "unheated 1", "variant 1"));
}

TEST_F(DriverTest, ZeroEnvelopeStopsWithItsMessageAndKeepsTheEarlierOutputs) {
  WriteTask(1, 0);
  std::ofstream(builder.base().string() + "out") << "old protocol";
  RecordingStages stages;
  stages.zero_envelope = true;
  EXPECT_EQ(Run(Line(1, true), stages), kFatalExitCode);
  EXPECT_TRUE(fs::exists(Marker()));
  EXPECT_TRUE(fs::exists(builder.base().string() + "out")) << "the earlier protocol stays until a run ends well";
  EXPECT_THAT(stages.calls, ElementsAre("open 1"));
  bool shown = false;
  for (const auto& call : view.calls) shown = shown || call.find("Průměrný součinitel prostupu tepla") != std::string::npos;
  EXPECT_TRUE(shown);
}

// The heat-transfer run with the reference building writes both protocols and the XML results and
// calculates no variant; a zone whose systems are incomplete leaves the evaluated building alone, with
// its protocol opened by the driver and the reference protocol never opened.
TEST_F(DriverTest, HeatTransferRunAndIncompleteSystemsLeaveOutTheVariantsTheyDoNotNeed) {
  WriteTask(1, 0);
  {
    RecordingStages stages;
    CommandLine line = Line(1, true);
    line.AverageTransmittanceOnly = true;
    EXPECT_EQ(Run(line, stages), 0);
    EXPECT_THAT(stages.calls, ElementsAre("open 1", "close 1", "results xml", "open 2", "close 2", "reference xml",
                                          "assessment xml"));
  }
  RecordingStages stages;
  stages.systems_incomplete = true;
  EXPECT_EQ(Run(Line(1, true), stages), 0);
  EXPECT_THAT(stages.calls, ElementsAre("open 1", "unheated 1", "variant 1"));
  EXPECT_FALSE(fs::exists(Marker()));
}

TEST(DriverSteps, StepCountFollowsTheSwitches) {
  CommandLine o;
  EXPECT_EQ(CalculationStepCount(o, false), 3);
  o.WithSystemCapacities = o.FreeFloatingTemperatures = o.ReferenceBuilding = true;
  EXPECT_EQ(CalculationStepCount(o, false), 7);
  EXPECT_EQ(CalculationStepCount(o, true), 3);
  o.AverageTransmittanceOnly = true;
  EXPECT_EQ(CalculationStepCount(o, false), 1);
  EXPECT_FALSE(SecondReferenceRuns(o, false, 2));
  EXPECT_FALSE(SecondReferenceRuns(o, true, 0));
  EXPECT_TRUE(SecondReferenceRuns(o, false, 1));
}

// The real stages on a task whose only zone has no envelope: zone loading and heat transfer run, the
// zero-envelope check stops the run before any variant.
TEST_F(DriverTest, RealStagesStopATaskWithoutEnvelope) {
  builder.add<common::records::ZoneRecordLayout>().set_u8("Zahrnout", 1);
  builder.write();
  CalculationModule module(Line(1, false), view);
  VariantPasses passes;
  CalculationProtocol protocol;
  ResultsXml xml;
  const int code = module.Run([&](RunContext& rc) { RunHourlyCalculation(rc, passes, protocol, xml); });
  EXPECT_EQ(code, kFatalExitCode);
  EXPECT_TRUE(fs::exists(Marker()));
}

}  // namespace
}  // namespace calc
