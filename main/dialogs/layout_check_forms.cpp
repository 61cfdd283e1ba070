// layout_check_forms.cpp: the task dialogs, each over settings in a temporary folder.
#include "main/dialogs/layout_check_forms.h"

#include <string>

#include "main/dialogs/frm_dir_dat.h"
#include "main/dialogs/frm_dir_dat2.h"
#include "main/dialogs/frm_dir_dat5.h"
#include "main/dialogs/frm_jmeno_ulohy.h"
#include "main/dialogs/frm_info_chart.h"
#include "main/dialogs/frm_o_aplikaci.h"
#include "main/dialogs/layout_check_forms_23.h"
#include "main/taskstore/fake_task_windows_test_support.h"
#include "testsupport/layout_entry.h"
#include "testsupport/temp_dir.h"

namespace dialogs {
namespace {

constexpr const char* kProgram = "Kalorin2023";

// Member order matters: dir comes first because state and taskDirectory are built from its path,
// and it is destroyed last, after the members that use the folder.
struct DialogFakes {
  // The constructor body runs after all members are initialised, so programFolder can already be
  // read here.
  DialogFakes() { state.dirs.DataDirectory = state.programFolder; }
  testsupport::TempDir dir;
  shell::ShellState state{shell::SettingsStore(dir.path() / "config"), dir.path().string()};
  taskstore::testing::FakeTaskWindows windows;
  taskstore::TaskSession session;
  std::string taskDirectory = dir.path().string();
};

// The fakes must stay the first base. Bases are built in the order listed, so state exists before
// the form's constructor receives parts of it, and the form is destroyed before the fakes. The
// wrapper also reduces the constructor to the runtime alone, as with the two below.
struct CheckedDirDat : DialogFakes, frmDirDat {
  explicit CheckedDirDat(vbf::Runtime& rt) : frmDirDat(rt, state.store, state.dirs) {}
};
struct CheckedDirDat2 : DialogFakes, frmDirDat2 {
  explicit CheckedDirDat2(vbf::Runtime& rt) : frmDirDat2(rt, taskDirectory) {}
};
struct CheckedNewTask : DialogFakes, frmJmenoUlohy {
  explicit CheckedNewTask(vbf::Runtime& rt) : frmJmenoUlohy(rt, state, windows, session) {}
};

}  // namespace

std::vector<vbf::LayoutCheckEntry> LayoutCheckForms() {
  std::vector<vbf::LayoutCheckEntry> forms{
      testsupport::LayoutEntry<CheckedDirDat>(kProgram, "frmDirDat"),
      testsupport::LayoutEntry<CheckedDirDat2>(kProgram, "frmDirDat2"),
      testsupport::LayoutEntry<frmDirDat5>(kProgram, "frmDirDat5"),
      testsupport::LayoutEntry<CheckedNewTask>(kProgram, "frmJmenoUlohy"),
      testsupport::LayoutEntry<frmO_aplikaci>(kProgram, "frmO_aplikaci"),
      testsupport::LayoutEntry<frmInfoChart>(kProgram, "frmInfoChart"),
  };
  // The returned vector lives until the loop ends, so its entries can be moved out instead of
  // copied.
  for (auto& entry : TaskDialogLayoutCheckForms()) forms.push_back(std::move(entry));
  return forms;
}

}  // namespace dialogs
