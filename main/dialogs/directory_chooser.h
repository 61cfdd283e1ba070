// directory_chooser.h: what the directory dialogs share: a drive list, a folder list and the
// read-only path box that follows the folder list, with the labels over them and OK / Storno.
// Choosing a drive moves the folder list there; a drive whose root cannot be read gets the
// file-error prompt (retry, or back to the drive of the current folder).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/forms/buttons.h"
#include "platform/forms/file_lists.h"
#include "platform/forms/form.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"
#include "platform/host/host.h"

namespace dialogs {

// The texts of the chooser family that the string table does not hold.
inline constexpr std::string_view kFoldersLabel = "Adresáře:";
inline constexpr std::string_view kDrivesLabel = "Diskové jednotky:";
inline constexpr std::string_view kNewFolderCaption = "Nový adresář";

// True when the path names an existing folder (the path as given, not trimmed).
[[nodiscard]] bool IsExistingDirectory(const std::string& path);

// "Neplatný adresář." titled "Upozornění" with the error icon.
void ShowInvalidDirectory(vbf::Host& host);

// One drive list, folder list and path box wired together: the drive's change moves the folder list,
// the folder list's change fills the path box.
class DirectoryPicker {
 public:
  DirectoryPicker(vbf::Form& form, vbf::DriveList& drives, vbf::DirList& folders, vbf::TextBox& path);

  // Drive, folder list and path box to `directory`, each step skipped when it fails.
  void pointTo(const std::string& directory);
  // The same three steps under the file-error rule: a step that fails is reported, Retry runs it
  // again, giving up leaves the remaining steps undone. False when the user gave up.
  bool pointToReporting(const std::string& directory);

 private:
  void onDriveChange();

  vbf::Form& form_;
  vbf::DriveList& drives_;
  vbf::DirList& folders_;
  vbf::TextBox& path_;
};

// "Nový adresář" of a directory dialog: the new-folder dialog over the path box's folder, then both
// lists read again so that the new folder is listed (the folder shown stays selected).
void OpenNewFolderDialog(vbf::Runtime& rt, vbf::TextBox& path, vbf::DriveList& drives, vbf::DirList& folders,
                         const std::function<void(vbf::Form&)>& place);

// A chooser window: the common controls and their texts; the members add their own OK and Storno.
class DirectoryChooserForm : public vbf::Form {
 public:
  DirectoryChooserForm(vbf::Runtime& rt, std::string name, std::string_view caption, std::string_view path_label);

  vbf::Label lblAdresar, lblDisky, lblVyberAdresar;
  vbf::TextBox txtAdresar;
  vbf::DriveList DrvAdresar;
  vbf::DirList DirAdresar;
  vbf::Shape Shape5;  // the frame around the drive list
  vbf::CommandButton cmdNovyAdr, cmdOK, cmdZrusit;

  // Places the new-folder dialog (the opener's PlaceForm); unset: where the dialog opens by itself.
  std::function<void(vbf::Form&)> placeDialog;

 protected:
  DirectoryPicker picker_;
};

}  // namespace dialogs
