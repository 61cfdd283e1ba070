// task_commands.h: the task commands of the File menus: a new task, opening through the Open dialog
// and saving under a new name, with CopyTaskFiles, which knows how every file of a task is renamed.
// The new-task dialog and the two imports belong to other windows: the caller hands them in.
#pragma once

#include <functional>
#include <string>

#include "main/taskstore/task_session.h"

namespace taskstore {

// What the new-task dialog (frmJmenoUlohy) does: shows itself with the data directory and leaves its
// choice in the session (TaskName, TaskDirectory, ZoneCount; -2000 and -2500 are the import codes).
struct NewTaskServices {
  std::function<void(TaskSession&, const std::string& data_directory)> show_new_task_dialog;
  std::function<void()> import_hook;                    // the import from the outside hot-water program
  std::function<void()> import_previous_version_task;   // the import of a previous-version task
};

// The new-task command.
void CreateNewTask(const TaskStoreContext& ctx, const NewTaskServices& services, const std::string& extension);
// Creates and opens the task session.TaskName in session.TaskDirectory with session.ZoneCount zones:
// the other-program test, the overwrite question, the central task file, the window, the recent-files
// entry, the working copy and the lock. Shared by the new-task command and the start dialog.
void CreateTaskInDirectory(const TaskStoreContext& ctx, const std::string& extension);

// The checks before a task of session.TaskName is created in its folder (`stem` = folder + name):
// true, after its message, when a task of another program has that name; true when the user agrees
// to overwrite the existing task of that name (question box).
[[nodiscard]] bool RefuseNameOfOtherProgram(const TaskStoreContext& ctx, const std::string& stem);
[[nodiscard]] bool RefuseNameOfOtherProgram(vbf::Host& host, const std::string& stem);
[[nodiscard]] bool ConfirmOverwrite(const TaskStoreContext& ctx);
// True, after a beep and its message, when the files of a task of this name would not fit in a
// folder entry (common::TaskNameFitsFileNames); the dialog then stays open for a shorter name.
[[nodiscard]] bool RefuseTooLongTaskName(vbf::Host& host, const std::string& name);

// The first 250 characters of a typed task name, trimmed of blanks.
std::string CutTaskName(const std::string& name);

// The open command with the Open dialog.
void OpenTaskWithDialog(const TaskStoreContext& ctx, const std::string& extension);

// The save-as command of a task window (works on the active task window).
void SaveTaskAs(const TaskStoreContext& ctx, const std::string& extension);

// Copies every file of the task source_name in source_directory to target_name in target_directory
// (files <name>.* under the new name with their last three characters as extension, the fifteen stem
// outputs, the hourly zone files). A missing directory copies nothing. True = a copy failed (what was
// copied stays).
[[nodiscard]] bool CopyTaskFiles(TaskWindowHost& windows, const std::string& source_name,
                                 const std::string& source_directory, const std::string& target_name,
                                 const std::string& target_directory);

}  // namespace taskstore
