// The calculation module's fault paths as the user meets them: Kalorin2023CM run as a process on a copy
// of a bundled task made to fail in one way each (numbers that leave every physical range, a zone
// without envelope, missing hourly files), stopped from outside
// (SIGINT on the terminal, SIGTERM to the progress window during a run, at the fatal message and at
// the final list of warnings), and checked for what it leaves: the exit code, the error marker, the
// Czech message on the terminal, hourly zone files cut back to their input block, and no results file
// or protocol that could be taken for complete. Beside them, the real physics the stability stop must let
// through: a dark roof in the sun of the Denver test climate.
#include <signal.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "calc/run/run_staging.h"
#include "common/records/composition_record.h"
#include "common/records/equipment_record.h"
#include "common/records/floor_record.h"
#include "common/records/opaque_record.h"
#include "common/records/transparent_record.h"
#include "common/records/zone_file_name.h"
#include "examples/example_run_support.h"
#include "testsupport/process_run.h"
#include "testsupport/record_edits.h"
#include "testsupport/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using common::records::Record;
using common::records::TaskRecordLayout;
using common::records::ZoneRecordLayout;
using examples::CopyPreparedTask;
using examples::EditTaskRecord;
using examples::EditZoneRecord;
using examples::ModuleArguments;
using examples::TaskStem;
using testsupport::EditRecords;
using testsupport::RunProgram;
using namespace std::chrono_literals;
using common::records::CompositionRecordLayout;
using common::records::EquipmentRecordLayout;
using common::records::FloorRecordLayout;
using common::records::OpaqueRecordLayout;
using common::records::TransparentRecordLayout;

struct FaultCase {
  const char* name = "";
  const char* task = "RodinnyDum";  // the bundled task the copy is made of
  std::function<void(const std::string& base)> change = nullptr;  // the input, before the hourly files are made
  std::function<void(const std::string& base)> spoil = nullptr;   // the prepared task
  bool with_capacities = false;  // switch 5: the needs with the sources' outputs
  bool window = false;  // the progress window (offscreen), else the terminal
  int signal = 0;       // sent once `signal_when` holds
  std::function<bool(const std::string& base)> signal_when = nullptr;
  std::chrono::milliseconds settle{0};  // waited after `signal_when` holds; the module must still run then
  int exit_code = 1;
  bool marker = true;
  bool complete = false;        // the run's results stand (the end was asked for at the final "OK")
  const char* message = "";     // on the terminal
};

int ZoneCount(const std::string& task) { return task == std::string("DvouzonovyDum") ? 2 : 1; }

std::string ZoneList(const std::string& task) { return ZoneCount(task) == 2 ? "02" : "01"; }

int LineCount(const fs::path& path) {
  int lines = 0;
  for (char c : testsupport::ReadWholeFile(path)) lines += c == '\n';
  return lines;
}

bool Exists(const std::string& path) { return fs::exists(path); }

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

fs::path HourlyFile(const std::string& base, int zone) {
  return TaskStem(base) + "_HodinovaData_Zona0" + std::to_string(zone) + ".csv";
}

class ModuleFault : public ::testing::TestWithParam<FaultCase> {
 protected:
  testsupport::TempDir dir;
  testsupport::TempDir logs;
};

