// construction_type_favourites.cpp: the construction-type page's side of the favourite constructions
// and of taking a construction's name and U from another task: the "FAV" menu of cmbFavKce and its
// commands. A type used in the envelope keeps its name.
#include "common/number_format.h"
#include "main/catalogues/compositionimport/composition_import.h"
#include "main/pages/constructiontypes/frm_filebox22.h"
#include "main/pages/favourites/favourites_menu.h"
#include "main/pages/favourites/frm_def_fav.h"
#include "main/pages/favourites/frm_erase_fav.h"
#include "platform/forms/runtime.h"
#include "platform/text/fixed_text.h"

namespace pages {

void frmFilebox22::wireFavourites() {
  cmbFavKce.align = 0;
  vbf::ToolButton& fav = cmbFavKce.addButton("FAV", "Oblíbené", vbf::ButtonStyle::DropDown);
  fav.toolTipText = text(8880);
  cmbFavKce.ButtonMenuClick += [this](vbf::ButtonMenu& item) { FavouriteMenuClick(item); };
}

void frmFilebox22::FillFavouriteConstructionMenu() {
  vbf::ToolButton& fav = cmbFavKce.button("FAV");
  fav.clearMenus();
  const favourites::FavouritesStore store(services().shell.store, services().decimalSeparator());
  favourites::FillConstructionMenu(fav, store, services().decimalSeparator(), {true, true});
}

void frmFilebox22::FavouriteMenuClick(const vbf::ButtonMenu& item) {
  namespace keys = favourites::keys;
  const std::string key = item.key;
  if (key == keys::kVoid) return;
  if (key == keys::kErase) {
    const char sep = services().decimalSeparator();
    if (favourites::EraseFavourites(runtime(), services().shell, favourites::kConstructions,
                                    favourites::kEraseConstructions,
                                    [sep](const favourites::Favourite& f) { return ConstructionListing(f, sep); }))
      FillFavouriteConstructionMenu();
    return;
  }
  if (key == keys::kCatalogue) {
    TakeCompositionFromCatalogue(true);
  } else if (key == keys::kDefine) {
    // The construction's U as the page shows it: for a composition the U of its layers, not the
    // direct-entry field, which then holds no value of this construction.
    if (favourites::DefineFavouriteConstruction(runtime(), services().shell, {txtString.text(), ShownUText(), "0"}))
      FillFavouriteConstructionMenu();
  } else if (key == keys::kSibling) {
    TakeConstructionFromTaskFile();
  } else {
    ApplyFavouriteConstruction(key);
  }
  if (txtU.visible() && txtU.enabled()) (void)txtU.setFocus();
}

void frmFilebox22::ApplyFavouriteConstruction(const std::string& section) {
  const char sep = services().decimalSeparator();
  const favourites::FavouritesStore store(services().shell.store, sep);
  const favourites::Favourite f = store.read(favourites::kConstructions, section);
  if (chkUsed.value() == 0) txtString.setText(std::string(platform::text::trim_blanks(f.name)));
  txtU.setText(common::FormatPattern(f.numbers[0], "###0.00#", sep));
}

void frmFilebox22::TakeConstructionFromTaskFile() {
  const auto chosen = compositionimport::ChooseComposition(runtime(), services().shell, CMDialog1);
  if (!chosen) return;
  if (chkUsed.value() == 0) txtString.setText(std::string(platform::text::trim_blanks(chosen->name)));
  txtU.setText(common::FormatPattern(compositionimport::LayersU(*chosen), "###0.000", services().decimalSeparator()));
}

}  // namespace pages
