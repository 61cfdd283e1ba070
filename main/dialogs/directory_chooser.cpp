/*
 * Keeps a drive list, a folder list and a path box in step, and builds the chooser window around
 * them. A drive change moves the folder list, and a folder change rewrites the path box, so
 * control runs one way from drive to path. Code can also set all three at once, either skipping
 * failures or reporting them with a retry. The new-folder command starts from the path box and
 * rereads both lists afterwards.
 */
#include "main/dialogs/directory_chooser.h"

#include "main/dialogs/form_layouts.h"

#include <filesystem>
#include <system_error>

#include "common/file_error.h"
#include "common/file_paths.h"
#include "common/string_table.h"
#include "main/dialogs/frm_novy_adresar.h"
#include "common/placement/window_placement.h"
#include "main/shell/drive_folder_lists.h"
#include "platform/forms/control_helpers.h"
#include "platform/forms/error.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"

namespace dialogs {

bool IsExistingDirectory(const std::string& path) { return !path.empty() && common::DirectoryExists(path); }

void ShowInvalidDirectory(vbf::Host& host) {
  host.msgBox(common::str(91), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, common::str(28));
}

// The handlers capture this, so the picker must stay at its address for as long as the lists can
// raise Change. The path box is also filled directly at the end, so it is right whether or not
// pointing the lists raised Change.
DirectoryPicker::DirectoryPicker(vbf::Form& form, vbf::DriveList& drives, vbf::DirList& folders, vbf::TextBox& path)
    : form_(form), drives_(drives), folders_(folders), path_(path) {
  drives_.Change += [this] { onDriveChange(); };
  folders_.Change += [this] { path_.setText(folders_.path()); };
  shell::PointDriveAndFolderLists(drives_, folders_, shell::CurrentFolder());
  path_.setText(folders_.path());
}

// The path box takes the directory as given, even when a list could not follow it there.
void DirectoryPicker::pointTo(const std::string& directory) {
  shell::PointDriveAndFolderLists(drives_, folders_, directory);
  path_.setText(directory);
}

// The drive goes first because its Change handler may move the folder list; setPath then settles
// the final folder. Giving up at either step returns before the path box is set here.
bool DirectoryPicker::pointToReporting(const std::string& directory) {
  vbf::Host& host = form_.runtime().host();
  if (!shell::RunUnderFileErrorRule(host, [&] { drives_.setDrive(directory); })) return false;
  if (!shell::RunUnderFileErrorRule(host, [&] { folders_.setPath(directory); })) return false;
  path_.setText(directory);
  return true;
}

void DirectoryPicker::onDriveChange() { shell::FollowDriveChange(form_.runtime().host(), drives_, folders_); }

// picker_ is initialised last because its constructor already uses the two lists and the path box.
DirectoryChooserForm::DirectoryChooserForm(vbf::Runtime& rt, std::string name, std::string_view caption,
                                           std::string_view path_label)
    : vbf::Form(rt, std::move(name)),
      lblAdresar(*this, "lblAdresar"),
      lblDisky(*this, "lblDisky"),
      lblVyberAdresar(*this, "lblVyberAdresar"),
      txtAdresar(*this, "txtAdresar"),
      DrvAdresar(*this, "DrvAdresar"),
      DirAdresar(*this, "DirAdresar"),
      Shape5(*this, "Shape5"),
      cmdNovyAdr(*this, "cmdNovyAdr"),
      cmdOK(*this, "cmdOK"),
      cmdZrusit(*this, "cmdZrusit"),
      picker_(*this, DrvAdresar, DirAdresar, txtAdresar) {
  vbf::applyLayout(*this, kDirectoryChooserLayout);
  setCaption(caption);
  lblAdresar.setCaption(path_label);
  lblDisky.setCaption(kDrivesLabel);
  lblVyberAdresar.setCaption(kFoldersLabel);
  txtAdresar.setLocked(true);  // it follows the folder list; the user does not type into it
  cmdNovyAdr.setCaption(kNewFolderCaption);
  vbf::SetFlatBorder(cmdNovyAdr);
  cmdOK.setCaption(common::str(24));
  cmdZrusit.setCaption(common::str(25));
  cmdOK.setDefault(true);
  cmdZrusit.setCancel(true);
  Load += [this] { Shape5.setHeight(placement::FrameShapeHeight(runtime().host().screen().dpi)); };
  // placeDialog is read at the click, so an opener can set it after construction.
  cmdNovyAdr.Click += [this] { OpenNewFolderDialog(runtime(), txtAdresar, DrvAdresar, DirAdresar, placeDialog); };
}

void OpenNewFolderDialog(vbf::Runtime& rt, vbf::TextBox& path, vbf::DriveList& drives, vbf::DirList& folders,
                         const std::function<void(vbf::Form&)>& place) {
  // The dialog must finish before the lists are reread, or the new folder would be missed. Each
  // refresh is guarded separately, so a failing drive list does not keep the folder list from
  // being reread.
  ShowNewFolderDialog(rt, path.text(), place);
  shell::SkipFailingStep([&] { drives.refresh(); });
  shell::SkipFailingStep([&] { folders.refresh(); });
}

}  // namespace dialogs
