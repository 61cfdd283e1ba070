// catalogue_settings_dialog.h: frmSetKat, "Nastavení katalogů": the folder of the shipped catalogues,
// the folder of the user's own catalogues, the order of entries and whether the catalogues may be
// changed, for every catalogue at once (they take effect at the next start). OK writes the sections
// of all catalogues; Storno and the close box write nothing. The folders are chosen in frmDirDat3.
#pragma once

#include "main/dialogs/directory_chooser.h"
#include "main/shell/shell_state.h"
#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace catalogues {

class frmSetKat : public vbf::Form {
 public:
  frmSetKat(vbf::Runtime& rt, shell::ShellState& state);

  vbf::Frame Frame1, Frame3, Frame2;
  vbf::ControlArray<vbf::OptionButton> optSort;
  vbf::CheckBox chkOpen;
  vbf::Label lblJmeno, Label3;
  vbf::TextBox txtJmeno, txtPath;
  vbf::CommandButton cmdProhledat, cmdProhledat2;
  vbf::ControlArray<vbf::Label> Label2;
  vbf::CommandButton cmdOK, cmdZrusit;

 private:
  void browse(vbf::TextBox& field);
  void writeSettings();

  shell::ShellState& state_;
};

// frmDirDat3, "Volba adresáře katalogů": txtAdresar is the chosen folder, "" after Storno.
class frmDirDat3 : public dialogs::DirectoryChooserForm {
 public:
  explicit frmDirDat3(vbf::Runtime& rt);

  // Drive list, folder list and path box to `folder`, a failing step reported by the file-error
  // prompt (Retry runs it again). False when the user gave up.
  [[nodiscard]] bool presetTo(const std::string& folder);
};

// Places and shows the settings dialog modally (the Catalogue menu's "Nastavení katalogů").
void ShowCatalogueSettings(vbf::Runtime& rt, shell::ShellState& state);

}  // namespace catalogues
