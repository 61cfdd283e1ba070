#include "main/dialogs/frm_jmeno_ulohy.h"

#include <filesystem>
#include <system_error>

#include "common/file_name_check.h"
#include "common/file_name_lookup.h"
#include "common/file_paths.h"
#include "common/string_table.h"
#include "main/dialogs/frm_dir_dat2.h"
#include "main/shell/window_placement.h"
#include "main/taskstore/frm_delete_opn.h"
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

constexpr int kNameTab = 0;
constexpr int kFolderTab = 1;
constexpr std::string_view kCreateFolderKey = "CreateFolder";

std::string trimmed(std::string_view s) { return std::string(platform::text::trim_blanks(s)); }

bool isRefusedNameKey(int key) { return key == ',' || key == '.' || key == '\\' || key == '/' || key == ':'; }

std::string taskPath(const std::string& name, const std::string& directory) {
  return common::JoinPath(name, directory) + "." + taskstore::kTaskFileExtension;
}

}  // namespace

frmJmenoUlohy::frmJmenoUlohy(vbf::Runtime& rt, shell::ShellState& state, taskstore::TaskWindowHost& windows,
                             taskstore::TaskSession& session)
    : vbf::Form(rt, "frmJmenoUlohy"),
      SSTab1(*this, "SSTab1"),
      Label3(*this, "Label3"), Label1(*this, "Label1"), Label2(*this, "Label2"),
      lblDirDat(*this, "lblDirDat"),
      txtJmeno(*this, "txtJmeno"),
      chkZalozitAdresar(*this, "chkZalozitAdresar"),
      cmdZorodor(*this, "cmdZorodor"), cmdKalorin(*this, "cmdKalorin"), cmdChange(*this, "cmdChange"),
      cmdOK(*this, "cmdOK"), cmdZrusit(*this, "cmdZrusit"),
      state_(state), windows_(windows), session_(session) {
  SSTab1.setTabs(2);
  for (vbf::Control* c : std::initializer_list<vbf::Control*>{&Label3, &Label1, &txtJmeno, &chkZalozitAdresar,
                                                              &cmdZorodor, &cmdKalorin}) {
    SSTab1.addToTab(kNameTab, *c);
  }
  for (vbf::Control* c : std::initializer_list<vbf::Control*>{&Label2, &lblDirDat, &cmdChange}) {
    SSTab1.addToTab(kFolderTab, *c);
  }
  txtJmeno.setTabIndex(0);
  cmdOK.setDefault(true);
  cmdZrusit.setCancel(true);
  wire();
}

void frmJmenoUlohy::wire() {
  Load += [this] {
    setTexts();
    const std::string stored = state_.store.get(shell::kAppKey, shell::kSettingsSection, kCreateFolderKey, "1");
    chkZalozitAdresar.setValue(trimmed(stored) == "0" ? 0 : 1);
  };
  // Every ending but an accepted OK hands over an empty name and folder.
  Unload += [this] {
    if (handedOver_) return;
    session_.TaskName.clear();
    session_.TaskDirectory.clear();
    session_.ZoneCount = leavingCode_;
  };
  txtJmeno.KeyPress += [this](int& key) {
    if (!isRefusedNameKey(key)) return;
    runtime().host().beep();
    key = 0;
  };
  cmdOK.Click += [this] { accept(); };
  cmdZrusit.Click += [this] { leaveWith(0); };
  cmdZorodor.Click += [this] { leaveWith(kImportZorodorZoneCount); };
  cmdKalorin.Click += [this] { leaveWith(kImportPreviousVersionZoneCount); };
  cmdChange.Click += [this] { changeDirectory(); };
}

void frmJmenoUlohy::setTexts() {
  setCaption(str(32));
  SSTab1.setTabCaption(kNameTab, "Jméno nové úlohy");
  SSTab1.setTabCaption(kFolderTab, "Adresář pro úlohu");
  Label3.setCaption(str(59));
  Label1.setCaption(str(60));
  chkZalozitAdresar.setCaption(str(19589));
  cmdZorodor.setCaption(str(15476));
  cmdKalorin.setCaption(str(17518));
  Label2.setCaption(str(61));
  cmdChange.setCaption(str(20167));
  cmdOK.setCaption(str(24));
  cmdZrusit.setCaption(str(25));
}

void frmJmenoUlohy::leaveWith(int16_t zone_count) {
  leavingCode_ = zone_count;
  unload();
}

