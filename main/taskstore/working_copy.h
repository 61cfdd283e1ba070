// working_copy.h: the working copy of a task. With the work-directory option on, an opened task's files
// are copied into a working folder (<work dir>/<name>~~temp~~<slot>), edited there and copied back when
// the task window closes. Copying back never loses data: the task directory keeps its old files until
// every file of the working folder has arrived beside them.
#pragma once

#include <cstdint>
#include <string>

#include "main/taskstore/task_window_slots.h"
#include "platform/host/host.h"

namespace taskstore {

// <work directory>/<task name trimmed>~~temp~~<slot>.
std::string WorkFolderPath(const std::string& work_directory, const std::string& task_name, int16_t slot);

// Copies the task's file family into the working folder of the slot (emptied first, or created).
// False on any file error; the files copied so far stay in the folder (the caller removes it).
[[nodiscard]] bool CopyTaskToWorkFolder(const std::string& task_name, const std::string& task_directory,
                                        const std::string& work_directory, int16_t slot);

// Replaces the task's files in the target directory by every file of the working folder and empties the
// folder. False on any error; then the target directory holds the task as before and the working folder
// still holds every file.
[[nodiscard]] bool CopyTaskBack(vbf::Host& host, const std::string& task_name, const std::string& work_folder,
                                const std::string& target_directory);

// True while the slot's task is edited in a working folder: its edit directory is not its own directory
// (compared ignoring case). This, not the present state of the work-directory option, decides whether
// the task's files must go back: the option may have been switched off while the task was open.
[[nodiscard]] bool EditsInWorkingFolder(const TaskWindowSlot& slot);

// Deletes the folder with its files when its path contains "~~temp~~"; errors are ignored.
void RemoveTempFolder(const std::string& folder);

}  // namespace taskstore
