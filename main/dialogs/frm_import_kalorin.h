// frm_import_kalorin.h: frmImportKalorin, the dialog of the import of a previous-version task into a
// new task: the new task's name and folder (as in the new-task dialog) and the file to import, chosen
// only through the file dialog. OK hands over TaskName, TaskDirectory, ImportSourcePath and ZoneCount
// 1; Storno and the close box empty name, folder and path and leave ZoneCount as it was. The import
// itself is the caller's.
#pragma once

#include <string>

#include "main/dialogs/new_task_target.h"
#include "main/shell/shell_state.h"
#include "main/taskstore/task_session.h"
#include "main/taskstore/task_windows.h"
#include "platform/forms/buttons.h"
#include "platform/forms/common_dialog.h"
#include "platform/forms/form.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/tab_control.h"
#include "platform/forms/text_box.h"

namespace dialogs {

class frmImportKalorin : public vbf::Form {
 public:
  frmImportKalorin(vbf::Runtime& rt, shell::ShellState& state, taskstore::TaskWindowHost& windows,
                   taskstore::TaskSession& session);

  vbf::TabControl SSTab1;
  vbf::Label Label3, Label1, Label6, Label2, lblDirDat;
  vbf::TextBox txtJmeno, txtCesta;
  vbf::CheckBox chkZalozitAdresar;
  vbf::CommandButton cmdProchazet, cmdChange, cmdOK, cmdZrusit;
  vbf::CommonDialog CMDialog1;

 private:
  void wire();
  void setTexts();
  void chooseFile();
  void accept();
  bool refuseMissingSource();
  NewTaskTarget target();

  shell::ShellState& state_;
  taskstore::TaskWindowHost& windows_;
  taskstore::TaskSession& session_;
  bool handedOver_ = false;
};

// Shows the dialog placed and modal with lblDirDat = data_directory, after emptying the hand-over
// variables; the choice is left in the session.
void ShowImportPreviousVersionDialog(vbf::Runtime& rt, shell::ShellState& state, taskstore::TaskWindowHost& windows,
                                     taskstore::TaskSession& session, const std::string& data_directory);

}  // namespace dialogs
