// Tests of the calculation module's frame: command line, reporting, timing texts, output deletion and
// the worker/UI threads with their ends (normal, warnings, fatal error, Storno).
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <sys/stat.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "calc/driver/calculation_module.h"
#include "calc/run/command_line.h"
#include "calc/run/error_marker.h"
#include "calc/run/output_deletion.h"
#include "calc/run/recording_progress_view.h"
#include "calc/run/reporting.h"
#include "calc/run/run_staging.h"
#include "calc/run/run_timing.h"
#include "testsupport/temp_dir.h"

namespace calc {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;

// A complete line of eleven arguments with the base in quotes. The switches alternate between 1
// and 0, so a switch read from a neighbouring position would show up as the wrong value.
std::vector<std::string> GoodArguments(const std::string& base) {
  return {"\"" + base + "\"", "02", "1", "g", "1", "0", "1", "0", "1", "0", "1"};
}

TEST(CommandLine, ReadsEveryArgumentByPosition) {
  auto line = ParseCommandLine(GoodArguments("/t/Dum."));
  ASSERT_TRUE(line);
  // The surrounding quotes are removed, while the trailing dot stays part of the prefix.
  EXPECT_EQ(line->TaskPrefix, "/t/Dum.");
  EXPECT_EQ(line->ZoneCount, 2);
  EXPECT_EQ(line->ProtocolType, 1);
  EXPECT_TRUE(line->GreyOutputs);
  EXPECT_TRUE(line->WithSystemCapacities);
  EXPECT_FALSE(line->FreeFloatingTemperatures);
  EXPECT_TRUE(line->TestClimateMode);
  EXPECT_FALSE(line->LimitExportedElectricity);
  EXPECT_TRUE(line->ReferenceBuilding);
  EXPECT_FALSE(line->AverageTransmittanceOnly);
  EXPECT_TRUE(line->FiveNodeModelEverywhere);
}

// Tries a line of two arguments, one of five, and a full one whose switches are near misses such
// as "on", "11", " 1" and "01". Only the exact texts "g" and "1" turn a switch on.
TEST(CommandLine, SwitchesLeftOutOrNotExactlyOnAreOff) {
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"/t/Dum.", "03"}, {"/t/Dum.", "03", "1", "g", "1"},
        {"/t/Dum.", "03", "2", "G", "on", "true", "11", " 1", "yes", "01", "x"}}) {
    auto line = ParseCommandLine(arguments);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->ZoneCount, 3);
    // The two-argument line has no protocol type and still gives 2, so 2 is the default; the
    // five-argument line asks for 1.
    EXPECT_EQ(line->ProtocolType, arguments.size() == 5 ? 1 : 2);
    EXPECT_EQ(line->GreyOutputs, arguments.size() == 5);
    EXPECT_EQ(line->WithSystemCapacities, arguments.size() == 5);
    EXPECT_FALSE(line->FreeFloatingTemperatures);
    EXPECT_FALSE(line->TestClimateMode);
    EXPECT_FALSE(line->LimitExportedElectricity);
    EXPECT_FALSE(line->ReferenceBuilding);
    EXPECT_FALSE(line->AverageTransmittanceOnly);
    EXPECT_FALSE(line->FiveNodeModelEverywhere);
  }
}

// A blank base counts as absent with or without quotes, and even when a zone count follows. The
// values 00 and 100 lie just outside the accepted zone counts, and x1 is not a number.
TEST(CommandLine, RefusesWhatCannotRun) {
  struct Case {
    std::vector<std::string> arguments;
    CommandLineError error;
  } cases[] = {
      {{}, CommandLineError::NoTaskBase},
      {{" "}, CommandLineError::NoTaskBase},
      {{"\" \"", "01"}, CommandLineError::NoTaskBase},
      {{"/t/Dum."}, CommandLineError::MissingArguments},
      {{"/t/Dum.", "00", "1", "c", "0", "0", "0", "0", "0", "0", "0"}, CommandLineError::BadZoneCount},
      {{"/t/Dum.", "100", "1", "c", "0", "0", "0", "0", "0", "0", "0"}, CommandLineError::BadZoneCount},
      {{"/t/Dum.", "x1", "1", "c", "0", "0", "0", "0", "0", "0", "0"}, CommandLineError::BadZoneCount},
  };
  for (const Case& c : cases) {
    auto line = ParseCommandLine(c.arguments);
    ASSERT_FALSE(line);
    EXPECT_EQ(line.error(), c.error);
  }
}

