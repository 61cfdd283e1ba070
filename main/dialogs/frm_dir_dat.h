// frm_dir_dat.h: frmDirDat, the dialog that sets for all later runs the data directory (tab 0), the
// work directory (tab 1) and whether the work directory is used. It starts from the shared
// directory settings and gives its result back only through them and the per-user settings; Storno
// and the close box change nothing.
#pragma once

#include <functional>
#include <string>

#include "main/dialogs/directory_chooser.h"
#include "main/shell/shell_state.h"
#include "platform/forms/control_array.h"
#include "platform/forms/tab_control.h"

namespace dialogs {

class frmDirDat : public vbf::Form {
 public:
  frmDirDat(vbf::Runtime& rt, shell::SettingsStore& store, shell::Directories& directories);

  vbf::TabControl SSTab1;
  vbf::Label Label1, Label2, Label6, Label7;
  vbf::ControlArray<vbf::Label> lblAdresar, lblDisky, lblVyberAdresar;
  vbf::ControlArray<vbf::TextBox> txtAdresar;
  vbf::ControlArray<vbf::DriveList> DrvAdresar;
  vbf::ControlArray<vbf::DirList> DirAdresar;
  vbf::ControlArray<vbf::Shape> Shape5;
  vbf::CheckBox chkPracAdr;
  vbf::ControlArray<vbf::CommandButton> cmdNovyAdr;
  vbf::CommandButton cmdOK, cmdZrusit;

  // Places the new-folder dialog (the opener's PlaceForm); unset: where the dialog opens by itself.
  std::function<void(vbf::Form&)> placeDialog;

 private:
  void setTexts();
  void enableWorkDirectory();
  void accept();
  // Takes the trimmed path box of the tab into `directory` and stores it; false (with the message)
  // when it names no folder.
  bool takeDirectory(int tab, std::string& directory, std::string_view section);

  shell::SettingsStore& store_;
  shell::Directories& directories_;
  DirectoryPicker dataPicker_, workPicker_;
};

// The main window's "Adresář pro ukládání úloh" (TaskCommandHooks::showDataDirectoryDialog): placed,
// shown modally; the shared directories and the settings follow an accepted OK.
void ShowDataDirectoryDialog(vbf::Runtime& rt, shell::ShellState& state);

// The start dialog's permanent change (StartDialogDirectories::change_data_directory): the dialog as
// above, then the data directory, trimmed, as the start dialog shows it afterwards.
[[nodiscard]] std::string ChangeDataDirectory(vbf::Runtime& rt, shell::ShellState& state);

}  // namespace dialogs
