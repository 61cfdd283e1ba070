/*
 * Appends the occupied favourites to a toolbar button's menu, then a dashed separator and the
 * commands, captioned from the string table.
 */
#include "main/pages/favourites/favourites_menu.h"

#include "common/string_table.h"

namespace favourites {

void FillConstructionMenu(vbf::ToolButton& fav, const FavouritesStore& store, char sep, MenuCommands commands,
                          bool fixed_u) {
  for (const Favourite& f : store.occupied(kConstructions)) fav.addMenu(f.section, ConstructionListing(f, sep, fixed_u));
  fav.addMenu(keys::kVoid, "------------");
  fav.addMenu(keys::kDefine, common::str(8881));
  fav.addMenu(keys::kErase, common::str(8952));
  if (commands.catalogue) fav.addMenu(keys::kCatalogue, common::str(8882));
  if (commands.sibling_import) fav.addMenu(keys::kSibling, common::str(17428));
}

void FillMaterialMenu(vbf::ToolButton& fav, const FavouritesStore& store, char sep) {
  for (const Favourite& f : store.occupied(kMaterials)) fav.addMenu(f.section, MaterialListing(f, sep));
  fav.addMenu(keys::kVoid, "------------");
  fav.addMenu(keys::kDefine, common::str(15978));
  fav.addMenu(keys::kErase, common::str(15979));
  fav.addMenu(keys::kCatalogue, common::str(15980));
}

bool IsCommandKey(std::string_view key) {
  // The separator's key counts as a command too, so a click on the dashes isn't taken for a
  // favourite's section. A fixed item with a new key has to be added here as well.
  return key == keys::kVoid || key == keys::kDefine || key == keys::kErase || key == keys::kCatalogue ||
         key == keys::kSibling;
}

}  // namespace favourites
