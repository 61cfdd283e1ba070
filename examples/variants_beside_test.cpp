// The reference building calculated beside the evaluated one, in process: the run writes every file
// byte for byte as the run that calculates the variants one after another (its options set to that
// order), and a fault of the reference building, with the warning box before it, comes where that order
// has it: after the evaluated building's outputs.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "calc/calculation_run.h"
#include "calc/driver/calculation_module.h"
#include "calc/protocol/run_protocol.h"
#include "calc/run/recording_progress_view.h"
#include "calc/run/run_staging.h"
#include "calc/xml/run_results_xml.h"
#include "examples/example_run_support.h"
#include "testsupport/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using calc::RunContext;

struct Outcome {
  int code = -1;
  std::map<std::string, std::string> files;  // by name, the run times blanked out
  std::vector<std::string> boxes;            // the warning and error boxes shown, in order
  std::vector<std::string> warnings;         // the list shown at the end
};

// Records besides the boxes whether the evaluated building's protocol was written when each came.
class BoxView final : public calc::RecordingProgressView {
 public:
  explicit BoxView(fs::path evaluated_protocol) : evaluated_protocol_(std::move(evaluated_protocol)) {}
  void WarningBox(const std::string& text) override {
    calls.push_back("warning " + text + (fs::exists(evaluated_protocol_) ? " (after the evaluated building)" : ""));
  }

 private:
  fs::path evaluated_protocol_;
};

// `runs` > 1: the module runs again over what the run before left, its results in the zone files among
// it; the last run's outcome.
Outcome RunTask(const fs::path& folder, const std::string& task, const char* zones, bool serial,
            const calc::Calculation& calculation, int runs = 1) {
  const std::string base = examples::CopyPreparedTask(folder, task);
  std::vector<std::string> arguments = examples::ModuleArguments(base, zones, true, false);
  arguments.erase(arguments.begin());
  auto line = calc::ParseCommandLine(arguments);
  EXPECT_TRUE(line.has_value());
  line.value().SerialVariants = serial;
  BoxView view(calc::StagingFolderPath(base) / fs::path(base + "out").filename());
  Outcome outcome;
  for (int run = 1; run <= runs; ++run) {
    view.calls.clear();
    calc::CalculationModule module(line.value(), view);
    outcome.code = module.Run(calculation);
  }
  for (const auto& entry : fs::directory_iterator(folder))
    outcome.files[entry.path().filename().string()] = examples::WithoutRunTimes(examples::ReadFile(entry.path()));
  for (const auto& call : view.calls)
    if (call.starts_with("warning ") || call.starts_with("error ")) outcome.boxes.push_back(call);
  outcome.warnings = view.shown_warnings;
  return outcome;
}

void ExpectSameOutcome(const Outcome& serial, const Outcome& beside) {
  EXPECT_EQ(serial.code, beside.code);
  EXPECT_EQ(serial.boxes, beside.boxes);
  EXPECT_EQ(serial.warnings, beside.warnings);
  ASSERT_EQ(serial.files.size(), beside.files.size());
  for (const auto& [name, bytes] : serial.files) {
    ASSERT_TRUE(beside.files.contains(name)) << name;
    EXPECT_TRUE(beside.files.at(name) == bytes) << name << " differs";
  }
}

TEST(VariantsBeside, WriteTheFilesOfTheVariantsInTurn) {
  for (const auto& [task, zones] : {std::pair{"RodinnyDum", "01"}, std::pair{"BytovyDum", "10"}}) {
    SCOPED_TRACE(task);
    testsupport::TempDir serial_dir, beside_dir;
    const Outcome serial = RunTask(serial_dir.path(), task, zones, true, calc::RunFullCalculation);
    const Outcome beside = RunTask(beside_dir.path(), task, zones, false, calc::RunFullCalculation);
    EXPECT_EQ(serial.code, 0);
    ExpectSameOutcome(serial, beside);
  }
}

