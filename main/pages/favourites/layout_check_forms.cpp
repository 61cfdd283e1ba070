// layout_check_forms.cpp: the definition dialog over a wall of U 0.25, and both removal dialogs with two
// favourites listed.
#include "main/pages/favourites/layout_check_forms.h"

#include "main/pages/favourites/frm_def_fav.h"
#include "main/pages/favourites/frm_erase_fav.h"
#include "testsupport/layout_entry.h"
#include "testsupport/temp_dir.h"

namespace favourites {
namespace {

shell::ShellState& State() {
  static testsupport::TempDir dir;
  static shell::ShellState state{shell::SettingsStore(dir.path() / "config"), dir.path().string()};
  return state;
}

struct CheckedDefFav : frmDefFav {
  explicit CheckedDefFav(vbf::Runtime& rt) : frmDefFav(rt, State()) {
    Load += [this] {
      txtName.setText("Obvodová stěna z pórobetonu");
      txtNumber[0].setText("0,25");
    };
  }
};

template <const EraseTexts& texts>
struct CheckedEraseFav : frmEraseFav {
  explicit CheckedEraseFav(vbf::Runtime& rt) : frmEraseFav(rt, texts) {
    Load += [this] {
      Combo1.addItem("Obvodová stěna z pórobetonu... (U=0,25 W/m2K)");
      Combo1.addItem("Střecha nad garáží... (U=0,16 W/m2K)");
      Combo1.setListIndex(0);
    };
  }
};

}  // namespace

std::vector<vbf::LayoutCheckEntry> LayoutCheckForms() {
  return {testsupport::LayoutEntry<CheckedDefFav>("Kalorin2023", "frmDefFav"),
          testsupport::LayoutEntry<CheckedEraseFav<kEraseConstructions>>("Kalorin2023", "frmEraseFav"),
          testsupport::LayoutEntry<CheckedEraseFav<kEraseMaterials>>("Kalorin2023", "frmEraseFavMat")};
}

}  // namespace favourites
