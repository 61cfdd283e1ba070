// layout_check_forms.cpp: the boundary-condition catalogue window over a copy of the shipped catalogue,
// once on a locality and once on an interior space type.
#include "main/catalogues/boundary/layout_check_forms.h"

#include <filesystem>

#include "common/program_folder.h"
#include "main/catalogues/boundary/frm_kat_podm.h"
#include "testsupport/layout_entry.h"
#include "testsupport/temp_dir.h"

namespace boundary {
namespace {

constexpr const char* kProgram = "Kalorin2023";

struct CatalogueFake {
  CatalogueFake() {
    std::filesystem::copy_file(common::program_folder() / "OPODM32.MDB", dir.path() / "OPODM32.MDB");
    state.dirs.BoundaryCatalogueDir = dir.path().string();
  }
  testsupport::TempDir dir;
  shell::ShellState state{shell::SettingsStore(dir.path() / "config"), dir.path().string()};
};
struct CheckedKatPodm : CatalogueFake, frmKatPodm {
  explicit CheckedKatPodm(vbf::Runtime& rt) : frmKatPodm(rt, state) {}
};

// The same window on the first interior space type: the interior design values instead of the exterior.
struct CheckedKatPodmInterior : CheckedKatPodm {
  explicit CheckedKatPodmInterior(vbf::Runtime& rt) : CheckedKatPodm(rt) {
    Load += [this] { SSTab2.setTab(1); };
  }
};

// And on its auxiliary tab with the surcharge.
struct CheckedKatPodmSurcharge : CheckedKatPodm {
  explicit CheckedKatPodmSurcharge(vbf::Runtime& rt) : CheckedKatPodm(rt) {
    Load += [this] {
      SSTab2.setTab(1);
      SSTab3.setTab(1);
    };
  }
};

}  // namespace

std::vector<vbf::LayoutCheckEntry> LayoutCheckForms() {
  return {testsupport::LayoutEntry<CheckedKatPodm>(kProgram, "frmKatPodm"),
          testsupport::LayoutEntry<CheckedKatPodmInterior>(kProgram, "frmKatPodm-interior"),
          testsupport::LayoutEntry<CheckedKatPodmSurcharge>(kProgram, "frmKatPodm-surcharge")};
}

}  // namespace boundary
