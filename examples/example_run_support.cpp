// example_run_support.cpp: the shared steps of the example run tests.
#include "examples/example_run_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <iterator>

#include "common/records/record_file.h"
#include "common/records/zone_file_name.h"
#include "main/taskwindow/calculation_command_line.h"
#include "testsupport/process_run.h"
#include "testsupport/record_edits.h"

namespace examples {

namespace fs = std::filesystem;

// The folder must exist and hold none of the task's file names yet, because copy_file throws when
// its target is already there.
std::string CopyPreparedTask(const fs::path& folder, const std::string& task,
                             const std::function<void(const std::string& base)>& change) {
  for (const auto& entry : fs::directory_iterator(fs::path(EXAMPLES_DIR) / task))
    fs::copy_file(entry.path(), folder / entry.path().filename());
  const std::string base = (folder / (task + ".")).string();
  if (change) change(base);
  // A failed preparation is recorded as a test failure but does not stop the caller, which still
  // gets the base.
  EXPECT_EQ(testsupport::RunProgram({PREPARE_PATH, base}), 0);
  return base;
}

// Reads the task record from disk, so the copy must exist and edits to that record must come
// before this call. The zone count goes through stoi: "02" becomes 2.
std::vector<std::string> ModuleArguments(const std::string& base, const std::string& zones, bool reference,
                                         bool mean_u_only) {
  taskwindow::CalculationOptions options;
  options.reference_building = reference ? 1 : 0;
  options.uem_only = mean_u_only ? 1 : 0;
  const auto task = common::records::read_records<common::records::TaskRecordLayout>(
      common::records::task_file_path(base, common::records::TaskRecordLayout::kFileSuffix));
  // A record that is unreadable or empty counts as no test climate; the order of the checks keeps
  // front() off an empty list.
  const bool test_climate = task && !task->empty() && taskwindow::IsAshraeTestClimate(task->front());
  return taskwindow::CalculationCommandLine(CALCULATION_MODULE_PATH, base, std::stoi(zones), options, false,
                                            test_climate);
}

// Changes the environment of the test process itself, so it must run before the programs that are
// to inherit it, and it stays in force afterwards.
void UseFixedLocale() {
  for (const char* name : {"LANGUAGE", "LC_NUMERIC"}) unsetenv(name);
  setenv("LC_ALL", "C.UTF-8", 1);
  setenv("LANG", "C.UTF-8", 1);
}

std::string TaskStem(const std::string& base) { return base.substr(0, base.size() - 1); }

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The run time is dropped entirely because its text can vary in length, which would change the
// size the golden record compares.
std::string WithoutRunTimes(const std::string& bytes) {
  static const std::regex run_time("<ElapsedCalculationTime>[^<]*</ElapsedCalculationTime>");
  static const std::regex processing_date("<datumZprac>[^<]*</datumZprac>");
  const std::string blanked = std::regex_replace(bytes, run_time, "<ElapsedCalculationTime/>");
  return std::regex_replace(blanked, processing_date, "<datumZprac>0000-00-00</datumZprac>");
}

// Both searches are bounded by the end of the evaluated building's block, not by the parent's
// closing tag. Tags must be written without attributes to be found.
std::optional<double> EvaluatedBuildingValue(const std::string& xml, const std::string& parent,
                                             const std::string& tag) {
  const auto begin = xml.find("<evlBuilding>");
  const auto end = xml.find("</evlBuilding>");
  if (begin == std::string::npos || end == std::string::npos) return std::nullopt;
  const auto from = xml.find("<" + parent + ">", begin);
  if (from == std::string::npos || from > end) return std::nullopt;
  const auto at = xml.find("<" + tag + ">", from);
  if (at == std::string::npos || at > end) return std::nullopt;
  // The 2 covers the angle brackets: for "Uem" the number starts 5 characters after the match.
  // strtod stops at the next tag and gives 0 when there is no number.
  return std::strtod(xml.c_str() + at + tag.size() + 2, nullptr);
}

using common::records::Record;
using common::records::TaskRecordLayout;
using common::records::ZoneRecordLayout;

void EditTaskRecord(const std::string& base, const std::function<void(Record<TaskRecordLayout>&)>& edit) {
  testsupport::EditFirstRecord<TaskRecordLayout>(common::records::task_file_path(base, TaskRecordLayout::kFileSuffix),
                                                 edit);
}

// Zones count from 1, so zone 3 is records[2].
void EditZoneRecord(const std::string& base, int zone, const std::function<void(Record<ZoneRecordLayout>&)>& edit) {
  testsupport::EditRecords<ZoneRecordLayout>(
      common::records::task_file_path(base, ZoneRecordLayout::kFileSuffix), [&](auto& records) {
        // On too few records this leaves only the lambda, before the edit is applied.
        ASSERT_GE(records.size(), static_cast<std::size_t>(zone));
        edit(records[static_cast<std::size_t>(zone - 1)]);
      });
}

}  // namespace examples
