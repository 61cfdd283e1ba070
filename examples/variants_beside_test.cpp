// The reference building calculated beside the evaluated one, in process: the run writes every file
// byte for byte as the run that calculates the variants one after another (its options set to that
// order), and a fault of the reference building, with the warning box before it, comes where that order
// has it: after the evaluated building's outputs.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "calc/calculation_run.h"
#include "calc/driver/calculation_module.h"
#include "calc/protocol/run_protocol.h"
#include "calc/run/recording_progress_view.h"
#include "calc/run/run_staging.h"
#include "calc/xml/run_results_xml.h"
#include "common/records/floor_record.h"
#include "common/records/opaque_record.h"
#include "common/records/record_file.h"
#include "common/records/transparent_record.h"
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
// it; the last run's outcome. `reference`: the reference building is calculated too.
// `change` edits the copied task before the runs.
Outcome RunTask(const fs::path& folder, const std::string& task, const char* zones, bool serial,
            const calc::Calculation& calculation, int runs = 1, bool reference = true,
            const std::function<void(const std::string& base)>& change = {}) {
  const std::string base = examples::CopyPreparedTask(folder, task, change);
  std::vector<std::string> arguments = examples::ModuleArguments(base, zones, reference, false);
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

// The identifiers that the evaluated building's system sections give to sources stay for the reference
// building's pass: the list of changed elements names the changed boiler by its heating section's ZT1.
TEST(VariantsBeside, ChangedElementsNameTheSourcesByTheEvaluatedBuildingsIdentifiers) {
  const auto changed_boiler = [](const std::string& base) {
    examples::EditTaskRecord(base, [](auto& task) { task.set_i16("Pozadavek", 3); });
    examples::EditZoneRecord(base, 1, [](auto& zone) { zone.set_u8("vyt_Zdroj.MenenyZdroj", 1, 0); });
  };
  testsupport::TempDir serial_dir, beside_dir;
  const Outcome serial =
      RunTask(serial_dir.path(), "RodinnyDum", "01", true, calc::RunFullCalculation, 1, true, changed_boiler);
  const Outcome beside =
      RunTask(beside_dir.path(), "RodinnyDum", "01", false, calc::RunFullCalculation, 1, true, changed_boiler);
  EXPECT_EQ(serial.code, 0);
  ExpectSameOutcome(serial, beside);
  for (const Outcome* outcome : {&serial, &beside}) {
    const std::string& results = outcome->files.at("RodinnyDum.exm");
    const auto changed = results.find("<ModifiedElements>");
    ASSERT_NE(changed, std::string::npos);
    EXPECT_NE(results.find("<ID>ZT1</ID>", changed), std::string::npos) << results.substr(changed, 400);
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

// Which of the two runs ends its hours first: the run beside (whose result blocks are then taken over and
// the tables saved before the evaluated building's protocol) or the evaluated building (the blocks and
// the save then come with the take-over, as in turn).
enum class FirstToEnd { Reference, Evaluated };

struct EndOrder {
  FirstToEnd first = FirstToEnd::Reference;
  std::atomic<bool> reference_hours_done{false};
  std::atomic<bool> evaluated_finishing{false};
};

// Waits for `flag` (at most a few seconds, so that a fault in the order cannot hang the test).
void AwaitFlag(const std::atomic<bool>& flag) {
  for (int i = 0; i < 1000 && !flag.load(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

// The program's passes, each call handed on; a test's passes change the calls they look at.
class ProgramPasses : public calc::VariantPasses {
 public:
  void StartVariant(calc::DriverState& state) override { real_.StartVariant(state); }
  void CalculateFreeFloating(RunContext& rc, calc::HourlyFiles& files, int variant) override {
    real_.CalculateFreeFloating(rc, files, variant);
  }
  void CalculateNeedsWithCapacities(RunContext& rc, calc::HourlyFiles& files, int variant) override {
    real_.CalculateNeedsWithCapacities(rc, files, variant);
  }
  void CalculateEnergyNeeds(RunContext& rc, calc::HourlyFiles& files, int variant) override {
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

// The program's passes, holding one building's delivered energy back until the other has got far enough.
class OrderedPasses final : public ProgramPasses {
 public:
  explicit OrderedPasses(EndOrder& order) : order_(order) {}
  void DeliveredEnergyCalculation(RunContext& rc, calc::HourlyFiles& files, int variant) override {
    if (variant == calc::kEvaluatedVariant && order_.first == FirstToEnd::Reference) {
      AwaitFlag(order_.reference_hours_done);
      std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the run beside reads what is taken over
    }
    if (variant == calc::kReferenceVariant && order_.first == FirstToEnd::Evaluated) AwaitFlag(order_.evaluated_finishing);
    ProgramPasses::DeliveredEnergyCalculation(rc, files, variant);
    if (variant == calc::kReferenceVariant) order_.reference_hours_done = true;
  }
  void SumZoneEnergyToBuilding(RunContext& rc, int variant) override {
    if (variant == calc::kEvaluatedVariant) order_.evaluated_finishing = true;
    ProgramPasses::SumZoneEnergyToBuilding(rc, variant);
  }

 private:
  EndOrder& order_;
};

struct OrderedParts {
  OrderedParts(RunContext& rc, EndOrder& order) : passes(order), protocol(rc), xml(rc, protocol.Constructions()) {}
  OrderedPasses passes;
  calc::RunProtocol protocol;
  calc::RunResultsXml xml;
};

class OrderedStages final : private OrderedParts, public calc::HourlyCalculationStages {
 public:
  OrderedStages(RunContext& rc, EndOrder& order)
      : OrderedParts(rc, order), HourlyCalculationStages(passes, protocol, xml, calc::ProgramStageServices()),
        order_(order) {}
  [[nodiscard]] std::unique_ptr<calc::CalculationStages> StagesBeside(RunContext& other) override {
    return std::make_unique<OrderedStages>(other, order_);
  }

 private:
  EndOrder& order_;
};

EndOrder g_order;

void RunOrdered(RunContext& rc) {
  OrderedStages stages(rc, g_order);
  calc::RunCalculation(rc, stages);
}

// Whichever run ends first, every file is the one the run in turn writes: the tables saved ahead hold the
// reference building's blocks, and a take-over after the evaluated building's protocol takes them once.
TEST(VariantsBeside, EitherRunEndingFirstWritesTheFilesOfTheVariantsInTurn) {
  testsupport::TempDir serial_dir;
  const Outcome serial = RunTask(serial_dir.path(), "BytovyDum", "10", true, calc::RunFullCalculation);
  EXPECT_EQ(serial.code, 0);
  for (const FirstToEnd first : {FirstToEnd::Reference, FirstToEnd::Evaluated}) {
    SCOPED_TRACE(first == FirstToEnd::Reference ? "the reference building first" : "the evaluated building first");
    g_order.first = first;
    g_order.reference_hours_done = false;
    g_order.evaluated_finishing = false;
    testsupport::TempDir beside_dir;
    const Outcome beside = RunTask(beside_dir.path(), "BytovyDum", "10", false, RunOrdered);
    EXPECT_TRUE(g_order.reference_hours_done.load() && g_order.evaluated_finishing.load());
    ExpectSameOutcome(serial, beside);
  }
}

// The annual heat loss of every construction of zone 1 as its element files hold it after a run [kWh]:
// the floors on the ground, the opaque constructions, the windows and doors.
std::vector<float> ConstructionLosses(const fs::path& folder, const std::string& task) {
  namespace rec = common::records;
  const std::string base = (folder / task).string() + ".";
  std::vector<float> losses;
  const auto floors = rec::read_records<rec::FloorRecordLayout>(base + "P01");
  const auto opaque = rec::read_records<rec::OpaqueRecordLayout>(base + "S01");
  const auto windows = rec::read_records<rec::TransparentRecordLayout>(base + "O01");
  EXPECT_TRUE(floors && opaque && windows);
  if (!floors || !opaque || !windows) return losses;
  for (const auto& r : *floors) losses.push_back(r.f32("AnnualLossFloor"));
  for (const auto& r : *opaque) losses.push_back(r.f32("Reserved1"));
  for (const auto& r : *windows) losses.push_back(r.f32("TransmissionEnergy"));
  return losses;
}

// The constructions' annual heat losses are the evaluated building's (the zone page and the task window
// show them after a run): a reference building, calculated in turn or beside, leaves them as the
// evaluated building's pass added them, whether its own preparation rewrote a record as it stood or not.
TEST(VariantsBeside, TheConstructionsKeepTheEvaluatedBuildingsHeatLosses) {
  testsupport::TempDir alone_dir, serial_dir, beside_dir;
  EXPECT_EQ(RunTask(alone_dir.path(), "RodinnyDum", "01", true, calc::RunFullCalculation, 1, false).code, 0);
  EXPECT_EQ(RunTask(serial_dir.path(), "RodinnyDum", "01", true, calc::RunFullCalculation).code, 0);
  EXPECT_EQ(RunTask(beside_dir.path(), "RodinnyDum", "01", false, calc::RunFullCalculation).code, 0);
  const std::vector<float> alone = ConstructionLosses(alone_dir.path(), "RodinnyDum");
  ASSERT_EQ(alone.size(), 12u);  // the slab, six walls and roof faces, five windows and doors
  // The slab by hand (EN ISO 13370): B' = 80 m² / 18 m = 4,44 m, d_t = 0,48 + 2,0 × 4,40 = 9,29 m,
  // U = 2,0 / (0,457 B' + d_t) = 0,177 W/(m²·K), the edge insulation's ψ −0,037 W/(m·K) over 36 m:
  // H = 12,8 W/K against the annual mean of 8,7 °C, 11,3 K over the 6 552 h of the nine months with a
  // heating need: 0,95 MWh (the monthly coefficients, larger in winter, give somewhat more).
  EXPECT_NEAR(alone[0], 950.0f, 190.0f);
  for (float loss : alone) EXPECT_GT(loss, 100.0f);
  EXPECT_EQ(ConstructionLosses(serial_dir.path(), "RodinnyDum"), alone);
  EXPECT_EQ(ConstructionLosses(beside_dir.path(), "RodinnyDum"), alone);
}

constexpr const char* kReferenceBox = "Upozornění referenční budovy";
constexpr const char* kReferenceFault = "Chyba referenční budovy";

// The program's passes, with a warning box and a fault in the reference building's energy needs.
class FailingReferencePasses final : public ProgramPasses {
 public:
  void CalculateEnergyNeeds(RunContext& rc, calc::HourlyFiles& files, int variant) override {
    if (variant == calc::kReferenceVariant) {
      rc.report.WarningBox(kReferenceBox);
      calc::ErrorHalt(kReferenceFault);
    }
    ProgramPasses::CalculateEnergyNeeds(rc, files, variant);
  }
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