TEST(RunTiming, FormatsDurations) {
  // 90061 = 86400 + 3600 + 60 + 1, one of each unit, so exchanged fields of different units could
  // hide here; the next case, 3723 = 3600 + 2 * 60 + 3, tells them apart.
  EXPECT_EQ(FormatDuration(90061), "1:01:01:01");
  EXPECT_EQ(FormatDuration(3723), "01:02:03");
  EXPECT_EQ(FormatDuration(0), "00:00:00");
  EXPECT_EQ(FormatDuration(86400), "00:00:00");  // one day exactly is not "above" a day
  EXPECT_EQ(FormatDuration(86401), "1:00:00:01");
}

// The estimate scales the time of the first day by a number of days that grows with the options:
// 730 as a base, 365 each for free-floating temperatures and system capacities, and 1460 for the
// reference building.
TEST(RunTiming, EstimatesTheRunFromTheFirstDay) {
  CommandLine options;
  options.FreeFloatingTemperatures = true;
  options.WithSystemCapacities = true;
  options.ReferenceBuilding = true;
  // (730 + 365 + 365 + 1460) * 2 / 1.5
  EXPECT_NEAR(EstimatedTotalSecondsFor(2.0, options, 0), 3893.33, 0.01);
  // 3893 s are 1 h, 4 min and 53 s; the fraction of a second is dropped.
  EXPECT_EQ(FormatDuration(EstimatedTotalSecondsFor(2.0, options, 0)), "01:04:53");
  // With 2 as the last argument the reference building adds 730 instead of 1460.
  EXPECT_NEAR(EstimatedTotalSecondsFor(3.0, options, 2), (730 + 365 + 365 + 730) * 3 / 1.5, 1e-9);
  // Resetting the options leaves the base term alone: 730 * 3 / 1.5 = 1460 s.
  options = {};
  EXPECT_NEAR(EstimatedTotalSecondsFor(3.0, options, 0), 730 * 3 / 1.5, 1e-9);
}

TEST(RunTiming, EstimateActsOncePerRunAndNeverInAnAverageUOnlyRun) {
  CommandLine options;
  RunTiming timing;
  // The first call measures the first day and stores it in timing; that stored value is what makes
  // the second call return nothing.
  ASSERT_TRUE(EstimateRemainingTime(timing, options, 0).has_value());
  EXPECT_GE(timing.FirstDaySeconds, 0.0);
  EXPECT_FALSE(EstimateRemainingTime(timing, options, 0).has_value());

  RunTiming average_only;
  options.AverageTransmittanceOnly = true;
  EXPECT_FALSE(EstimateRemainingTime(average_only, options, 0).has_value());
  // -100 is the initial mark for a first day not yet measured, and this kind of run leaves it in
  // place.
  EXPECT_EQ(average_only.FirstDaySeconds, -100.0);
  EXPECT_EQ(FormatElapsedTime(average_only, true), "");  // below one second
}

class ReporterTest : public ::testing::Test {
 protected:
  UiThread ui;
  RecordingProgressView view;
  RunTiming timing;
  testsupport::TempDir dir;
  // Declared last because its initializer uses the members above; it is therefore also destroyed
  // before them.
  Reporter report{ui, view, timing, (dir.path() / "Dum.").string()};
};

// Covers two rules: nothing reaches the view while no worker runs, and a value equal to the
// previous one of its kind is dropped.
TEST_F(ReporterTest, SkipsRepeatedValuesAndReportsNothingWithoutAWorker) {
  // This message is not remembered either: the same text is shown once the worker runs.
  report.ShowMessage("a");
  EXPECT_TRUE(view.calls.empty());
  report.SetWorkerRunning(true);
  report.ShowMessage("");  // equals the initial memory
  report.ShowMessage("a");
  report.ShowMessage("a");
  report.ShowMainMessage("h");
  report.ShowMainMessage("h");
  report.ShowProgress(5);
  report.ShowProgress(5);
  report.ShowMainProgress(10);
  report.ShowMainProgress(10);
  // Eight further reports after the empty one leave four calls, one for each kind.
  EXPECT_THAT(view.calls, ElementsAre("info a", "header h", "step 5", "main 10"));
}

