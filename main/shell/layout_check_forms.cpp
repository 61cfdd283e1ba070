// layout_check_forms.cpp: every window of the shell, each over fakes in a temporary folder.
#include "main/shell/layout_check_forms.h"

#include "main/shell/help_text.h"
#include "main/shell/import_catalogues_dialog.h"
#include "main/shell/main_window.h"
#include "main/shell/options_dialog.h"
#include "main/shell/path_to_tbc.h"
#include "main/shell/splash_window.h"
#include "main/shell/start_dialog.h"
#include "main/taskstore/fake_task_windows_test_support.h"
#include "testsupport/layout_entry.h"
#include "testsupport/temp_dir.h"

namespace shell {
namespace {

constexpr const char* kProgram = "Kalorin2023";

// Settings and the program folder in a temporary folder, and the task store around them.
struct ShellFakes {
  // The context is put together from the other members, so ctx must stay declared last: members
  // are built in declaration order, whatever this list says. For the same reason dir stands before
  // state, which takes its paths from it, and the folder is destroyed after the state.
  explicit ShellFakes(vbf::Runtime& rt) : ctx{rt, state.store, windows, slots, session, directories} {}
  testsupport::TempDir dir;
  ShellState state{SettingsStore(dir.path() / "config"), dir.path().string()};
  taskstore::testing::FakeTaskWindows windows;
  taskstore::TaskWindowSlots slots;
  taskstore::TaskSession session;
  taskstore::TaskDirectories directories;
  taskstore::TaskStoreContext ctx;
};

// ShellFakes must be the first base: the window's constructor already uses the state, and the
// fakes must outlive the window. The qualified name is needed because MDIKalorin has a member
// called state too.
struct CheckedMain : ShellFakes, MDIKalorin {
  explicit CheckedMain(vbf::Runtime& rt) : ShellFakes(rt), MDIKalorin(rt, ShellFakes::state) {
    // An empty step is still a set step, so the load takes it instead of CheckForUpdate.
    setUpdateCheck([](vbf::StatusBar&) {});
  }
};
struct CheckedFirst : ShellFakes, frmFirst {
  explicit CheckedFirst(vbf::Runtime& rt) : ShellFakes(rt), frmFirst(rt, ctx, ',') {}
};
struct CheckedOptions : ShellFakes, frmVolby {
  explicit CheckedOptions(vbf::Runtime& rt) : ShellFakes(rt), frmVolby(rt, state.store, state.options) {}
};
struct CheckedPathToTBC : ShellFakes, frmPathToTBC {
  explicit CheckedPathToTBC(vbf::Runtime& rt) : ShellFakes(rt), frmPathToTBC(rt, state.store) {}
};
// Needs no settings or task store, only sample texts to lay out.
struct CheckedHelp : frmHELP2 {
  explicit CheckedHelp(vbf::Runtime& rt) : frmHELP2(rt) {
    lblHelpTitle.setCaption("Nápověda");
    txtHelp.setText("Text nápovědy k poli.");
  }
};

}  // namespace

// A window whose constructor wants more than the runtime is listed through its Checked wrapper,
// which the runtime alone can build; frmImportCat needs none.
std::vector<vbf::LayoutCheckEntry> LayoutCheckForms() {
  return {
      testsupport::LayoutEntry<CheckedMain>(kProgram, "MDIKalorin"),
      testsupport::LayoutEntry<CheckedFirst>(kProgram, "frmFirst"),
      testsupport::LayoutEntry<CheckedOptions>(kProgram, "frmVolby"),
      testsupport::LayoutEntry<frmImportCat>(kProgram, "frmImportCat"),
      testsupport::LayoutEntry<CheckedHelp>(kProgram, "frmHELP2"),
      testsupport::LayoutEntry<frmUvod>(kProgram, "frmUvod"),
      testsupport::LayoutEntry<CheckedPathToTBC>(kProgram, "frmPathToTBC"),
  };
}

}  // namespace shell
