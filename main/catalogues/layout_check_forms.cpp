// layout_check_forms.cpp: the hourly climate catalogue in use mode over a catalogue of three sets in
// a temporary folder.
#include "main/catalogues/layout_check_forms.h"

#include <fstream>

#include "main/catalogues/frm_kat_hod_dat.h"
#include "testsupport/temp_dir.h"

namespace catalogues {
namespace {

struct CatalogueFakes {
  CatalogueFakes() {
    for (const char* name : {"Praha Karlov", "Brno Tuřany", "Ostrava Mošnov"})
      std::ofstream(dir.path() / (std::string(name) + ".csv")) << "den;mesic;hodina;teplota;\n";
  }
  testsupport::TempDir dir;
  shell::SettingsStore store{dir.path() / "config"};
};

struct CheckedCatalogue : CatalogueFakes, frmKatHodDat {
  explicit CheckedCatalogue(vbf::Runtime& rt) : frmKatHodDat(rt, store, dir.path().string()) {
    cmdPouzit.setEnabled(true);
  }
};

}  // namespace

std::vector<vbf::LayoutCheckEntry> LayoutCheckForms() {
  return {{"Kalorin2023", "frmKatHodDat",
           [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> { return std::make_unique<CheckedCatalogue>(rt); }}};
}

}  // namespace catalogues