// Unlike messages, warnings are collected with their repeats, and collecting them makes no call to
// the view.
TEST_F(ReporterTest, KeepsEqualWarningLinesAndShowsTheRemainingTimeOnceEstimated) {
  report.SetWorkerRunning(true);
  report.ShowWarnings("w");
  report.ShowWarnings("w");
  EXPECT_THAT(report.Warnings(), ElementsAre("w", "w"));
  // 7446 is twice 3723, so at 50 percent the remaining time is 3723 s, or 01:02:03, and at 100
  // percent it is zero. The time line appears only after an estimate has been set.
  timing.EstimatedTotalSeconds = 7446;
  report.ShowMainProgress(50);
  report.ShowMainProgress(100);
  EXPECT_THAT(view.calls, ElementsAre("main 50", "time Odhad max. zbývající doby výpočtu (h:m:s): 01:02:03", "main 100",
                                      "time Odhad max. zbývající doby výpočtu (h:m:s): 00:00:00"));
}

TEST_F(ReporterTest, FatalReportWritesTheEmptyMarkerBeepsAndShowsTheText) {
  ASSERT_TRUE(report.ReportFatalError("Chyba"));
  EXPECT_TRUE(fs::exists(dir.path() / "Dum.err"));
  // Only the existence of the marker carries meaning; the error text goes to the view.
  EXPECT_EQ(fs::file_size(dir.path() / "Dum.err"), 0u);
  EXPECT_THAT(view.calls, ElementsAre("beep", "error Chyba"));
  // Cleared so that the second report can be shown to add neither a beep nor a text.
  view.calls.clear();
  ASSERT_TRUE(report.ReportFatalError(""));  // MakeErrFile: marker only
  EXPECT_TRUE(view.calls.empty());
}

// ---- output deletion

void WriteZoneFile(const fs::path& path, int data_rows) {
  // Replaces an existing file. The content is one heading line and data_rows rows numbered from 1,
  // each ended by CR LF, so the line count is data_rows + 1.
  std::ofstream out(path, std::ios::binary);
  out << "Hodina;Te\r\n";
  for (int row = 0; row < data_rows; ++row) out << row + 1 << ";1,5\r\n";
}