// A run over the results of an earlier run: the run beside copies the task while the run trims those
// results from its zone files.
TEST(VariantsBeside, RunAgainOverTheResultsOfAnEarlierRun) {
  testsupport::TempDir serial_dir, beside_dir;
  const Outcome serial = RunTask(serial_dir.path(), "RodinnyDum", "01", true, calc::RunFullCalculation, 2);
  const Outcome beside = RunTask(beside_dir.path(), "RodinnyDum", "01", false, calc::RunFullCalculation, 2);
  EXPECT_EQ(serial.code, 0);
  ExpectSameOutcome(serial, beside);
}

constexpr const char* kReferenceBox = "Upozornění referenční budovy";
constexpr const char* kReferenceFault = "Chyba referenční budovy";

// The program's passes, with a warning box and a fault in the reference building's energy needs.
class FailingReferencePasses final : public calc::VariantPasses {
 public:
  void StartVariant(calc::DriverState& state) override { real_.StartVariant(state); }
  void CalculateFreeFloating(RunContext& rc, calc::HourlyFiles& files, int variant) override {
    real_.CalculateFreeFloating(rc, files, variant);
  }
  void CalculateNeedsWithCapacities(RunContext& rc, calc::HourlyFiles& files, int variant) override {
    real_.CalculateNeedsWithCapacities(rc, files, variant);
  }
  void CalculateEnergyNeeds(RunContext& rc, calc::HourlyFiles& files, int variant) override {
    if (variant == calc::kReferenceVariant) {
      rc.report.WarningBox(kReferenceBox);
      calc::ErrorHalt(kReferenceFault);
    }
    real_.CalculateEnergyNeeds(rc, files, variant);
  }
  void DeliveredEnergyCalculation(RunContext& rc, calc::HourlyFiles& files, int variant) override {
    real_.DeliveredEnergyCalculation(rc, files, variant);
  }
  void SumZoneEnergyToBuilding(RunContext& rc, int variant) override { real_.SumZoneEnergyToBuilding(rc, variant); }
  [[nodiscard]] bool CapacityPassSuited(const RunContext& rc) const override { return real_.CapacityPassSuited(rc); }

 private:
  calc::CalculationPasses real_;
};

struct FailingParts {
  explicit FailingParts(RunContext& rc) : protocol(rc), xml(rc, protocol.Constructions()) {}
  FailingReferencePasses passes;
  calc::RunProtocol protocol;
  calc::RunResultsXml xml;
};

class FailingStages final : private FailingParts, public calc::HourlyCalculationStages {
 public:
  explicit FailingStages(RunContext& rc)
      : FailingParts(rc), HourlyCalculationStages(passes, protocol, xml, calc::ProgramStageServices()) {}
  [[nodiscard]] std::unique_ptr<calc::CalculationStages> StagesBeside(RunContext& other) override {
    return std::make_unique<FailingStages>(other);
  }
};

void RunFailing(RunContext& rc) {
  FailingStages stages(rc);
  calc::RunCalculation(rc, stages);
}

TEST(VariantsBeside, AReferenceFaultComesAfterTheEvaluatedBuilding) {
  testsupport::TempDir serial_dir, beside_dir;
  const Outcome serial = RunTask(serial_dir.path(), "RodinnyDum", "01", true, RunFailing);
  const Outcome beside = RunTask(beside_dir.path(), "RodinnyDum", "01", false, RunFailing);
  EXPECT_EQ(beside.code, calc::kFatalExitCode);
  const std::vector<std::string> expected{std::string("warning ") + kReferenceBox + " (after the evaluated building)",
                                          std::string("error ") + kReferenceFault};
  EXPECT_EQ(beside.boxes, expected);
  ExpectSameOutcome(serial, beside);
  EXPECT_FALSE(fs::exists(calc::StagingFolderPath((beside_dir.path() / "RodinnyDum.").string())));
}

}  // namespace