TEST_P(ModuleFault, EndsWithItsCodeMarkerMessageAndNoResultTakenForComplete) {
  const FaultCase& c = GetParam();
  const std::string base = CopyPreparedTask(dir.path(), c.task, c.change);
  if (c.spoil) c.spoil(base);
  std::vector<int> prepared_lines;
  for (int zone = 1; zone <= ZoneCount(c.task); ++zone) prepared_lines.push_back(LineCount(HourlyFile(base, zone)));
  const testsupport::Environment environment = c.window ? testsupport::Offscreen() : testsupport::WithoutDisplay();
  std::vector<std::string> arguments = ModuleArguments(base, ZoneList(c.task), true, false);
  if (c.with_capacities) arguments[5] = "1";
  testsupport::ChildProcess module(arguments, logs.path(), environment);
  if (c.signal != 0) {
    ASSERT_TRUE(module.WaitFor([&] { return c.signal_when(base); }, 120s)) << "the state to signal in";
    if (c.settle > 0ms) {
      std::this_thread::sleep_for(c.settle);
      EXPECT_TRUE(module.Running()) << "the module waits for its user";
    }
    module.Signal(c.signal);
  }
  const testsupport::ProcessResult result = module.Wait(c.signal != 0 ? 10s : 180s);

  ASSERT_FALSE(result.timed_out) << "the module did not end";
  EXPECT_EQ(result.exit_code, c.exit_code) << result.err;
  EXPECT_EQ(Exists(base + "err"), c.marker) << "error marker";
  EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
  for (const std::string& output : {base + "exm", base + "out", TaskStem(base) + "_REFERENCE.out"})
    EXPECT_EQ(Exists(output), c.complete) << output;
  for (const auto& entry : fs::directory_iterator(dir.path()))
    EXPECT_NE(entry.path().extension(), ".part") << entry.path();
  // Undone: every hourly zone file is back to the input block it had before the run.
  for (int zone = 1; zone <= ZoneCount(c.task) && !c.complete; ++zone)
    EXPECT_EQ(LineCount(HourlyFile(base, zone)), prepared_lines[static_cast<std::size_t>(zone - 1)]) << zone;
}

// A further gain of 5 MW in every month: the zone's nodes leave every physical range.
void HugeGains(const std::string& base) {
  EditZoneRecord(base, 1, [](Record<ZoneRecordLayout>& zone) {
    for (std::size_t month = 0; month < 12; ++month) zone.set_f32("PridavnyZisk", 5.0e6f, month);
  });
}

// Sets the 16-bit flag `field` of every record of the zone's file of `Layout` (letter) to 0, where the
// zone has that file.
template <class Layout>
void LeaveOut(const std::string& base, char letter, int zone, typename Record<Layout>::I16 field) {
  const fs::path path = common::records::zone_file_path(base, letter, zone);
  if (!fs::exists(path)) return;
  EditRecords<Layout>(path, [&](auto& records) {
    for (auto& r : records) r.set_i16(field, 0);
  });
}

// Every opaque, transparent and ground-contact element of zone `zone` left out of the calculation.
void WithoutEnvelope(const std::string& base, int zone) {
  LeaveOut<OpaqueRecordLayout>(base, 'S', zone, "IncludeInCalculation");
  LeaveOut<TransparentRecordLayout>(base, 'O', zone, "IncludeInCalculation");
  LeaveOut<FloorRecordLayout>(base, 'P', zone, "Included");
}

// Heat sources of 0.5 kW: the needs with the sources' outputs fall short, which the run lists at its end.
void SmallHeatSources(const std::string& base) {
  EditRecords<EquipmentRecordLayout>(common::records::task_file_path(base, EquipmentRecordLayout::kFileSuffix),
                                     [](auto& records) {
                                       for (auto& r : records)
                                         if (r.f32("RatedHeatingOutput") > 0.0f) r.set_f32("RatedHeatingOutput", 0.5f);
                                     });
}

void WithoutHourlyFiles(const std::string& base) { fs::remove(TaskStem(base) + "_HodinovaData_Zona01.csv"); }

// The evaluated building's protocol is being written (in the run's working folder): the run is in its
// hourly passes.
bool Running(const std::string& base) {
  return Exists((calc::StagingFolderPath(base) / (fs::path(base).filename().string() + "out.part")).string());
}

const char* const kUnstable = "Výpočet pro zónu č. 1 není bohužel numericky stabilní.";
const char* const kZeroEnvelope = "Průměrný součinitel prostupu tepla vychází nulový";

