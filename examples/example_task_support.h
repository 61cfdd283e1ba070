// example_task_support.h: what the tests that compute the bundled example tasks as processes share: a
// copy of a task with its hourly zone files prepared as the task window prepares them, the module's
// eleven arguments, and changes to a copy made through the record layouts, as the task window's pages
// write them. Header only, for test binaries that define EXAMPLES_DIR, PREPARE_PATH and
// CALCULATION_MODULE_PATH.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "common/records/record_file.h"
#include "common/records/task_record.h"
#include "common/records/zone_file_name.h"
#include "common/records/zone_record.h"
#include "testsupport/child_process.h"
#include "testsupport/temp_dir.h"

namespace examples_test {

namespace fs = std::filesystem;
using common::records::Record;
using common::records::TaskRecordLayout;
using common::records::ZoneRecordLayout;

// Runs a program without a display (the module reports on the terminal, its messages in the error
// output, written to `error_output` when given); its exit code, -1 when it did not end by itself.
inline int RunProgram(const std::vector<std::string>& argv, const std::string& error_output = "") {
  const testsupport::TempDir logs;
  const testsupport::ProcessResult result = testsupport::RunProcess(argv, logs.path(), testsupport::WithoutDisplay());
  if (!error_output.empty()) std::ofstream(error_output, std::ios::binary) << result.err;
  return result.exit_code;
}

// Copies the bundled task into `folder`, applies `change` to the copy's input files (the task base
// given) and prepares its hourly zone files from them; returns the task base.
inline std::string CopyPreparedTask(const fs::path& folder, const std::string& task,
                                    const std::function<void(const std::string& base)>& change = {}) {
  for (const auto& entry : fs::directory_iterator(fs::path(EXAMPLES_DIR) / task))
    fs::copy_file(entry.path(), folder / entry.path().filename());
  const std::string base = (folder / (task + ".")).string();
  if (change) change(base);
  EXPECT_EQ(RunProgram({PREPARE_PATH, base}), 0);
  return base;
}

// The module's eleven arguments as the task window passes them, the program first.
inline std::vector<std::string> ModuleArguments(const std::string& base, const std::string& zones, bool reference,
                                                bool mean_u_only) {
  return {CALCULATION_MODULE_PATH, base, zones, "1", "c", "0", "0", "0", "1", reference ? "1" : "0",
          mean_u_only ? "1" : "0", "0"};
}

// The task base without its dot: the stem of the hourly files and the reference protocol.
inline std::string TaskStem(const std::string& base) { return base.substr(0, base.size() - 1); }

// Rewrites every record of a task file through its layout.
template <class Layout>
void EditRecords(const fs::path& path, const std::function<void(std::vector<Record<Layout>>&)>& edit) {
  auto records = common::records::read_records<Layout>(path);
  ASSERT_TRUE(records.has_value()) << path;
  ASSERT_FALSE(records->empty()) << path;
  edit(*records);
  ASSERT_TRUE(common::records::write_records<Layout>(path, *records).has_value()) << path;
}

inline void EditTaskRecord(const std::string& base, const std::function<void(Record<TaskRecordLayout>&)>& edit) {
  EditRecords<TaskRecordLayout>(common::records::task_file_path(base, TaskRecordLayout::kFileSuffix),
                                [&](auto& records) { edit(records.front()); });
}

inline void EditZoneRecord(const std::string& base, int zone,
                           const std::function<void(Record<ZoneRecordLayout>&)>& edit) {
  EditRecords<ZoneRecordLayout>(common::records::task_file_path(base, ZoneRecordLayout::kFileSuffix),
                                [&](auto& records) {
                                  ASSERT_GE(records.size(), static_cast<std::size_t>(zone));
                                  edit(records[static_cast<std::size_t>(zone - 1)]);
                                });
}

}  // namespace examples_test
