// window_type_favourites.cpp: the window-type page's side of the favourite constructions: the "FAV"
// menu of cmbFav (the favourites, define, remove, the catalogue), enabled while U is entered directly.
// A favourite gives Uw (and, for a type not in use, its name).
#include "common/number_format.h"
#include "main/pages/favourites/favourites_menu.h"
#include "main/pages/favourites/frm_def_fav.h"
#include "main/pages/favourites/frm_erase_fav.h"
#include "main/pages/windowtypes/frm_filebox23.h"
#include "platform/forms/runtime.h"
#include "platform/text/fixed_text.h"

namespace pages {

// Sets up the favourites button and the import button and connects their events. Enabling follows
// the input method at each Click of cmbZadaniU and once at Load, after the menu is built.
void frmFilebox23::wireFavourites() {
  cmbFav.align = 0;
  vbf::ToolButton& fav = cmbFav.addButton("FAV", "Oblíbené", vbf::ButtonStyle::DropDown);
  fav.toolTipText = text(8880);
  cmbFav.ButtonMenuClick += [this](vbf::ButtonMenu& item) { FavouriteMenuClick(item); };
  cmdImportKalorin.setCaption(text(17990));
  cmdImportKalorin.setToolTipText(text(16053));
  cmdImportKalorin.Click += [this] { ImportWindowType(); };
  // Both no selection (-1) and the first entry (0), where U is calculated, switch the menu off.
  const auto enable = [this] { cmbFav.setEnabled(cmbZadaniU.listIndex() > 0); };
  cmbZadaniU.Click += enable;
  Load += [this, enable] {
    BuildFavouritesMenu();
    enable();
  };
}

// Clears before filling, so it can run again after each change of the stored favourites.
void frmFilebox23::BuildFavouritesMenu() {
  vbf::ToolButton& fav = cmbFav.button("FAV");
  fav.clearMenus();
  const favourites::FavouritesStore store(services().shell.store, services().decimalSeparator());
  favourites::FillConstructionMenu(fav, store, services().decimalSeparator(), {true, false});
}

// Fixed keys are handled first; whatever key is left over is taken as the section to read a
// favourite from. Defining and erasing rebuild the menu when their call returns true, so a
// cancelled dialog need not touch it.
void frmFilebox23::FavouriteMenuClick(const vbf::ButtonMenu& item) {
  namespace keys = favourites::keys;
  const std::string key = item.key;
  if (key == keys::kVoid || key == keys::kSibling) return;
  if (key == keys::kErase) {
    const char sep = services().decimalSeparator();
    if (favourites::EraseFavourites(runtime(), services().shell, favourites::kConstructions,
                                    favourites::kEraseConstructions,
                                    [sep](const favourites::Favourite& f) { return ConstructionListing(f, sep); }))
      BuildFavouritesMenu();
    return;
  }
  if (key == keys::kDefine) {
    if (favourites::DefineFavouriteConstruction(runtime(), services().shell,
                                                {txtString.text(), txtNumber[20].text(), "0"}))
      BuildFavouritesMenu();
  } else if (key == keys::kCatalogue) {
    TakeWindowTypeFromCatalogue(true);
  } else {
    ApplyFavourite(key);
  }
  if (txtNumber[20].visible() && txtNumber[20].enabled()) (void)txtNumber[20].setFocus();
}

// Replaces the name while the type is not in use, then puts the first stored number into field 20.
// The pattern gives two to three decimals: 1.2 becomes 1,20 with a decimal comma.
void frmFilebox23::ApplyFavourite(const std::string& section) {
  const char sep = services().decimalSeparator();
  const favourites::FavouritesStore store(services().shell.store, sep);
  const favourites::Favourite f = store.read(favourites::kConstructions, section);
  if (chkUsed.value() == 0) txtString.setText(std::string(platform::text::trim_blanks(f.name)));
  txtNumber[20].setText(common::FormatPattern(f.numbers[0], "###0.00#", sep));
}

}  // namespace pages