INSTANTIATE_TEST_SUITE_P(
    Cases, ModuleFault,
    ::testing::Values(
        FaultCase{.name = "stability_stop", .task = "RodinnyDum", .change = HugeGains, .message = kUnstable},
        FaultCase{.name = "zero_envelope",
                  .task = "RodinnyDum",
                  .change = [](const std::string& base) { WithoutEnvelope(base, 1); },
                  .message = kZeroEnvelope},
        FaultCase{.name = "sigint_as_storno_on_the_terminal",
                  .task = "RodinnyDum",
                  .signal = SIGINT,
                  .signal_when = Running,
                  .exit_code = 0,
                  .marker = false},
        FaultCase{.name = "sigterm_as_storno_in_the_window",
                  .task = "RodinnyDum",
                  .window = true,
                  .signal = SIGTERM,
                  .signal_when = Running,
                  .exit_code = 0,
                  .marker = false},
        FaultCase{.name = "sigterm_at_the_fatal_message",
                  .task = "RodinnyDum",
                  .spoil = WithoutHourlyFiles,
                  .window = true,
                  .signal = SIGTERM,
                  .signal_when = [](const std::string& base) { return Exists(base + "err"); }},
        FaultCase{.name = "sigterm_at_the_final_warnings",
                  .task = "RodinnyDum",
                  .change = SmallHeatSources,
                  .with_capacities = true,
                  .window = true,
                  .signal = SIGTERM,
                  .signal_when = [](const std::string& base) { return Exists(base + "exm"); },
                  .settle = 2s,
                  .exit_code = 0,
                  .marker = false,
                  .complete = true}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

// The family house, whose pitched roof is a light construction of mineral wool between rafters, under a
// dark roof covering (absorptance 0.9) on the Denver test climate of the ASHRAE 140 class I cases: the
// roof's outer nodes pass 70 degC in the summer sun, which is real physics and runs through to the
// results.
TEST(DarkRoof, RunsThroughTheSummerOfTheDenverTestClimate) {
  testsupport::TempDir dir;
  int roofs = 0;
  const std::string base = CopyPreparedTask(dir.path(), "RodinnyDum", [&roofs](const std::string& base) {
    const fs::path epw = fs::path(std::getenv("KALORIN_TEST_DATA")) / "weather" / "725650TYCST.epw";
    ASSERT_EQ(RunProgram({EPW_TO_CLIMATE_PATH, epw.string(), TaskStem(base) + "_RKR.csv"}), 0);
    EditTaskRecord(base, [](Record<TaskRecordLayout>& task) {
      task.set_i16("KlimaData", 1);
      task.set_f32("ZemSirka", 39.83f);
      task.set_f32("ZemDelka", -104.65f);
      task.set_f32("CasovePasmo", -7.0f);
    });
    // The hourly model takes the absorptance of the construction's composition.
    EditRecords<CompositionRecordLayout>(
        common::records::task_file_path(base, CompositionRecordLayout::kFileSuffix), [&roofs](auto& records) {
          for (auto& r : records) {
            if (!r.text("KodTypu").starts_with("Roof")) continue;
            r.set_f32("Alfa", 0.9f);
            ++roofs;
          }
        });
  });
  ASSERT_GT(roofs, 0) << "the example has a roof";
  std::vector<std::string> arguments = ModuleArguments(base, "01", false, false);
  arguments[7] = "1";  // switch 7: the test climate
  const std::string error_output = (dir.path() / "stderr.txt").string();
  EXPECT_EQ(RunProgram(arguments, error_output), 0) << testsupport::ReadWholeFile(error_output);
  EXPECT_FALSE(fs::exists(base + "err")) << "error marker";
  EXPECT_TRUE(fs::exists(base + "exm")) << "results file";
}

// One task, one run: a second module started on a task while a run of it is going ends at once with
// its message and no error marker, and the first run completes its results.
TEST(TaskRunLock, SecondRunOnTheTaskIsRefusedAndTheFirstCompletes) {
  testsupport::TempDir dir;
  testsupport::TempDir logs_first;
  testsupport::TempDir logs_second;
  const std::string base = CopyPreparedTask(dir.path(), "RodinnyDum");
  const auto arguments = ModuleArguments(base, "01", true, false);
  testsupport::ChildProcess first(arguments, logs_first.path(), testsupport::WithoutDisplay());
  ASSERT_TRUE(first.WaitFor([&] { return Exists(base + "vyp"); }, 60s)) << "the first run took no lock";
  first.Signal(SIGSTOP);  // held in the middle of its run, however fast the run is
  testsupport::ChildProcess second(arguments, logs_second.path(), testsupport::WithoutDisplay());
  const testsupport::ProcessResult refused = second.Wait(30s);
  first.Signal(SIGCONT);
  EXPECT_NE(refused.exit_code, 0);
  EXPECT_NE((refused.out + refused.err).find("Pro tuto úlohu právě probíhá výpočet."), std::string::npos)
      << refused.out << refused.err;
  const testsupport::ProcessResult done = first.Wait(300s);
  EXPECT_EQ(done.exit_code, 0) << done.err;
  EXPECT_FALSE(Exists(base + "err")) << "error marker";
  for (const std::string& output : {base + "exm", base + "out", TaskStem(base) + "_REFERENCE.out"})
    EXPECT_TRUE(Exists(output)) << output;
  EXPECT_FALSE(Exists(base + "vyp")) << "the lock outlived its run";
}

// The input files of the task: every file of the folder but the outputs, the markers, the working files
// and the hourly zone files (whose result block a run rewrites), by name.
std::map<std::string, std::string> InputFiles(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    const std::string extension = entry.path().extension().string();
    if (!entry.is_regular_file() || name.find("_HodinovaData_") != std::string::npos) continue;
    // Working files: a write killed halfway leaves its working file, never a half-written input.
    if (extension == ".part" || extension == ".~new") continue;
    if (extension == ".out" || extension == ".exm" || extension == ".err" ||
        extension == ".xml" || extension == ".vyp" || extension == ".txt" || extension.starts_with(".pd"))
      continue;
    files[name] = testsupport::ReadWholeFile(entry.path());
  }
  return files;
}

// A run killed at any moment, its first step (the zone file cut back to its input block) and its saves
// included, leaves every input file whole and the zone file with the prepared input block. The next run
// then gives the results of an undisturbed run.
TEST(KilledRun, LeavesTheInputWholeAndTheNextRunGivesTheSameResults) {
  testsupport::TempDir dir;
  const std::string base = CopyPreparedTask(dir.path(), "RodinnyDum");
  const std::string zone_file = TaskStem(base) + "_HodinovaData_Zona01.csv";
  const std::string prepared = testsupport::ReadWholeFile(zone_file);
  const auto arguments = ModuleArguments(base, "01", true, false);
  ASSERT_EQ(RunProgram(arguments), 0);
  const std::string results = testsupport::ReadWholeFile(base + "exm");
  const auto inputs = InputFiles(dir.path());
  for (int delay_ms = 0; delay_ms <= 1500; delay_ms += 75) {
    testsupport::TempDir logs;
    testsupport::ChildProcess run(arguments, logs.path(), testsupport::WithoutDisplay());
    std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms));
    run.Signal(SIGKILL);
    (void)run.Wait(30s);
    // The run works on a copy of the task: the element files, whose records carry the module's own
    // results, keep every byte as well as the files the module only reads.
    const auto now = InputFiles(dir.path());
    for (const auto& [name, bytes] : inputs) {
      ASSERT_TRUE(now.contains(name)) << name << " is gone, killed after " << delay_ms << " ms";
      EXPECT_TRUE(now.at(name) == bytes) << name << " changed, killed after " << delay_ms << " ms";
    }
    for (const auto& [name, bytes] : now) EXPECT_TRUE(inputs.contains(name)) << name << " is new";
    const std::string zone = testsupport::ReadWholeFile(zone_file);
    EXPECT_TRUE(zone.compare(0, prepared.size(), prepared) == 0)
        << "the zone file lost its input block, killed after " << delay_ms << " ms";
  }
  ASSERT_EQ(RunProgram(arguments), 0);
  EXPECT_TRUE(testsupport::ReadWholeFile(base + "exm") == results) << "the results differ after the killed runs";
}

