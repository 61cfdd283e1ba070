// start_dialog.h: frmFirst, the start dialog: a new task (name, zone count, target directory), the
// tasks of a directory and the recently used tasks, each list with comments and dates and sortable
// by any column. The commands hand the user's choice over in the hidden fields txtFN, txtDir and txtPZ
// and hide the window; the caller reads them and unloads it. Deleting and renaming a listed task are
// done inside the dialog.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "main/taskstore/task_session.h"
#include "platform/forms/bars.h"
#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/file_lists.h"
#include "platform/forms/image_list.h"
#include "platform/forms/form.h"
#include "platform/forms/list_view.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/tab_control.h"
#include "platform/forms/text_box.h"

namespace shell {

// The directory dialogs that the dialog's two directory buttons show (they belong to other windows);
// each returns the chosen directory, nullopt when cancelled.
struct StartDialogDirectories {
  std::function<std::optional<std::string>(const std::string& start)> choose_once;     // frmDirDat2
  std::function<std::optional<std::string>()> change_data_directory;                    // frmDirDat
};

class frmFirst : public vbf::Form {
 public:
  frmFirst(vbf::Runtime& rt, const taskstore::TaskStoreContext& ctx, char decimal_separator,
           StartDialogDirectories directory_dialogs = {});

  // Rebuilds the list of existing tasks from the folder Dir1 shows (Dir1's change).
  void FillExistingTasks();
  // Rebuilds the list of recent tasks.
  void FillRecentTasks();
  void LoadStartDialogTexts();

  vbf::ControlArray<vbf::ImageBox> Image1;  // 0 the banner above the tabs, under the product title
  vbf::ControlArray<vbf::ImageBox> Image2;  // on the new-task tab: 0 beside the import buttons, 1 beside the zone note
  vbf::ControlArray<vbf::Label> Label5;  // 1 the product's title above the tabs; 2 and 0 the zone note on tab 0
  vbf::TabControl SSTab1;
  vbf::Label Label1, Label2, Label3, Label4, Label6, lblDirDat;
  vbf::TextBox txtJmeno, txtZony;
  vbf::CheckBox chkZalozitAdresar;
  vbf::CommandButton cmdChange, cmdDirDat, cmdKalorin, cmdZorodor;
  vbf::DirList Dir1;
  vbf::Shape Shape2;  // the frame around the drive list
  vbf::DriveList Drive1;
  vbf::Toolbar Toolbar1;  // the views of the task list
  vbf::ImageList ImageList1;
  vbf::ImageList ImageList2;  // the task icon of the items of both lists
  vbf::FileList File1;  // hidden: enumerates the task index files of Dir1's folder
  vbf::ListView lstView2;
  vbf::CommandButton cmdDelete, cmdRename;
  vbf::ListView lstView;
  vbf::CheckBox chkShow, chkPristeNe;
  vbf::Shape Shape1;  // the line between the tabs and the buttons
  vbf::CommandButton cmdOpen, cmdZrusit;
  vbf::TextBox txtFN, txtDir, txtPZ;

 private:
  void wire();
  void onLoad();
  void loadSize();
  void layout();
  void layoutExistingTab();
  void layoutNewTab();
  void buildViewToolbar();
  void addTaskItem(vbf::ListView& list, const std::string& path, bool with_folder);
  void clearSelection();
  void storeDialogSettings();
  bool passChecks(const std::string& task_path, bool new_task);
  bool refuseInvalidName(const std::string& name);
  void handOver(const std::string& fn, const std::string& dir, const std::string& pz);
  void openCommand();
  void openNewTask();
  void deleteCommand();
  void renameCommand();
  int validatedZoneCount();
  vbf::Host& host() const;
  std::string setting(const char* key, const std::string& deflt) const;
  void store(const char* key, const std::string& value);

  const taskstore::TaskStoreContext& ctx_;
  char decimal_separator_;
  StartDialogDirectories directory_dialogs_;
  std::string validatedZones_ = "1";  // the zone count as its field last checked it
  int OrigWidth = 0;
  int OrigHeight = 0;
  // The full paths of the items last clicked: a column click or a rebuild moves the items, so their
  // positions would name other tasks. Empty: none (a recent entry whose task is missing is none).
  std::string SelectedRecentPath;
  std::string SelectedTaskPath;
  bool recentSortedByUser = false;
};

// The date column of the file's last change: the text "30.12.2026" (as the documents write dates) and
// the key "20261230" it sorts by;
// both empty when unknown.
struct TaskDate {
  std::string text, sortKey;
};
TaskDate TaskDateOf(const std::string& path);

}  // namespace shell
