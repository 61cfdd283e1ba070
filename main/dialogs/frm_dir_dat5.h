// frm_dir_dat5.h: frmDirDat5, the chooser of the folder of building pictures (the options dialog's
// "Změnit adresář"), and frmDirDat4, the chooser of the folder of the Zorodor TV XML data. Both hand
// their folder over through lblDirXML (hand_over_chooser.h).
#pragma once

#include <string>

#include "main/dialogs/hand_over_chooser.h"
#include "main/shell/shell_state.h"

namespace dialogs {

class frmDirDat5 : public HandOverChooserForm {
 public:
  explicit frmDirDat5(vbf::Runtime& rt);
};

class frmDirDat4 : public HandOverChooserForm {
 public:
  explicit frmDirDat4(vbf::Runtime& rt);
};

// The options dialog's picture-folder chooser (frmVolby's choose_picture_directory): placed, shown
// modally from `start` (the current folder when blank); the chosen folder, trimmed, "" after Storno
// or the close box.
[[nodiscard]] std::string ChoosePictureDirectory(vbf::Runtime& rt, const shell::ShellState& state,
                                                 const std::string& start);

// The Zorodor import dialog's XML-folder chooser, in the same way.
[[nodiscard]] std::string ChooseXmlDirectory(vbf::Runtime& rt, const shell::ShellState& state,
                                             const std::string& start);

}  // namespace dialogs
