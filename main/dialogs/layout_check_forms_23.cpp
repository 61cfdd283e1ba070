#include "main/dialogs/layout_check_forms_23.h"

#include <filesystem>
#include <memory>

#include "main/dialogs/frm_help.h"
#include "main/dialogs/frm_show.h"
#include "main/shell/shell_state.h"

namespace dialogs {
namespace {

// The settings the dialogs read while they are built: a store of their own under the temporary folder.
shell::ShellState& checkState() {
  static shell::ShellState state(
      shell::SettingsStore(std::filesystem::temp_directory_path() / "kalorin-layout-check" / "settings"),
      std::filesystem::temp_directory_path().string());
  return state;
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
  return {
      entry<frmHELP>("frmHELP", state),
      entry<frmShow>("frmShow"),
      entry<frmShow2>("frmShow2"),
  };
}

}  // namespace dialogs
