// The outputs of the bundled example tasks against their golden record: each task computed as the task
// window computes it, in the three modes of the run (evaluated and reference building, the evaluated
// building alone, the mean transmittance alone), under a fixed locale. Every file the run leaves in the
// task folder — the XML results, the protocols, the hourly result files and the inputs the run rewrites
// — must keep its bytes (the run time in the results excepted). The golden record holds each file's
// size and a 64-bit FNV-1a digest of its bytes, in examples/golden/<mode>/<task>.txt.
//
// To record the goldens after a deliberate change of the results, run the test with
// KALORIN_GOLDEN_OUT=<folder>: it writes the records it computed there (one folder per mode) for review.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

#include "examples/example_run_support.h"
#include "testsupport/process_run.h"
#include "testsupport/temp_dir.h"

namespace {

namespace fs = std::filesystem;

struct Mode {
  const char* name;
  bool reference;
  bool mean_u_only;
  // A processing date put into the task before the run (nullptr: the task's own). The outputs then
  // carry that date where they show it; it is written back as the task's own before the digest, so the
  // record shows the results alone.
  const char* date = nullptr;
};

// The examples' own processing date.
constexpr const char* kTaskDate = "17.12.2026";

struct Task {
  const char* name;
  const char* zones;
};

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint64_t Fnv1a64(const std::string& bytes) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : bytes) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

// One line per file of the folder, by name: "<name> <size> <digest>", the run time and the processing
// date blanked out (both change from run to run and day to day; the date keeps its length).
std::string Record(const fs::path& folder, const char* date) {
  std::map<std::string, std::string> lines;
  for (const auto& entry : fs::directory_iterator(folder)) {
    std::string bytes = examples::WithoutRunTimes(ReadFile(entry.path()));
    if (date != nullptr)
      for (std::size_t at = bytes.find(date); at != std::string::npos; at = bytes.find(date, at + 1))
        bytes.replace(at, std::string(date).size(), kTaskDate);
    char digest[17];
    std::snprintf(digest, sizeof digest, "%016llx", static_cast<unsigned long long>(Fnv1a64(bytes)));
    lines[entry.path().filename().string()] = std::to_string(bytes.size()) + " " + digest;
  }
  std::ostringstream text;
  for (const auto& [name, line] : lines) text << name << " " << line << "\n";
  return text.str();
}

// The lines of `actual` that differ from `expected`, for the failure message.
std::string Differences(const std::string& expected, const std::string& actual) {
  std::map<std::string, std::string> want, got;
  for (auto [text, map] : {std::pair{&expected, &want}, std::pair{&actual, &got}}) {
    std::istringstream in(*text);
    for (std::string line; std::getline(in, line);) (*map)[line.substr(0, line.find(' '))] = line;
  }
  std::string out;
  for (const auto& [name, line] : want)
    if (!got.contains(name) || got[name] != line) out += "  golden: " + line + "\n  now:    " + (got.contains(name) ? got[name] : "(missing)") + "\n";
  for (const auto& [name, line] : got)
    if (!want.contains(name)) out += "  new file: " + line + "\n";
  return out;
}

class ExampleGolden : public ::testing::TestWithParam<std::tuple<Task, Mode>> {};

TEST_P(ExampleGolden, OutputsKeepTheirBytes) {
  const auto& [task, mode] = GetParam();
  testsupport::TempDir dir;
  examples::UseFixedLocale();
  const std::string base = examples::CopyPreparedTask(dir.path(), task.name, [&](const std::string& copied) {
    if (mode.date == nullptr) return;
    examples::EditTaskRecord(copied, [&](auto& record) {
      ASSERT_EQ(record.text("Datum").rfind(kTaskDate, 0), 0u);
      record.set_text("Datum", mode.date);
    });
  });
  const fs::path errors = dir.path().parent_path() / (dir.path().filename().string() + ".stderr");
  ASSERT_EQ(testsupport::RunProgram(examples::ModuleArguments(base, task.zones, mode.reference, mode.mean_u_only),
                                    errors),
            0)
      << ReadFile(errors);
  fs::remove(errors);
  const std::string actual = Record(dir.path(), mode.date);
  if (const char* out = std::getenv("KALORIN_GOLDEN_OUT")) {
    fs::create_directories(fs::path(out) / mode.name);
    std::ofstream(fs::path(out) / mode.name / (std::string(task.name) + ".txt"), std::ios::binary) << actual;
  }
  const fs::path golden = fs::path(EXAMPLES_DIR) / "golden" / mode.name / (std::string(task.name) + ".txt");
  ASSERT_TRUE(fs::exists(golden)) << golden;
  const std::string expected = ReadFile(golden);
  EXPECT_TRUE(expected == actual) << "outputs differ from " << golden << ":\n" << Differences(expected, actual);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, ExampleGolden,
    ::testing::Combine(::testing::Values(Task{"RodinnyDum", "01"}, Task{"DvouzonovyDum", "02"},
                                         Task{"BytovyDum", "10"}),
                       ::testing::Values(Mode{"full_with_reference", true, false},
                                         Mode{"full_without_reference", false, false},
                                         Mode{"mean_transmittance_only", false, true},
                                         // Dated before 1 September 2024: the factors of decree 264/2020
                                         // as first issued, and the results the examples gave under them.
                                         Mode{"factors_before_september_2024", true, false, "17.12.2023"})),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

}  // namespace
