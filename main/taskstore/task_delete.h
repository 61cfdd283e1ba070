// task_delete.h: deleting every file of one task in one directory (its file family): the files
// <name>.*, the fifteen stem outputs and the hourly zone files. The whole-building hourly file stays.
#pragma once

#include <optional>
#include <string>

#include "platform/host/host.h"

namespace taskstore {

// Deletes the task's files. A file error while deleting a <name>.* file goes through the file-error
// prompt (Retry repeats, giving up ends quietly); an error the prompt does not handle (a folder without
// write permission, for example) ends the deletion and is returned as its file-error code.
// The stem outputs and hourly zone files are deleted without any report.
[[nodiscard]] std::optional<int> DeleteTaskFiles(vbf::Host& host, const std::string& task_name,
                                                 const std::string& directory);

}  // namespace taskstore
