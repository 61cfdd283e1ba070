// task_delete.h: deleting every file of one task in one directory (its file family): the files
// <name>.*, the fifteen stem outputs and the hourly zone files. The whole-building hourly file stays.
#pragma once

#include <optional>
#include <string>

#include "platform/host/host.h"

namespace taskstore {

// Deletes the task's files. A file error while listing the folder or deleting a <name>.* file goes
// through the file-error prompt: Retry repeats, giving up ends the deletion quietly (a folder without
// write permission is reported by the prompt and ends it so). An error the prompt does not handle ends
// the deletion and is returned as its file-error code. A folder that does not exist holds nothing to
// delete. A file's own write permission does not protect it: the folder's decides, as everywhere on
// this platform.
// The stem outputs and hourly zone files are deleted without any report.
[[nodiscard]] std::optional<int> DeleteTaskFiles(vbf::Host& host, const std::string& task_name,
                                                 const std::string& directory);

}  // namespace taskstore
