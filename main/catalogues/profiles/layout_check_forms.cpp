// layout_check_forms.cpp: the add-profile dialog over two own categories and a temporary folder.
#include "main/catalogues/profiles/layout_check_forms.h"

#include "main/catalogues/profiles/frm_add_profile.h"
#include "testsupport/layout_entry.h"
#include "testsupport/temp_dir.h"

namespace profiles {
namespace {

struct ProfileFakes {
  testsupport::TempDir dir;
  shell::SettingsStore store{dir.path() / "config"};
};
struct CheckedAddProfile : ProfileFakes, frmAddProfile {
  explicit CheckedAddProfile(vbf::Runtime& rt)
      : frmAddProfile(rt, store, dir.path().string(), {"Kanceláře", "Školy"}) {}
};

}  // namespace

std::vector<vbf::LayoutCheckEntry> LayoutCheckForms() {
  return {testsupport::LayoutEntry<CheckedAddProfile>("Kalorin2023", "frmAddProfile")};
}

}  // namespace profiles
