// stored_task_record.h: the task record as the outputs and the hourly writers read it from the task's
// DT1 file (record 1).
#pragma once

#include <optional>
#include <string>

#include "common/records/task_record.h"
#include "platform/host/host.h"

namespace taskstore {

// Record 1 of base + "DT1"; nullopt when the file is missing, cannot be opened or holds no whole record.
[[nodiscard]] std::optional<common::records::TaskRecord> ReadStoredTaskRecord(vbf::Host& host, const std::string& base);
// The same for the writers of the task's outputs; a zero record when it cannot be read.
[[nodiscard]] common::records::TaskRecord ReadTaskRecordForOutputs(vbf::Host& host, const std::string& base);

}  // namespace taskstore
