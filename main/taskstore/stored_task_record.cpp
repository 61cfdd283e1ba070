// stored_task_record.cpp: record 1 of the task's DT1 file.
#include "main/taskstore/stored_task_record.h"

#include "common/records/zone_file_name.h"
#include "common/file_open.h"
#include "common/file_paths.h"

namespace taskstore {

// The file is opened with the record length, and records count from 1. The count test comes before
// the read because an existing file may be too short for even one record.
std::optional<common::records::TaskRecord> ReadStoredTaskRecord(vbf::Host& host, const std::string& base) {
  const std::string path = common::records::task_file_path(base, "DT1").string();
  if (!common::FileExists(path)) return std::nullopt;
  auto file = common::OpenRandomFile(host, path, common::records::TaskRecord::kLength);
  if (!file || file->count() < 1) return std::nullopt;
  auto record = file->read_record<common::records::TaskRecordLayout>(1);
  if (!record) return std::nullopt;
  return std::move(*record);
}

// A caller cannot tell a failed read from a stored record of zeros; use ReadStoredTaskRecord where
// that matters.
common::records::TaskRecord ReadTaskRecordForOutputs(vbf::Host& host, const std::string& base) {
  return ReadStoredTaskRecord(host, base).value_or(common::records::TaskRecord{});
}

}  // namespace taskstore
