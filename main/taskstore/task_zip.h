// task_zip.h: packing every file of the active task into one ZIP archive that the user names. The
// file list is one text of full paths joined by a separator ("¨|¨"); each file is stored under its
// own name at the archive's top level.
#pragma once

#include <string>

#include "main/taskstore/task_session.h"
#include "platform/host/host.h"

namespace taskstore {

inline constexpr const char* kZipListSeparator = "\u00A8|\u00A8";

// The task window's command: asks for the archive path, packs the task and reports the outcome.
void ExportTaskToZip(const TaskStoreContext& ctx);

// Writes the empty archive, then adds the listed files; the entry count, 0 on failure or with an
// empty list.
int ZipFileCreate(vbf::Host& host, const std::string& archive, const std::string& file_list,
                  const std::string& separator);
// Replaces any file at the path by the 22-byte empty archive; true on success.
bool CreateZipFileHeader(vbf::Host& host, const std::string& archive);
// Adds each listed file that exists; the entry count of the archive afterwards, 0 on failure.
int ZipFileAdd(vbf::Host& host, const std::string& archive, const std::string& file_list,
               const std::string& separator);
// True when the path is not empty and names an ordinary file.
bool IsFile(const std::string& path);

}  // namespace taskstore
