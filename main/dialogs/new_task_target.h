// new_task_target.h: where a new task goes, the part that the new-task dialog and the import dialogs
// share: the name keys, the folder change through frmDirDat2, and OK's checks (the name is one file
// name, the task's own folder when asked, no open task window of that path, the stale-lock exchange)
// that end with TaskName and TaskDirectory set in the session.
#pragma once

#include <string>

#include "main/shell/shell_state.h"
#include "main/taskstore/task_session.h"
#include "main/taskstore/task_windows.h"
#include "platform/forms/buttons.h"
#include "platform/forms/static_controls.h"

namespace dialogs {

// The dialog's parts that the steps read and change.
struct NewTaskTarget {
  vbf::Runtime& rt;
  shell::ShellState& state;
  taskstore::TaskWindowHost& windows;
  taskstore::TaskSession& session;
  vbf::Label& lblDirDat;           // the folder the task goes to
  vbf::CheckBox& chkZalozitAdresar;  // a folder of the task's own name
  // An import that writes the task after the dialog and replaces an existing task of the name only
  // once it has succeeded (asking first): the task's own folder is then only named here, neither
  // emptied nor created, so that a failed import leaves the existing task and no empty folder behind.
  bool created_by_caller = false;
};

// The key filter of a task-name box: ",", ".", "\", "/" and ":" are discarded with a beep.
void FilterTaskNameKey(vbf::Runtime& rt, int& key);

// The folder option's stored state (setting "CreateFolder", default ticked).
void LoadCreateFolderChoice(const NewTaskTarget& target);
void StoreCreateFolderChoice(const NewTaskTarget& target);

// TaskDirectory := lblDirDat; frmDirDat2 from there; lblDirDat := the folder chosen.
void ChangeTaskDirectory(const NewTaskTarget& target);

// OK's checks with `name` (trimmed by the caller). With `created_by_caller` the task's own folder is
// handed over in TaskDirectory whether it exists or not. True: TaskName and TaskDirectory hold the new
// task; false: a check refused it and the dialog stays open with its inputs.
[[nodiscard]] bool AcceptNewTaskTarget(const NewTaskTarget& target, const std::string& name);

}  // namespace dialogs
