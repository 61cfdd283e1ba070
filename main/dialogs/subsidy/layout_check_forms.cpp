// layout_check_forms.cpp: the three subsidy dialogs as they load.
#include "main/dialogs/subsidy/layout_check_forms.h"

#include "main/dialogs/subsidy/subsidy_dialogs.h"
#include "testsupport/layout_entry.h"
#include "testsupport/temp_dir.h"

namespace subsidy {
namespace {

constexpr const char* kProgram = "Kalorin2023";

// The folder is declared before the state built on its path, and so is removed only after the
// state is gone.
struct SettingsFake {
  testsupport::TempDir dir;
  shell::ShellState state{shell::SettingsStore(dir.path() / "config"), dir.path().string()};
};
// SettingsFake must remain the first base, so that state is complete when the form's constructor
// receives it. The other two dialogs need only a runtime and are listed without a wrapper.
struct CheckedSelRegXLS : SettingsFake, frmSelRegXLS {
  explicit CheckedSelRegXLS(vbf::Runtime& rt) : frmSelRegXLS(rt, state) {}
};

}  // namespace

std::vector<vbf::LayoutCheckEntry> LayoutCheckForms() {
  return {testsupport::LayoutEntry<CheckedSelRegXLS>(kProgram, "frmSelRegXLS"),
          testsupport::LayoutEntry<frmSelRegXLS2>(kProgram, "frmSelRegXLS2"),
          testsupport::LayoutEntry<frmNZU6>(kProgram, "frmNZU6")};
}

}  // namespace subsidy
