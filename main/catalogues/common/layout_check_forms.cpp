// layout_check_forms.cpp: the catalogue settings dialog over settings in a temporary folder, and its
// folder chooser.
#include "main/catalogues/common/layout_check_forms.h"

#include "main/catalogues/common/catalogue_settings_dialog.h"
#include "testsupport/layout_entry.h"
#include "testsupport/temp_dir.h"

namespace catalogues {
namespace {

constexpr const char* kProgram = "Kalorin2023";

struct SettingsFakes {
  testsupport::TempDir dir;
  shell::ShellState state{shell::SettingsStore(dir.path() / "config"), dir.path().string()};
};
struct CheckedSetKat : SettingsFakes, frmSetKat {
  explicit CheckedSetKat(vbf::Runtime& rt) : frmSetKat(rt, state) {}
};

}  // namespace

std::vector<vbf::LayoutCheckEntry> SharedLayoutCheckForms() {
  return {testsupport::LayoutEntry<CheckedSetKat>(kProgram, "frmSetKat"),
          testsupport::LayoutEntry<frmDirDat3>(kProgram, "frmDirDat3")};
}

}  // namespace catalogues