// Every file of the task folder by name (the run lock excepted: a killed run leaves it, and the next
// run takes it over), the run time in the results blanked out.
std::map<std::string, std::string> FolderFiles(const fs::path& folder) {
  static const std::regex run_time("<ElapsedCalculationTime>[^<]*</ElapsedCalculationTime>");
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (!entry.is_regular_file() || entry.path().extension() == ".vyp") continue;
    files[entry.path().filename().string()] =
        std::regex_replace(testsupport::ReadWholeFile(entry.path()), run_time, "<ElapsedCalculationTime/>");
  }
  return files;
}

// The names of the files that differ between two snapshots, for the failure message.
std::string Differing(const std::map<std::string, std::string>& a, const std::map<std::string, std::string>& b) {
  std::string names;
  for (const auto& [name, bytes] : a)
    if (!b.contains(name) || b.at(name) != bytes) names += name + " ";
  for (const auto& [name, bytes] : b)
    if (!a.contains(name)) names += name + " ";
  return names;
}

// The first wall of zone 1 a fifth larger: the next run's results differ from the first's.
void LargerWall(const std::string& base) {
  EditRecords<OpaqueRecordLayout>(common::records::zone_file_path(base, 'S', 1), [](auto& records) {
    records.front().set_f32("NetSurface", records.front().f32("NetSurface") * 1.2f);
  });
}

