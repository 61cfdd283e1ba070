// calc_record_files.h: how the calculation reads the task's fixed-record files: a missing file holds no
// records (never an error), a file that exists but cannot be read or is not a whole number of records
// stops the run with the given message (by default the input-data message).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "calc/run/fatal_error.h"
#include "calc/run/input_data_message.h"
#include "common/records/record_file.h"
#include "common/records/zone_file_name.h"

namespace calc {

// Every record of the file, in file order; none for a missing file.
template <class L>
[[nodiscard]] std::vector<common::records::Record<L>> ReadCalcRecords(const std::filesystem::path& path,
                                                                      const char* message = kInputDataMessage) {
  auto records = common::records::read_records<L>(path);
  if (!records) {
    if (records.error().kind == common::records::RecordFileError::Kind::NotFound) return {};
    throw FatalError(message);
  }
  return std::move(*records);
}

// The per-zone file of layout L: task prefix + its letter + the zone number in two digits.
template <class L>
[[nodiscard]] std::filesystem::path ZoneFileOf(const std::string& task_prefix, int zone) {
  return common::records::zone_file_path(task_prefix, L::kFileSuffix[0], zone);
}

// The task-wide file of layout L: task prefix + "DT1".."DT9".
template <class L>
[[nodiscard]] std::filesystem::path TaskFileOf(const std::string& task_prefix) {
  return common::records::task_file_path(task_prefix, L::kFileSuffix);
}

}  // namespace calc
