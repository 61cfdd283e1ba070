// frm_import_zorodor.h: frmImportZorodor, the dialog of the import from Zorodor TV into a new task: the
// new task's name and folder (as in the new-task dialog), the transfer file and the folder of the XML
// data. OK hands over TaskName, TaskDirectory, ZorodorSourcePath and ZoneCount 1 and stores the
// folder choices; Storno empties name, folder and file; the close box leaves them (ZoneCount stays 0,
// so the opener sees no acceptance). The import routine that would read the file is not part of this
// program: ImportHook (import_hook.h) says so, and nothing opens this dialog but its tests.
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

// The transfer file's choice, shared with the repeated import.
inline constexpr std::string_view kZorodorFileFilter = "přenosový soubor (*.xml)|*.xml";
inline constexpr std::string_view kZorodorFileTitle = "Data z programu Zorodor TV:";

class frmImportZorodor : public vbf::Form {
 public:
  frmImportZorodor(vbf::Runtime& rt, shell::ShellState& state, taskstore::TaskWindowHost& windows,
                   taskstore::TaskSession& session);

  vbf::TabControl SSTab1;
  vbf::Label Label3, Label1, Label6;
  vbf::TextBox txtJmeno, txtCesta;
  vbf::CheckBox chkZalozitAdresar;
  vbf::CommandButton cmdProchazet;
  vbf::Frame Frame1, Frame2;
  vbf::Label lblDirDat, lblXML;
  vbf::CommandButton cmdChange, cmdZorodor;
  vbf::CheckBox chkXML;
  vbf::CommandButton cmdOK, cmdZrusit;
  vbf::CommonDialog CMDialog1;

 private:
  void wire();
  void setTexts();
  void chooseFile();
  void accept();
  void storeXmlDirectory();
  NewTaskTarget target();

  shell::ShellState& state_;
  taskstore::TaskWindowHost& windows_;
  taskstore::TaskSession& session_;
};

// The opening protocol: ZoneCount := 0, lblDirDat, lblXML and chkXML set, shown placed and modal.
void ShowImportZorodorDialog(vbf::Runtime& rt, shell::ShellState& state, taskstore::TaskWindowHost& windows,
                             taskstore::TaskSession& session, const std::string& data_directory,
                             const std::string& xml_directory, bool use_xml_directory);

}  // namespace dialogs
