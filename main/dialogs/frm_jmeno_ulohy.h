// frm_jmeno_ulohy.h: frmJmenoUlohy, the new-task dialog: the task's name and its folder (with a folder
// of the task's own name when asked), or one of the two imports. It hands its choice over in the
// session's TaskName, TaskDirectory and ZoneCount: OK the name and folder with ZoneCount 1 (a new task
// starts with one zone); the imports empty name and folder with ZoneCount -2000 (Zorodor TV) or -2500
// (the previous version); Storno and the close box empty name and folder with ZoneCount 0. OK without
// a name and without the folder option closes with an empty name (nothing is created); otherwise it
// refuses an empty name or one that is no single file name, a name whose task window is open, and asks
// about an existing lock file; it writes no task file.
#pragma once

#include <string>

#include "main/dialogs/new_task_target.h"
#include "main/shell/shell_state.h"
#include "main/taskstore/task_commands.h"
#include "main/taskstore/task_session.h"
#include "main/taskstore/task_windows.h"
#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/tab_control.h"
#include "platform/forms/text_box.h"

namespace dialogs {

inline constexpr int16_t kImportZorodorZoneCount = -2000;
inline constexpr int16_t kImportPreviousVersionZoneCount = -2500;

class frmJmenoUlohy : public vbf::Form {
 public:
  frmJmenoUlohy(vbf::Runtime& rt, shell::ShellState& state, taskstore::TaskWindowHost& windows,
                taskstore::TaskSession& session);

  vbf::TabControl SSTab1;
  vbf::Label Label3, Label1, Label2, lblDirDat;
  vbf::TextBox txtJmeno;
  vbf::CheckBox chkZalozitAdresar;
  vbf::CommandButton cmdZorodor, cmdKalorin, cmdChange, cmdOK, cmdZrusit;

 private:
  void wire();
  void setTexts();
  void accept();
  NewTaskTarget target();
  void leaveWith(int16_t zone_count);

  shell::ShellState& state_;
  taskstore::TaskWindowHost& windows_;
  taskstore::TaskSession& session_;
  bool handedOver_ = false;     // OK passed its checks
  int16_t leavingCode_ = 0;     // ZoneCount for every other ending
};

// Shows the dialog placed and modal with lblDirDat = data_directory and leaves the choice in the
// session (NewTaskServices::show_new_task_dialog).
void ShowNewTaskDialog(vbf::Runtime& rt, shell::ShellState& state, taskstore::TaskWindowHost& windows,
                       taskstore::TaskSession& session, const std::string& data_directory);

// The callback for NewTaskServices::show_new_task_dialog over the program's state and task windows.
[[nodiscard]] decltype(taskstore::NewTaskServices::show_new_task_dialog) NewTaskDialog(
    vbf::Runtime& rt, shell::ShellState& state, taskstore::TaskWindowHost& windows);

}  // namespace dialogs