// The family house computed once, then changed: its folder holds the first run's results beside the
// changed input, as a user has it who changed the task and starts the next run.
struct ComputedTask {
  testsupport::TempDir dir;
  std::string base;
  std::vector<std::string> arguments;
  ComputedTask() {
    base = CopyPreparedTask(dir.path(), "RodinnyDum");
    arguments = ModuleArguments(base, "01", true, false);
    EXPECT_EQ(RunProgram(arguments), 0);
    LargerWall(base);
  }
};

struct Stop {
  const char* name;
  int signal;
  std::function<bool(const std::string& base)> when = nullptr;  // signalled once this holds
  int delay_ms = 0;  // else after this time from the start
};

bool Staging(const std::string& base) { return fs::exists(calc::StagingFolderPath(base)); }

// A run stopped (Storno by signal, or killed) at several points: the folder is byte for byte as the
// earlier run left it, or, when the run had ended before the stop came, as the undisturbed run leaves
// it; a kill inside the final moves may leave a mix only under the error marker. A run after the stops
// gives what an undisturbed run gives.
TEST(StoppedRun, KeepsTheEarlierResultsByteForByteAndTheNextRunGivesTheUndisturbedResults) {
  ComputedTask undisturbed;
  ASSERT_EQ(RunProgram(undisturbed.arguments), 0);
  const auto expected_new = FolderFiles(undisturbed.dir.path());

  ComputedTask task;
  const auto earlier = FolderFiles(task.dir.path());
  ASSERT_NE(Differing(earlier, expected_new), "") << "the change must change the results";
  std::vector<Stop> stops = {{"storno in the first step", SIGINT, Staging},
                             {"storno in the hourly passes", SIGINT, Running},
                             {"kill in the first step", SIGKILL, Staging},
                             {"kill in the hourly passes", SIGKILL, Running}};
  for (int delay_ms : {0, 60, 150, 300, 600, 1000}) {
    stops.push_back({"storno after a delay", SIGINT, nullptr, delay_ms});
    stops.push_back({"kill after a delay", SIGKILL, nullptr, delay_ms});
  }
  for (const Stop& stop : stops) {
    testsupport::TempDir logs;
    testsupport::ChildProcess run(task.arguments, logs.path(), testsupport::WithoutDisplay());
    bool reached = false;
    if (stop.when) {
      reached = run.WaitFor([&] { return stop.when(task.base); }, 60s);
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(stop.delay_ms));
    }
    run.Signal(stop.signal);
    (void)run.Wait(30s);
    const auto now = FolderFiles(task.dir.path());
    const bool untouched = now == earlier;
    const bool finished = now == expected_new;
    const bool marked = stop.signal == SIGKILL && Exists(task.base + "err");
    EXPECT_TRUE(untouched || finished || marked)
        << stop.name << " " << stop.delay_ms << " ms: a mix; differs from the earlier results in "
        << Differing(earlier, now);
    // Stopped inside the run: nothing of it reaches the task's files.
    if (reached) {
      EXPECT_TRUE(untouched) << stop.name << ": differs in " << Differing(earlier, now);
    }
  }
  ASSERT_EQ(RunProgram(task.arguments), 0);
  const auto after = FolderFiles(task.dir.path());
  EXPECT_TRUE(after == expected_new) << "differs from the undisturbed run in " << Differing(expected_new, after);
}

