// frm_dir_dat2.h: frmDirDat2, the chooser of the folder of the task being created or opened, for this
// one occasion. It starts in TaskDirectory and, on OK with an existing folder, leaves the choice there;
// Storno leaves TaskDirectory as it was.
#pragma once

#include <optional>
#include <string>

#include "main/dialogs/directory_chooser.h"
#include "main/shell/shell_state.h"

namespace dialogs {

class frmDirDat2 : public DirectoryChooserForm {
 public:
  // task_directory: the shared TaskDirectory, read at load and written by an accepted OK.
  frmDirDat2(vbf::Runtime& rt, std::string& task_directory);

  // True once OK took a folder.
  [[nodiscard]] bool accepted() const { return accepted_; }

 private:
  std::string& task_directory_;
  bool accepted_ = false;
};

// Places the chooser, shows it modally starting in `task_directory` and leaves the choice there.
// True when OK accepted a folder.
bool ShowTaskDirectoryChooser(vbf::Runtime& rt, const shell::ShellState& state, std::string& task_directory);

// The start dialog's one-off directory change (StartDialogDirectories::choose_once): the chosen folder,
// nullopt after Storno.
[[nodiscard]] std::optional<std::string> ChooseTaskDirectoryOnce(vbf::Runtime& rt, const shell::ShellState& state,
                                                                 const std::string& start);

}  // namespace dialogs
