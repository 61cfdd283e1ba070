// layout_check_forms.cpp: the add-profile dialog over two own categories and a temporary folder.
#include "main/catalogues/profiles/layout_check_forms.h"

#include "main/catalogues/profiles/frm_add_profile.h"
#include "main/catalogues/profiles/frm_kat_hod_prof.h"
#include "main/catalogues/profiles/own_profile_table.h"
#include "main/catalogues/profiles/usage_profile_file.h"
#include "testsupport/layout_entry.h"
#include "testsupport/temp_dir.h"

namespace profiles {
namespace {

// Builds the usage-profile windows on throwaway data for the layout check, so no real catalogue or
// settings are needed. Each checked form inherits first from a struct of fakes and then from the
// window. Bases are constructed in that order, so the temporary folder and what lies in it exist
// before the window's constructor receives them, and they are destroyed after the window.
// LayoutCheckForms gives one entry for each window.
struct ProfileFakes {
  testsupport::TempDir dir;
  shell::SettingsStore store{dir.path() / "config"};
};
struct CheckedAddProfile : ProfileFakes, frmAddProfile {
  explicit CheckedAddProfile(vbf::Runtime& rt)
      : frmAddProfile(rt, store, dir.path().string(), {"Kanceláře", "Školy"}) {}
};

// A catalogue folder with one own profile of an office.
struct CatalogueFakes {
  CatalogueFakes() {
    auto r = common::records::new_usage_profile_record();
    r.set_u8("CoolingSetpoint.Method", 0);
    (void)SaveProfileTable(OwnProfileTable(r, {"Kanceláře", "Open space", "kanceláře s nuceným větráním", "18.12.2026"}),
                           dir.path() / "UP_Kanceláře_Open space.csv");
    // The record is reused, so the cooling method set above still holds; type 0 sends this table
    // through the natural branch of the ventilation cells.
    r.set_u8("VentilationType", 0);
    (void)SaveProfileTable(OwnProfileTable(r, {"Obytné zóny", "Rodinný dům, byt", "", "1.1.2023"}),
                           dir.path() / "Profil_ObZo_RD_byt_0.csv");
  }
  testsupport::TempDir dir;
};
struct CheckedCatalogue : CatalogueFakes, frmKatHodProf {
  explicit CheckedCatalogue(vbf::Runtime& rt) : frmKatHodProf(rt, {dir.path(), true, {}}) {}
};

}  // namespace

std::vector<vbf::LayoutCheckEntry> LayoutCheckForms() {
  return {testsupport::LayoutEntry<CheckedAddProfile>("Kalorin2023", "frmAddProfile"),
          testsupport::LayoutEntry<CheckedCatalogue>("Kalorin2023", "frmKatHodProf")};
}

}  // namespace profiles
