// Runs Kalorin2023CM as a process on tasks written with the task builder and checks what it leaves in
// the task directory: exit code, error marker, deleted and trimmed outputs.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/records/opaque_record.h"
#include "common/records/zone_record.h"
#include "testsupport/hourly_zone_file.h"
#include "testsupport/task_builder.h"
#include "testsupport/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using common::records::OpaqueRecordLayout;
using common::records::ZoneRecordLayout;

struct ProcessResult {
  int exit_code = -1;
  std::string out;
  std::string err;
};

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Starts the module with an argument vector (no shell) and waits for it.
ProcessResult RunModule(const std::vector<std::string>& arguments, const fs::path& dir) {
  const fs::path out_path = dir / "stdout.txt";
  const fs::path err_path = dir / "stderr.txt";
  std::vector<std::string> all = {KALORIN_CM_PATH};
  all.insert(all.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    const int out = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(out, STDOUT_FILENO);
    dup2(err, STDERR_FILENO);
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ProcessResult result;
  result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.out = ReadFile(out_path);
  result.err = ReadFile(err_path);
  return result;
}

std::vector<std::string> Arguments(const fs::path& base, const std::string& zones = "01") {
  return {"\"" + base.string() + "\"", zones, "1", "c", "0", "0", "0", "1", "1", "0", "1"};
}

void WriteText(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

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
  auto& zone = builder.add<ZoneRecordLayout>();
  zone.set_u8("Zahrnout", 1);
  zone.set_f32("V", 300.0f);
  zone.set_f32("EnVztPlocha", 100.0f);
  zone.set_f32("CistaPodlPlocha", 90.0f);
  auto& wall = builder.add_to_zone<OpaqueRecordLayout>(1);
  wall.set_i16("IncludeInCalculation", 1);
  wall.set_f32("NetSurface", 20.0f);
  wall.set_f32("GrossSurface", 20.0f);
  wall.set_f32("UValue", 0.25f);
  wall.set_f32("Slope", 90.0f);
  wall.set_f32("TemperatureReductionFactor", 1.0f);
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
  EXPECT_NE(ReadFile(base().string() + "out"), "old protocol");
  EXPECT_FALSE(fs::exists(dir.path() / "Dum_TZB.out"));
  EXPECT_EQ(LineCount(ReadFile(zone_file)), 1 + 8763);
  EXPECT_NE(result.out.find("Ukončení výpočtu"), std::string::npos);
  EXPECT_NE(result.out.find("100 %"), std::string::npos);
}

TEST_F(CalculationModuleProcess, EmptyTaskBaseEndsAtOnceWithoutOutput) {
  const ProcessResult result = RunModule({"\" \""}, dir.path());
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_TRUE(result.out.empty());
  EXPECT_TRUE(result.err.empty());
}

TEST_F(CalculationModuleProcess, MissingArgumentsAreRefusedWithMessageAndMarker) {
  builder.add<ZoneRecordLayout>();
  builder.write();
  WriteText(base().string() + "out", "old protocol");
  const ProcessResult result = RunModule({"\"" + base().string() + "\"", "01", "1"}, dir.path());
  EXPECT_NE(result.exit_code, 0);
  EXPECT_TRUE(fs::exists(marker()));
  EXPECT_NE(result.err.find("neúplnými nebo chybnými parametry"), std::string::npos);
  EXPECT_NE(result.err.find('\a'), std::string::npos) << "the module beeps";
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
  EXPECT_FALSE(fs::exists(dir.path() / "Dum_LOP.out"));
}

TEST_F(CalculationModuleProcess, MissingTaskRecordStopsTheRun) {
  const ProcessResult result = RunModule(Arguments(dir.path() / "Nic."), dir.path());
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_TRUE(fs::exists(dir.path() / "Nic.err"));
}

}  // namespace