void frmJmenoUlohy::changeDirectory() {
  session_.TaskDirectory = trimmed(lblDirDat.caption());
  (void)ShowTaskDirectoryChooser(runtime(), state_, session_.TaskDirectory);
  lblDirDat.setCaption(trimmed(session_.TaskDirectory));
}

bool frmJmenoUlohy::refuseOpenTask(const std::string& task_path) {
  if (!windows_.IsTaskWindowOpen(task_path)) return false;
  vbf::Host& host = runtime().host();
  host.beep();
  host.msgBox(str(17271) + "\r\n" + str(17272), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, str(17270));
  return true;
}

// The stale-lock exchange: true when there is no lock or the user chose to go on (the lock is deleted).
bool frmJmenoUlohy::passLockTest(const std::string& task_path) {
  const auto lock = common::FindFileIgnoringCase(taskstore::LockFilePath(task_path));
  if (!lock) return true;
  runtime().host().beep();
  taskstore::frmDeleteOPN question(runtime());
  question.load();
  shell::PlaceForm(question, state_.placement());
  question.show(true);
  const int choice = question.loaded() ? question.cmbVolba.listIndex() : 0;
  if (question.loaded()) question.unload();
  if (choice <= 0) return false;
  common::DeleteFileIfExists(*lock);
  return true;
}

// The task's own folder in the folder shown: refused like the task itself, offered for overwriting when
// it exists, created when missing. lblDirDat shows it when it exists afterwards. False: stay open.
bool frmJmenoUlohy::createOwnFolder() {
  const std::string& name = session_.TaskName;
  const std::string folder = common::JoinPath(name, trimmed(lblDirDat.caption()));
  const std::string path = taskPath(name, folder);
  if (refuseOpenTask(path) || !passLockTest(path)) return false;
  vbf::Host& host = runtime().host();
  std::error_code ec;
  if (common::DirectoryExists(folder)) {
    const auto answer = host.msgBox(str(63) + platform::text::to_upper(name) + str(64) + "\r\n" + str(65),
                                    vbf::MsgButtons::YesNo, vbf::MsgIcon::Question, str(28));
    if (answer != vbf::MsgResult::Yes) return false;
    (void)taskstore::DeleteTaskFiles(host, name, folder);
    fs::remove(folder, ec);  // a folder that still holds other files stays
  }
  fs::create_directory(folder, ec);
  if (common::DirectoryExists(folder)) lblDirDat.setCaption(folder);
  return true;
}

// The key filter lets a pasted name through: a name that is no single entry of the folder ("../x",
// "a/b", "..", empty) would make the folder step work outside the data folder.
bool frmJmenoUlohy::refuseInvalidName() {
  if (common::IsValidFileName(session_.TaskName)) return false;
  vbf::Host& host = runtime().host();
  host.beep();
  host.msgBox(str(common::kInvalidFileNameString), vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, str(28));
  return true;
}

void frmJmenoUlohy::accept() {
  session_.TaskName = trimmed(txtJmeno.text());
  if (refuseInvalidName()) return;
  if (chkZalozitAdresar.value() == 1 && !createOwnFolder()) return;
  session_.TaskDirectory = trimmed(lblDirDat.caption());
  const std::string path = taskPath(session_.TaskName, session_.TaskDirectory);
  if (refuseOpenTask(path) || !passLockTest(path)) return;
  session_.ZoneCount = 1;
  (void)state_.store.save(shell::kAppKey, shell::kSettingsSection, kCreateFolderKey,
                          chkZalozitAdresar.value() == 1 ? "1" : "0");
  handedOver_ = true;
  unload();
}

void ShowNewTaskDialog(vbf::Runtime& rt, shell::ShellState& state, taskstore::TaskWindowHost& windows,
                       taskstore::TaskSession& session, const std::string& data_directory) {
  frmJmenoUlohy dialog(rt, state, windows, session);
  dialog.load();
  dialog.lblDirDat.setCaption(trimmed(data_directory));
  shell::PlaceForm(dialog, state.placement());
  dialog.show(true);
  if (dialog.loaded()) dialog.unload();
}

decltype(taskstore::NewTaskServices::show_new_task_dialog) NewTaskDialog(vbf::Runtime& rt, shell::ShellState& state,
                                                                         taskstore::TaskWindowHost& windows) {
  return [&rt, &state, &windows](taskstore::TaskSession& session, const std::string& data_directory) {
    ShowNewTaskDialog(rt, state, windows, session, data_directory);
  };
}

}  // namespace dialogs
