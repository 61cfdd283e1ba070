#include "main/dialogs/new_task_target.h"

#include <filesystem>
#include <system_error>

#include "common/file_name_check.h"
#include "common/file_name_lookup.h"
#include "common/file_paths.h"
#include "common/string_table.h"
#include "main/dialogs/frm_dir_dat2.h"
#include "main/shell/window_placement.h"
#include "main/taskstore/frm_delete_opn.h"
#include "main/taskstore/task_commands.h"
#include "main/taskstore/task_delete.h"
#include "main/taskstore/task_naming.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"
#include "platform/text/fixed_text.h"
#include "platform/text/utf8.h"

namespace dialogs {
namespace fs = std::filesystem;
namespace {

using common::str;

constexpr std::string_view kCreateFolderKey = "CreateFolder";

std::string trimmed(std::string_view s) { return std::string(platform::text::trim_blanks(s)); }

std::string taskPath(const std::string& name, const std::string& directory) {
  return common::JoinPath(name, directory) + "." + taskstore::kTaskFileExtension;
}

bool refuseOpenTask(const NewTaskTarget& t, const std::string& task_path) {
  if (!t.windows.IsTaskWindowOpen(task_path)) return false;
  vbf::Host& host = t.rt.host();
  host.beep();
  host.msgBox(str(17271) + "\r\n" + str(17272), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, str(17270));
  return true;
}

bool passLockTest(const NewTaskTarget& t, const std::string& task_path) {
  const placement::Placement where = t.state.placement();
  return taskstore::PassStaleLock(t.rt, task_path, &where);
}

// The task's own folder in the folder shown: refused like the task itself, offered for overwriting when
// it exists, created when missing. lblDirDat shows it when it exists afterwards (always when the caller
// creates the task and its folder). False: stay open.
bool createOwnFolder(const NewTaskTarget& t, const std::string& name) {
  const std::string folder = common::JoinPath(name, trimmed(t.lblDirDat.caption()));
  const std::string path = taskPath(name, folder);
  if (refuseOpenTask(t, path) || !passLockTest(t, path)) return false;
  if (t.created_by_caller) {
    t.lblDirDat.setCaption(folder);
    return true;
  }
  vbf::Host& host = t.rt.host();
  std::error_code ec;
  if (common::DirectoryExists(folder)) {
    // Overwriting deletes every file of the name in the folder, another program's task among them.
    if (taskstore::RefuseNameOfOtherProgram(host, common::JoinPath(name, folder))) return false;
    const auto answer = host.msgBox(str(63) + platform::text::to_upper(name) + str(64) + "\r\n" + str(65),
                                    vbf::MsgButtons::YesNo, vbf::MsgIcon::Question, str(28));
    if (answer != vbf::MsgResult::Yes) return false;
    (void)taskstore::DeleteTaskFiles(host, name, folder);
    fs::remove(folder, ec);  // a folder that still holds other files stays
  }
  fs::create_directory(folder, ec);
  if (common::DirectoryExists(folder)) t.lblDirDat.setCaption(folder);
  return true;
}

// The key filter lets a pasted name through: a name that is no single entry of the folder ("../x",
// "a/b", "..", empty) would make the folder step work outside the data folder.
bool refuseInvalidName(const NewTaskTarget& t, const std::string& name) {
  if (common::IsValidFileName(name)) return false;
  vbf::Host& host = t.rt.host();
  host.beep();
  host.msgBox(str(common::kInvalidFileNameString), vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, str(28));
  return true;
}

}  // namespace

void FilterTaskNameKey(vbf::Runtime& rt, int& key) {
  if (key != ',' && key != '.' && key != '\\' && key != '/' && key != ':') return;
  rt.host().beep();
  key = 0;
}

void LoadCreateFolderChoice(const NewTaskTarget& t) {
  const std::string stored = t.state.store.get(shell::kAppKey, shell::kSettingsSection, kCreateFolderKey, "1");
  t.chkZalozitAdresar.setValue(trimmed(stored) == "0" ? 0 : 1);
}

void StoreCreateFolderChoice(const NewTaskTarget& t) {
  (void)t.state.store.save(shell::kAppKey, shell::kSettingsSection, kCreateFolderKey,
                           t.chkZalozitAdresar.value() == 1 ? "1" : "0");
}

void ChangeTaskDirectory(const NewTaskTarget& t) {
  t.session.TaskDirectory = trimmed(t.lblDirDat.caption());
  (void)ShowTaskDirectoryChooser(t.rt, t.state, t.session.TaskDirectory);
  t.lblDirDat.setCaption(trimmed(t.session.TaskDirectory));
}

bool AcceptNewTaskTarget(const NewTaskTarget& t, const std::string& name) {
  t.session.TaskName = name;
  if (refuseInvalidName(t, name) || taskstore::RefuseTooLongTaskName(t.rt.host(), name)) return false;
  if (t.chkZalozitAdresar.value() == 1 && !createOwnFolder(t, name)) return false;
  t.session.TaskDirectory = trimmed(t.lblDirDat.caption());
  const std::string path = taskPath(name, t.session.TaskDirectory);
  return !refuseOpenTask(t, path) && passLockTest(t, path);
}

}  // namespace dialogs
