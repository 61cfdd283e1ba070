// task_open.h: opening a task into a task window. Every way of opening or creating a task runs the same
// steps in the same order: open-window test, lock test with the stale-lock dialog, reading and
// rewriting the central task file, a task-window slot, the window's fields, showing the window, the
// recent-files entry, the working copy and the lock file in the task's own directory. The steps are
// here once; the commands (by path, with the file dialog, from the start dialog, new task, save-as)
// put them together.
#pragma once

#include <string>

#include "main/taskstore/task_file.h"
#include "main/taskstore/task_session.h"

namespace taskstore {

// Opens the task of a central task file (a recent-files entry): no recent-files entry is added.
void OpenTaskByPath(const TaskStoreContext& ctx, const std::string& task_path);

// --- the shared steps ---

// The steps after the checks, with TaskName set: reads and rewrites the central task file (text 76 on
// failure, the reader's message only for a foreign file), shows the window, enters the path into the
// recent-files lists (add_recent) or only refreshes the menus, the working copy and the lock.
void OpenCheckedTask(const TaskStoreContext& ctx, const std::string& task_path, const std::string& task_directory,
                     bool add_recent);

// True when a task window shows the path (then beep and text 17273 / 17270 were shown).
bool RefuseOpenTwice(const TaskStoreContext& ctx, const std::string& task_path);
// The lock test: true when there is no lock, or the user chose in frmDeleteOPN to open the task
// (the lock is then deleted); false when the task is to be left alone.
bool PassLockTest(const TaskStoreContext& ctx, const std::string& task_path);
// Beep and text 76 titled 28 with the warning icon.
void ShowCannotWorkWithTask(vbf::Host& host);
// The file name up to its last "." (the whole name without a dot).
std::string NameWithoutExtension(const std::string& file_name);
// Label4 of a task window: ShortenText of the upper-case name, with the full name as tool tip when
// the two differ.
void SetNameLabel(TaskWindowFields& fields, const std::string& task_name);
// A slot for the task (its record filled, in use), the window filled and shown.
int ShowNewTaskWindow(const TaskStoreContext& ctx, const std::string& task_path, const std::string& task_directory,
                      const TaskFileContents& contents);
// The working copy (when the option is on) and the window's wrkTaskName and picture; the slot's edit
// directory is stored.
void SetUpEditDirectory(const TaskStoreContext& ctx, int slot, const std::string& task_path, bool with_picture);
// The lock file in the task's own directory: a byte copy of the central task file when none exists.
// False when the user gave up after a file error.
bool CreateTaskLock(const TaskStoreContext& ctx, const std::string& task_directory, const std::string& task_name);

}  // namespace taskstore
