#include "main/dialogs/layout_check_forms_23.h"

#include <filesystem>
#include <memory>

#include "main/dialogs/frm_help.h"
#include "main/dialogs/frm_import_kalorin.h"
#include "main/dialogs/frm_import_zorodor.h"
#include "main/dialogs/frm_info_zorodor.h"
#include "main/dialogs/frm_novy_adresar.h"
#include "main/dialogs/frm_reimport_zorodor.h"
#include "main/dialogs/frm_show.h"
#include "main/shell/shell_state.h"
#include "main/taskstore/fake_task_windows_test_support.h"

namespace dialogs {
namespace {

// The settings the dialogs read while they are built: a store of their own under the temporary folder.
shell::ShellState& checkState() {
  static shell::ShellState state(
      shell::SettingsStore(std::filesystem::temp_directory_path() / "kalorin-layout-check" / "settings"),
      std::filesystem::temp_directory_path().string());
  return state;
}

taskstore::testing::FakeTaskWindows& checkWindows() {
  static taskstore::testing::FakeTaskWindows windows;
  return windows;
}

std::string& checkSourcePath() {
  static std::string path;
  return path;
}

taskstore::TaskSession& checkSession() {
  static taskstore::TaskSession session;
  return session;
}

template <class F, class... Args>
vbf::LayoutCheckEntry entry(const char* form, Args&... args) {
  return {"Kalorin2023", form, [&args...](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
            return std::make_unique<F>(rt, args...);
          }};
}

}  // namespace

std::vector<vbf::LayoutCheckEntry> TaskDialogLayoutCheckForms() {
  shell::ShellState& state = checkState();
  taskstore::TaskWindowHost& windows = checkWindows();
  taskstore::TaskSession& session = checkSession();
  return {
      entry<frmImportKalorin>("frmImportKalorin", state, windows, session),
      entry<frmHELP>("frmHELP", state),
      entry<frmImportZorodor>("frmImportZorodor", state, windows, session),
      entry<frmReImportZorodor>("frmReImportZorodor", state, checkSourcePath()),
      entry<frmInfoZorodor2>("frmInfoZorodor2"),
      entry<frmInfoZorodor>("frmInfoZorodor"),
      entry<frmNovyAdresar>("frmNovyAdresar"),
      entry<frmShow>("frmShow"),
      entry<frmShow2>("frmShow2"),
  };
}

}  // namespace dialogs