struct DiskFault {
  const char* name;
  const char* call;  // KALORIN_FAULT_CALL
  const char* path;  // KALORIN_FAULT_PATH
  int error;
  const char* file;  // named in the message
};

void PrintTo(const DiskFault& c, std::ostream* os) { *os << c.name; }

class DiskFaults : public ::testing::TestWithParam<DiskFault> {};

// The disk refusing a write, a rename or a new folder (a full disk, a read-only file system, a missing
// right) stops the run with the disk-error message naming the file, the error marker and a non-zero
// exit code; the earlier results stay as they were.
TEST_P(DiskFaults, StopTheRunWithTheDiskErrorAndKeepTheEarlierResults) {
  const DiskFault& c = GetParam();
  ComputedTask task;
  const auto earlier = FolderFiles(task.dir.path());
  testsupport::TempDir logs;
  testsupport::Environment environment = testsupport::WithoutDisplay();
  environment["LD_PRELOAD"] = FAULT_PRELOAD_PATH;
  environment["KALORIN_FAULT_CALL"] = c.call;
  environment["KALORIN_FAULT_PATH"] = c.path;
  environment["KALORIN_FAULT_ERRNO"] = std::to_string(c.error);
  testsupport::ChildProcess run(task.arguments, logs.path(), environment);
  const testsupport::ProcessResult result = run.Wait(120s);
  ASSERT_FALSE(result.timed_out);
  EXPECT_EQ(result.exit_code, 1) << result.err;
  EXPECT_NE(result.err.find("Chyba při čtení nebo při zápisu na disk!"), std::string::npos) << result.err;
  EXPECT_NE(result.err.find(std::string("„") + c.file + "“"), std::string::npos) << result.err;
  EXPECT_TRUE(Exists(task.base + "err")) << "error marker";
  auto now = FolderFiles(task.dir.path());
  now.erase(fs::path(task.base + "err").filename().string());
  EXPECT_TRUE(now == earlier) << "differs in " << Differing(earlier, now);
  EXPECT_FALSE(Staging(task.base)) << "the working folder is left";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DiskFaults,
    ::testing::Values(DiskFault{"full_disk_at_the_results", "write", "RodinnyDum.exm", ENOSPC, "RodinnyDum.exm"},
                      DiskFault{"read_only_at_the_zone_file", "rename", "_HodinovaData_Zona01.csv", EROFS,
                                "RodinnyDum_HodinovaData_Zona01.csv"},
                      DiskFault{"no_right_to_copy_the_task", "write", "_Vypocet.part/RodinnyDum.DT1", EACCES,
                                "RodinnyDum.DT1"},
                      DiskFault{"read_only_at_the_final_move", "rename", "RodinnyDum.S01", EROFS, "RodinnyDum.S01"},
                      DiskFault{"zone_file_cannot_be_saved", "write", "_HodinovaData_Zona01.csv.part", ENOSPC,
                                "RodinnyDum_HodinovaData_Zona01.csv"},
                      DiskFault{"protocol_not_writable", "write", "RodinnyDum.out.part", EACCES, "RodinnyDum.out"}),
    [](const ::testing::TestParamInfo<DiskFault>& info) { return std::string(info.param.name); });

}  // namespace