// Reads in binary so that line ends compare byte for byte. A file that cannot be opened gives an
// empty text.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Identifies the file itself rather than its content, which tells a replaced file from one left in
// place. Returns 0 when the path cannot be examined.
ino_t Inode(const fs::path& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

// Counts line feeds, so a last line without one would not be included.
int Lines(const fs::path& path) {
  const std::string text = ReadAll(path);
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

TEST(OutputDeletion, CutsZoneFilesBackToTheInputBlockAndLeavesShortOnesAlone) {
  testsupport::TempDir dir;
  const std::string prefix = (dir.path() / "Dum.").string();
  const fs::path zone1 = HourlyZoneFilePath(prefix, 1);
  const fs::path zone2 = HourlyZoneFilePath(prefix, 2);
  // The trailing dot of the prefix is dropped and the zone number is padded to two digits.
  EXPECT_EQ(zone1.filename(), "Dum_HodinovaData_Zona01.csv");
  // Four blocks of 8763 rows: the input block to keep and three blocks to cut.
  WriteZoneFile(zone1, 8763 * 4);
  // One row more than the input block, which still counts as short and must stay byte for byte.
  WriteZoneFile(zone2, 8764);
  const std::string zone2_before = ReadAll(zone2);

  DeleteOutputFiles(prefix, 2, false);
  EXPECT_EQ(Lines(zone1), 1 + 8763 * 4);  // without trimming the zone files stay

  DeleteOutputFiles(prefix, 2, true);
  EXPECT_EQ(Lines(zone1), 1 + 8763);
  EXPECT_EQ(ReadAll(zone2), zone2_before);
  const std::string trimmed = ReadAll(zone1);
  // Eleven characters cover the end of row 8762 and the whole of row 8763, proving that the cut
  // falls on a line boundary and keeps the CR LF.
  EXPECT_EQ(trimmed.substr(trimmed.size() - 11), "\n8763;1,5\r\n");
}

TEST(OutputDeletion, DeletesEveryOutputOfTheTask) {
  testsupport::TempDir dir;
  const std::string prefix = (dir.path() / "Dum.").string();
  const auto outputs = OutputFilePaths(prefix);
  // Asserted first because front and back below need a non-empty list.
  ASSERT_EQ(outputs.size(), 8u + 13u);
  EXPECT_EQ(outputs.front().filename(), "Dum.out");
  EXPECT_EQ(outputs.back().filename(), "Dum_HodinovaData_CelaBudova.csv");
  // Every listed path is really created, so that its absence afterwards proves a deletion.
  for (const auto& path : outputs) std::ofstream(path) << "x";
  // working files a stopped run left behind
  std::ofstream(dir.path() / "Dum.out.part") << "{\\rtf1";
  std::ofstream(dir.path() / "Dum.exm.part") << "<?xml";
  // An input of the task, which the deletion has to spare.
  std::ofstream(dir.path() / "Dum.DT1") << "kept";
  DeleteOutputFiles(prefix, 1, true);
  for (const auto& path : outputs) EXPECT_FALSE(fs::exists(path)) << path;
  EXPECT_FALSE(fs::exists(dir.path() / "Dum.out.part"));
  EXPECT_FALSE(fs::exists(dir.path() / "Dum.exm.part"));
  EXPECT_TRUE(fs::exists(dir.path() / "Dum.DT1"));
}

// ---- the two threads

class ModuleTest : public ::testing::Test {
 protected:
  testsupport::TempDir dir;
  RecordingProgressView view;
  // Returns an equal line at every call, so a test can use it both to start the module and to work
  // out the expected paths.
  CommandLine Line() const {
    CommandLine line;
    line.TaskPrefix = (dir.path() / "Dum.").string();
    line.ZoneCount = 1;
    return line;
  }
};

TEST_F(ModuleTest, RunWithoutWarningsEndsByItself) {
  CalculationModule module(Line(), view);
  // The body given to Run plays the part of the calculation and reports through the context; Run
  // hands back the exit code.
  const int code = module.Run([](RunContext& context) { context.report.ShowMessage("krok"); });
  EXPECT_EQ(code, 0);
  EXPECT_THAT(view.calls, ElementsAre("info krok"));
  EXPECT_TRUE(view.shown_warnings.empty());
}

TEST_F(ModuleTest, RunWithWarningsShowsThemAtTheEnd) {
  CalculationModule module(Line(), view);
  const int code = module.Run([](RunContext& context) {
    context.report.ShowWarnings("první");
    context.report.ShowWarnings("první");
  });
  EXPECT_EQ(code, 0);
  // Both equal lines arrive, and they go to the view's warning list, not among its calls. Warnings
  // alone do not change the exit code of 0.
  EXPECT_THAT(view.shown_warnings, ElementsAre("první", "první"));
}

// What a run writes goes to the task files only when it ends well; a failed run leaves the marker and
// the previous results untouched.
TEST_F(ModuleTest, FatalErrorLeavesTheMarkerThePreviousResultsAndFails) {
  std::ofstream(dir.path() / "Dum.out") << "the previous protocol";
  CalculationModule module(Line(), view);
  const int code = module.Run([](RunContext& context) {
    // The prefix in the context points into the staging folder, so this half-written file never
    // touches the one in the task folder.
    std::ofstream(context.options.TaskPrefix + "out") << "half a protocol";
    // Ends the run from inside the body, before anything is taken over from the staging folder.
    ErrorHalt("Nelze pokračovat.");
  });
  EXPECT_EQ(code, kFatalExitCode);
  EXPECT_TRUE(fs::exists(dir.path() / "Dum.err"));
  EXPECT_EQ(ReadAll(dir.path() / "Dum.out"), "the previous protocol");
  EXPECT_FALSE(fs::exists(StagingFolderPath(Line().TaskPrefix)));
  EXPECT_THAT(view.calls, ElementsAre("beep", "error Nelze pokračovat."));
}

TEST_F(ModuleTest, RunThatEndsWellReplacesTheTaskFilesAndDropsTheOldOutputsItDidNotWrite) {
  // Sets up one file for each rule of the take-over: outputs to replace or drop, an old error
  // marker, an input the run changes, files it leaves alone and a file of another task.
  std::ofstream(dir.path() / "Dum.out") << "the previous protocol";
  std::ofstream(dir.path() / "Dum_REFERENCE.out") << "a reference no longer asked for";
  std::ofstream(dir.path() / "Dum.err");  // an earlier run failed
  std::ofstream(dir.path() / "Dum.S01") << "inputs";
  std::ofstream(dir.path() / "Dum.DT1") << "read only";
  std::ofstream(dir.path() / "Dum.kux") << "task";
  std::ofstream(dir.path() / "Dum.exm") << "<results/>";  // the new results will have the same bytes
  // Taken before the run, since content cannot show whether a file with equal bytes was replaced.
  const ino_t earlier_results = Inode(dir.path() / "Dum.exm");
  std::ofstream(dir.path() / "Jiny.DT1") << "another task";
  const auto unchanged_time = fs::last_write_time(dir.path() / "Dum.DT1");
  CalculationModule module(Line(), view);
  std::string staged_prefix;
  const int code = module.Run([&](RunContext& context) {
    staged_prefix = context.options.TaskPrefix;
    // Written straight into the task folder during the run. The run does not change its own copy,
    // so this later text has to survive.
    std::ofstream(dir.path() / "Dum.kux") << "written by the task window meanwhile";
    // Inputs are copied into the staging folder, while earlier outputs and other tasks' files are
    // not.
    EXPECT_EQ(ReadAll(staged_prefix + "S01"), "inputs");
    EXPECT_FALSE(fs::exists(staged_prefix + "out")) << "outputs are not staged";
    EXPECT_FALSE(fs::exists(fs::path(staged_prefix).parent_path() / "Jiny.DT1"));
    std::ofstream(staged_prefix + "out") << "the new protocol";
    // Changes a staged input, which has to come back to the task folder with the addition.
    std::ofstream(staged_prefix + "S01", std::ios::app) << " with results";
    std::ofstream(staged_prefix + "exm") << "<results/>";
  });
  EXPECT_EQ(code, 0);
  // Confirms that the body really worked on a different prefix, without which the checks on the
  // task folder would prove little.
  EXPECT_NE(staged_prefix, Line().TaskPrefix);
  EXPECT_EQ(ReadAll(dir.path() / "Dum.out"), "the new protocol");
  EXPECT_EQ(ReadAll(dir.path() / "Dum.exm"), "<results/>");
  EXPECT_NE(Inode(dir.path() / "Dum.exm"), earlier_results) << "an output is replaced even with the same bytes";
  EXPECT_EQ(ReadAll(dir.path() / "Dum.S01"), "inputs with results");
  EXPECT_EQ(ReadAll(dir.path() / "Jiny.DT1"), "another task");
  EXPECT_EQ(ReadAll(dir.path() / "Dum.kux"), "written by the task window meanwhile") << "a file the run left alone";
  EXPECT_EQ(fs::last_write_time(dir.path() / "Dum.DT1"), unchanged_time) << "an unchanged file is not rewritten";
  // An output from an earlier run that this run did not write is removed, so results of two runs
  // do not mix.
  EXPECT_FALSE(fs::exists(dir.path() / "Dum_REFERENCE.out"));
  EXPECT_FALSE(fs::exists(dir.path() / "Dum.err"));
  EXPECT_FALSE(fs::exists(StagingFolderPath(Line().TaskPrefix)));
}

// A zone file and a record file changed by the user while the run goes on: the run commits nothing,
// ends non-zero naming both files, and the task keeps the user's files and its earlier results.
TEST_F(ModuleTest, RunWhoseInputsChangedMeanwhileSavesNothingAndFails) {
  // The path in the task folder; inside the body the same function is called with the staged
  // prefix and gives the run's own copy.
  const fs::path zone_file = HourlyZoneFilePath(Line().TaskPrefix, 1);
  WriteZoneFile(zone_file, 8763);
  std::ofstream(dir.path() / "Dum.out") << "the previous protocol";
  std::ofstream(dir.path() / "Dum.S01") << "walls";
  std::ofstream(dir.path() / "Dum.DT1") << "task";
  CalculationModule module(Line(), view);
  std::string users_zone_file;
  const int code = module.Run([&](RunContext& context) {
    // This file has no conflict of its own, yet it must not be saved either: one changed input
    // holds back the whole result.
    std::ofstream(context.options.TaskPrefix + "out") << "the new protocol";
    // The run changes S01 and the zone file in staging and the user changes both in the task
    // folder, so each has two competing versions.
    std::ofstream(context.options.TaskPrefix + "S01", std::ios::app) << " with results";
    std::ofstream(HourlyZoneFilePath(context.options.TaskPrefix, 1), std::ios::app) << "8764;2\r\n";
    // The user, meanwhile.
    std::ofstream(dir.path() / "Dum.S01") << "the user's walls";
    WriteZoneFile(zone_file, 8763);
    std::ofstream(zone_file, std::ios::app) << "changed";
    // Taken after the user's last change, as the state the task folder has to keep.
    users_zone_file = ReadAll(zone_file);
  });
  EXPECT_EQ(code, kFatalExitCode);
  EXPECT_EQ(ReadAll(dir.path() / "Dum.out"), "the previous protocol");
  EXPECT_EQ(ReadAll(dir.path() / "Dum.S01"), "the user's walls");
  EXPECT_EQ(ReadAll(dir.path() / "Dum.DT1"), "task");
  // Compared inside EXPECT_TRUE so that a failure does not print two texts of more than 8,000
  // lines.
  EXPECT_TRUE(ReadAll(zone_file) == users_zone_file);
  // The run's version of the record file is kept beside the user's under an added suffix, so its
  // results are not lost.
  EXPECT_EQ(ReadAll(dir.path() / "Dum.S01.~vypocet"), "walls with results");
  EXPECT_FALSE(fs::exists(dir.path() / "Dum.err")) << "the earlier results are whole";
  EXPECT_FALSE(fs::exists(StagingFolderPath(Line().TaskPrefix)));
  // Asserted because the two elements are indexed next.
  ASSERT_EQ(view.calls.size(), 2u);
  EXPECT_EQ(view.calls[0], "beep");
  EXPECT_THAT(view.calls[1], ::testing::StartsWith("error Soubory úlohy „Dum.S01“, „Dum_HodinovaData_Zona01.csv“ se během"));
  EXPECT_THAT(view.calls[1], ::testing::HasSubstr("Výsledky výpočtu nebyly uloženy"));
}

TEST_F(ModuleTest, FatalErrorAlreadyShownWritesTheMarkerWithoutRepeatingIt) {
  CalculationModule module(Line(), view);
  // This exception stands for an error the user has already seen: the exit code and the marker are
  // those of a fatal error, but neither the beep nor the text follows.
  const int code = module.Run([](RunContext&) { throw ShownFatalError("Chyba v ploše podlahy zóny č. 1."); });
  EXPECT_EQ(code, kFatalExitCode);
  EXPECT_TRUE(fs::exists(dir.path() / "Dum.err"));
  EXPECT_TRUE(view.calls.empty());
}

TEST_F(ModuleTest, StornoParksTheWorkerAtItsNextReportAndKeepsThePreviousResults) {
  const fs::path zone_file = HourlyZoneFilePath(Line().TaskPrefix, 1);
  WriteZoneFile(zone_file, 8763 * 2);  // the input block and the previous run's results
  const std::string zone_before = ReadAll(zone_file);
  std::ofstream(dir.path() / "Dum.out") << "the previous protocol";
  CalculationModule module(Line(), view);
  // Set only after the reporting loop, so it stays false if the worker is stopped inside it.
  bool reached_after_storno = false;
  const int code = module.Run([&](RunContext& context) {
    // Trims the staged zone file to its input block; the copy in the task folder, with two blocks,
    // must not change.
    DeleteOutputFiles(context.options.TaskPrefix, 1, true);
    std::ofstream(context.options.TaskPrefix + "out") << "partial";
    // Asked for from the worker itself, so the request is certain to come while the run is under
    // way.
    module.RequestStorno();
    // The UI thread handles the request while the worker reports (progress is posted without waiting,
    // so it may take a few reports); the report after it never returns.
    for (int i = 0; i < 5000; ++i) {
      // Successive values differ, so no report is dropped as a repeat.
      context.report.ShowProgress(i % 100);
      // With 5,000 rounds of at least a millisecond the UI thread has about five seconds to act; a
      // request that is never handled ends in a failed check instead of a hang.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    reached_after_storno = true;
  });
  // A stopped run ends with 0, not with the fatal code, and leaves no error marker.
  EXPECT_EQ(code, 0);
  EXPECT_FALSE(reached_after_storno);
  EXPECT_EQ(ReadAll(dir.path() / "Dum.out"), "the previous protocol");
  EXPECT_FALSE(fs::exists(dir.path() / "Dum.err"));
  EXPECT_TRUE(ReadAll(zone_file) == zone_before) << "the zone file keeps the previous results";
  EXPECT_FALSE(fs::exists(StagingFolderPath(Line().TaskPrefix)));
}

}  // namespace
}  // namespace calc
