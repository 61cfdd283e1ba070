// ground_page_favourites.cpp: the favourites menus of the four resistance fields of the ground-contact
// page (cmbFav 5, 6, 7, 9 beside fields 27, 38, 28, 13): the user's favourite constructions, defining
// and removing them, the construction catalogue, the import of a composition from a task file and R
// from a known U. Each field has the surface resistances its construction borders on.
#include "common/number_text.h"
#include "common/string_table.h"
#include "main/calculators/resistance/frm_uto_r.h"
#include "main/catalogues/compositionimport/composition_import.h"
#include "main/pages/favourites/favourites_menu.h"
#include "main/pages/favourites/favourites_store.h"
#include "main/pages/favourites/frm_def_fav.h"
#include "main/pages/favourites/frm_erase_fav.h"
#include "main/pages/ground/frm_filebox5.h"
#include "platform/forms/runtime.h"

namespace pages {
namespace {

using common::str;

// `toolbar` indexes cmbFav and `field` indexes txtNumber; rsi and rse go to the favourite
// definition and to the calculation of R from U.
struct FavouriteTarget {
  int toolbar, field;
  float rsi, rse;
};
constexpr FavouriteTarget kTargets[] = {{5, 27, 0.17f, 0}, {6, 38, 0.13f, 0.04f}, {7, 28, 0.13f, 0}, {9, 13, 0.13f, 0.04f}};

// Gives nullptr for a toolbar without an entry, which FavouritesMenuClick takes as nothing to do.
const FavouriteTarget* TargetOf(int toolbar) {
  for (const FavouriteTarget& t : kTargets)
    if (t.toolbar == toolbar) return &t;
  return nullptr;
}

}  // namespace

// Rebuilds all four menus from one reading of the store. Clearing each menu first keeps a repeated
// call from doubling its items, so it can run after every change of the favourites.
void frmFilebox5::FillFavouriteMenus() {
  const char sep = services().decimalSeparator();
  const favourites::FavouritesStore store(services().shell.store, sep);
  const auto occupied = store.occupied(favourites::kConstructions);
  for (const FavouriteTarget& t : kTargets) {
    vbf::ToolButton& fav = cmbFav[t.toolbar].button("FAV");
    fav.clearMenus();
    // The item's key is the favourite's section, by which FavouritesMenuClick reads it back from
    // the store.
    for (const favourites::Favourite& f : occupied)
      fav.addMenu(f.section, favourites::ConstructionListing(f, sep, true));
    const std::pair<const char*, std::string> commands[] = {
        {"VOID", "------------"}, {"DEFINE", str(8881)}, {"ERASE", str(8952)}, {"CATAL", str(8882)},
        {"HESTU", str(8886)},     {"VOID2", "------------"}, {"UtoR", str(9940)}};
    for (const auto& [key, text] : commands) fav.addMenu(key, text);
  }
}

void frmFilebox5::FavouritesMenuClick(int toolbar, const std::string& key) {
  const FavouriteTarget* t = TargetOf(toolbar);
  // Both separator lines have keys of their own and do nothing when clicked.
  if (t == nullptr || key == "VOID" || key == "VOID2") return;
  vbf::TextBox& field = txtNumber[t->field];
  const char sep = services().decimalSeparator();
  if (key == "DEFINE") {
    // Counted from 1, as in NumberGotFocus: field 27 is stored as 28.
    services().globals.CurrentRowNumber = static_cast<int16_t>(t->field + 1);
    if (favourites::DefineFavouriteConstruction(runtime(), services().shell,
                                                {txtString.text(), "", field.text(), t->rsi, t->rse}))
      FillFavouriteMenus();
  } else if (key == "ERASE") {
    if (favourites::EraseFavourites(runtime(), services().shell, favourites::kConstructions,
                                    favourites::kEraseConstructions,
                                    [sep](const favourites::Favourite& f) {
                                      // Lists the favourites with the same text as the menus.
                                      return favourites::ConstructionListing(f, sep, true);
                                    }))
      FillFavouriteMenus();
    // Erasing changes no field, so the focus step at the end is skipped.
    return;
  } else if (key == "CATAL") {
    services().globals.CurrentRowNumber = static_cast<int16_t>(t->field + 1);
    UseConstructionCatalogue();
  } else if (key == "HESTU") {
    // A U of 0.30 with surface resistances 0.13 and 0.04 gives 3.333 - 0.17 = 3.163. Without a
    // choice the field keeps its text.
    const auto chosen = compositionimport::ChooseComposition(runtime(), services().shell, CMDialog1);
    if (!chosen) return;
    // The construction's own surface resistances, not the field's.
    field.setText(format(1.0f / compositionimport::CompositionU(*chosen) - chosen->rsi - chosen->rse, 2, 3));
  } else if (key == "UtoR") {
    // No answer leaves the field as it is.
    if (const auto r = calculators::AskResistanceFromU(runtime(), sep, t->rsi, t->rse, services().shell.placement())) field.setText(*r);
  } else {
    // Any remaining key is taken as a favourite's section. The resistance is its second number; a
    // favourite with fewer than two numbers gives 0.
    const favourites::FavouritesStore store(services().shell.store, sep);
    const favourites::Favourite f = store.read(favourites::kConstructions, key);
    field.setText(format(f.numbers.size() > 1 ? f.numbers[1] : 0.0f, 2, 2));
  }
  // The field may be disabled by the edge or ventilation choice, so it is asked before it gets the
  // focus.
  if (field.enabled()) (void)field.setFocus();
}

}  // namespace pages
