// frm_dir_dat5.h: frmDirDat5, the chooser of the folder of building pictures. The opener puts the start
// folder into the hidden label lblDirXML, shows the chooser and reads lblDirXML afterwards: the chosen
// folder after OK, blank after Storno. The label is applied at the first activation because the
// opener's first touch loads the form before the value arrives.
#pragma once

#include <string>

#include "main/dialogs/directory_chooser.h"
#include "main/shell/shell_state.h"

namespace dialogs {

class frmDirDat5 : public DirectoryChooserForm {
 public:
  explicit frmDirDat5(vbf::Runtime& rt);

  vbf::Label lblDirXML;

 private:
  bool firstActivation_ = false;
};

// The options dialog's picture-folder chooser (frmVolby's choose_picture_directory): placed, shown
// modally from `start` (the current folder when blank); the chosen folder, trimmed, "" after Storno
// or the close box.
[[nodiscard]] std::string ChoosePictureDirectory(vbf::Runtime& rt, const shell::ShellState& state,
                                                 const std::string& start);

}  // namespace dialogs
