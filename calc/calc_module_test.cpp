// Runs Kalorin2023CM as a process on tasks written with the task builder and checks what it leaves in
// the task directory: exit code, error marker, deleted and trimmed outputs.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/module_test_task.h"
#include "common/records/opaque_record.h"
#include "common/records/zone_record.h"
#include "common/task_run_lock.h"
#include "testsupport/hourly_zone_file.h"
#include "testsupport/process_run.h"
#include "testsupport/task_builder.h"
#include "testsupport/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using common::records::OpaqueRecordLayout;
using common::records::ZoneRecordLayout;

using testsupport::ProcessResult;
using testsupport::ReadWholeFile;

// Starts the module on the terminal (no display) and waits for it.
ProcessResult RunModule(const std::vector<std::string>& arguments, const fs::path& dir) {
  std::vector<std::string> all = {KALORIN_CM_PATH};
  all.insert(all.end(), arguments.begin(), arguments.end());
  return testsupport::RunProcess(all, dir, testsupport::WithoutDisplay());
}

std::vector<std::string> Arguments(const fs::path& base, const std::string& zones = "01") {
  return {"\"" + base.string() + "\"", zones, "1", "c", "0", "0", "0", "1", "1", "0", "1"};
}

void WriteText(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int LineCount(const std::string& text) {
  int lines = 0;
  for (char c : text) lines += c == '\n';
  return lines;
}

class CalculationModuleProcess : public ::testing::Test {
 protected:
  testsupport::TempDir dir;
  testsupport::TaskBuilder builder{dir.path(), "Dum"};
  fs::path base() const { return builder.base(); }
  fs::path marker() const { return fs::path(base().string() + "err"); }
};

// The run of the mean transmittance alone: the frame's whole course (deletions, the steps, the end) on a
// task that needs no more than one wall.
TEST_F(CalculationModuleProcess, RunOnAGoodTaskEndsCleanlyAndRemovesEarlierOutputs) {
  calc::testing::AddOneWallZone(builder);
  builder.write();
  WriteText(marker(), "");
  WriteText(base().string() + "out", "old protocol");
  WriteText(dir.path() / "Dum_TZB.out", "old");
  const fs::path zone_file = dir.path() / "Dum_HodinovaData_Zona01.csv";
  testsupport::WriteHourlyZoneFile(zone_file, {}, 3 + 8763);  // the input block, the spacers, one result block

  auto arguments = Arguments(base());
  arguments[9] = "1";  // the mean transmittance alone
  const ProcessResult result = RunModule(arguments, dir.path());

  EXPECT_EQ(result.exit_code, 0) << result.err;
  EXPECT_FALSE(fs::exists(marker()));
  EXPECT_NE(ReadWholeFile(base().string() + "out"), "old protocol");
  EXPECT_FALSE(fs::exists(dir.path() / "Dum_TZB.out"));
  EXPECT_EQ(LineCount(ReadWholeFile(zone_file)), 1 + 8763);
  EXPECT_NE(result.out.find("Ukončení výpočtu"), std::string::npos);
  EXPECT_NE(result.out.find("100 %"), std::string::npos);
}

TEST_F(CalculationModuleProcess, EmptyTaskBaseEndsAtOnceWithoutOutput) {
  const ProcessResult result = RunModule({"\" \""}, dir.path());
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_TRUE(result.out.empty());
  EXPECT_TRUE(result.err.empty());
}

TEST_F(CalculationModuleProcess, MissingZoneCountIsRefusedWithMessageAndMarker) {
  builder.add<ZoneRecordLayout>();
  builder.write();
  WriteText(base().string() + "out", "old protocol");
  const ProcessResult result = RunModule({"\"" + base().string() + "\""}, dir.path());
  EXPECT_NE(result.exit_code, 0);
  EXPECT_TRUE(fs::exists(marker()));
  EXPECT_NE(result.err.find("neúplnými nebo chybnými parametry"), std::string::npos);
  EXPECT_NE(result.err.find('\a'), std::string::npos) << "the module beeps";
}

// While another run computes the task (this process holds its run lock), a refused command line leaves
// no marker: it would turn that run's results into a failure.
TEST_F(CalculationModuleProcess, RefusedArgumentsDuringARunLeaveNoMarker) {
  builder.add<ZoneRecordLayout>();
  builder.write();
  const auto lock = common::TaskRunLock::Take(base().string());
  ASSERT_TRUE(lock.has_value());
  const ProcessResult result = RunModule({"\"" + base().string() + "\"", "00", "1"}, dir.path());
  EXPECT_NE(result.exit_code, 0);
  EXPECT_NE(result.err.find("neúplnými nebo chybnými parametry"), std::string::npos);
  EXPECT_FALSE(fs::exists(marker()));
}

TEST_F(CalculationModuleProcess, ZoneFileOfAWrongLengthStopsTheRunWithTheInputDataMessage) {
  builder.add<ZoneRecordLayout>().set_u8("Zahrnout", 1);
  builder.add_to_zone<OpaqueRecordLayout>(1);
  builder.write();
  std::ofstream(base().string() + "S01", std::ios::binary | std::ios::app) << "xyz";
  WriteText(dir.path() / "Dum_LOP.out", "old");

  const ProcessResult result = RunModule(Arguments(base()), dir.path());

  EXPECT_EQ(result.exit_code, 1);
  EXPECT_TRUE(fs::exists(marker()));
  EXPECT_EQ(fs::file_size(marker()), 0u);
  EXPECT_NE(result.err.find("Nelze otevřít soubor se vstupními daty - přesvědčte se, zda vstupní data existují."),
            std::string::npos);
  // An earlier output stays until a run ends well; the marker tells that the task has no results.
  EXPECT_EQ(ReadText(dir.path() / "Dum_LOP.out"), "old");
}

TEST_F(CalculationModuleProcess, MissingTaskRecordStopsTheRun) {
  const ProcessResult result = RunModule(Arguments(dir.path() / "Nic."), dir.path());
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_TRUE(fs::exists(dir.path() / "Nic.err"));
}

}  // namespace
