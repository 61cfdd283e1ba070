// hand_over_chooser.h: the directory choosers that take and give their folder through the hidden
// label lblDirXML (frmDirDat4, frmDirDat5). The opener puts the start folder there, shows the chooser
// and reads the label afterwards: the chosen folder after OK, blank after Storno. The label is applied
// at the first activation because the opener's first touch loads the form before the value arrives.
#pragma once

#include <string>
#include <string_view>

#include "main/dialogs/directory_chooser.h"
#include "main/shell/shell_state.h"

namespace dialogs {

class HandOverChooserForm : public DirectoryChooserForm {
 public:
  HandOverChooserForm(vbf::Runtime& rt, std::string name, std::string_view caption, std::string_view path_label);

  vbf::Label lblDirXML;

 private:
  bool firstActivation_ = false;
};

// The opening protocol: lblDirXML := start (the current folder when blank); placed, shown modally; the
// chosen folder, trimmed, "" after Storno or the close box; the chooser is unloaded.
[[nodiscard]] std::string ChooseThroughHandOver(HandOverChooserForm& dialog, const shell::ShellState& state,
                                                const std::string& start);

}  // namespace dialogs
