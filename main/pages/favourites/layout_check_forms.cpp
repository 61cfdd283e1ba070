// layout_check_forms.cpp: the definition dialog over a wall of U 0.25, both removal dialogs with two
// favourites listed, and the profile picker over two profiles.
#include "main/pages/favourites/layout_check_forms.h"

#include "main/pages/favourites/frm_def_fav.h"
#include "main/pages/favourites/frm_def_fav_mat.h"
#include "main/pages/favourites/frm_erase_fav.h"
#include "main/pages/favourites/frm_vyber_profil.h"
#include "testsupport/layout_entry.h"
#include "testsupport/temp_dir.h"

namespace favourites {
namespace {

// Both objects are created at the first call and shared by the two definition dialogs. The
// directory is declared first, so it is destroyed after the state whose settings lie in it.
shell::ShellState& State() {
  static testsupport::TempDir dir;
  static shell::ShellState state{shell::SettingsStore(dir.path() / "config"), dir.path().string()};
  // The sample values below are written with a decimal comma, and this setting matches them.
  state.DecimalPointIsDot = false;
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

// The samples have the form the number patterns give, such as 0,1600 for the thickness, because
// setText bypasses the formatting done when a field is left.
struct CheckedDefFavMat : frmDefFavMat {
  explicit CheckedDefFavMat(vbf::Runtime& rt) : frmDefFavMat(rt, State()) {
    Load += [this] {
      txtName.setText("Pěnový polystyren EPS 100");
      for (const auto& [i, value] : {std::pair{0, "0,1600"}, {1, "0,039"}, {2, "1270,0"}, {3, "20,0"}, {4, "30,0"},
                                     {5, "70,0"}})
        txtNumber[i].setText(value);
    };
  }
};

// The parameter is a reference, so the base class receives the very object kEraseConstructions or
// kEraseMaterials. Its constructor compares addresses to choose the layout, which a copy would
// defeat.
template <const EraseTexts& texts>
struct CheckedEraseFav : frmEraseFav {
  explicit CheckedEraseFav(vbf::Runtime& rt) : frmEraseFav(rt, texts) {
    Load += [this] {
      // Only the visible list is filled; Combo2 with the sections stays hidden and empty here.
      Combo1.addItem("Obvodová stěna z pórobetonu... (U=0,25 W/m2K)");
      Combo1.addItem("Střecha nad garáží... (U=0,16 W/m2K)");
      Combo1.setListIndex(0);
    };
  }
};

struct CheckedVyberProfil : frmVyberProfil {
  explicit CheckedVyberProfil(vbf::Runtime& rt)
      : frmVyberProfil(rt, {{"Kancelář - pracovní dny 6 až 18 h", "20,0 C / 26,0 C", "nucené", "5,0 W/m2 / 9,5 W/m2",
                             "500 lx"},
                            {"Byt", "20,0 C / ---", "přirozené", "1,5 W/m2 / 2,9 W/m2", "200 lx"}}) {
    // The picker sets no window caption of its own; in the program ChooseProfileFromTask sets it
    // after loading.
    Load += [this] { setCaption("Výběr profilu užívání"); };
  }
};

}  // namespace

// Each entry pairs a filled form with the form's name; the removal dialog appears twice, once for
// each set of texts.
std::vector<vbf::LayoutCheckEntry> LayoutCheckForms() {
  return {testsupport::LayoutEntry<CheckedDefFav>("Kalorin2023", "frmDefFav"),
          testsupport::LayoutEntry<CheckedDefFavMat>("Kalorin2023", "frmDefFavMat"),
          testsupport::LayoutEntry<CheckedEraseFav<kEraseConstructions>>("Kalorin2023", "frmEraseFav"),
          testsupport::LayoutEntry<CheckedEraseFav<kEraseMaterials>>("Kalorin2023", "frmEraseFavMat"),
          testsupport::LayoutEntry<CheckedVyberProfil>("Kalorin2023", "frmVyberProfil")};
}

}  // namespace favourites
