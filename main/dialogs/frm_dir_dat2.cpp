/*
 * Lets the user pick a folder for one task and writes it into the caller's string, without
 * touching the stored settings. The form starts from that string and changes it only when OK finds
 * an existing folder; otherwise it reports the problem and stays open.
 */
#include "main/dialogs/frm_dir_dat2.h"

#include "main/shell/window_placement.h"
#include "platform/forms/runtime.h"

namespace dialogs {

frmDirDat2::frmDirDat2(vbf::Runtime& rt, std::string& task_directory)
    : DirectoryChooserForm(rt, "frmDirDat2", "Volba adresáře úlohy", "Adresář pro uložení úlohy:"),
      task_directory_(task_directory) {
  // A task directory that cannot be shown (gone, or on a drive not ready) is reported at once.
  Load += [this] { picker_.pointToReporting(task_directory_); };
  cmdOK.Click += [this] {
    if (!IsExistingDirectory(txtAdresar.text())) {
      ShowInvalidDirectory(runtime().host());
      return;
    }
    task_directory_ = txtAdresar.text();
    accepted_ = true;
    unload();
  };
  cmdZrusit.Click += [this] { unload(); };
}

bool ShowTaskDirectoryChooser(vbf::Runtime& rt, const shell::ShellState& state, std::string& task_directory) {
  frmDirDat2 dialog(rt, task_directory);
  dialog.placeDialog = [&state](vbf::Form& f) { shell::PlaceForm(f, state.placement()); };
  dialog.load();
  shell::PlaceForm(dialog, state.placement());
  dialog.show(true);
  if (dialog.loaded()) dialog.unload();
  // The flag belongs to the dialog object, not its window, so it can still be read after the
  // unload.
  return dialog.accepted();
}

std::optional<std::string> ChooseTaskDirectoryOnce(vbf::Runtime& rt, const shell::ShellState& state,
                                                   const std::string& start) {
  // The chooser writes through a reference, so it works on a copy and the caller's start folder
  // stays untouched.
  std::string task_directory = start;
  if (!ShowTaskDirectoryChooser(rt, state, task_directory)) return std::nullopt;
  return task_directory;
}

}  // namespace dialogs
