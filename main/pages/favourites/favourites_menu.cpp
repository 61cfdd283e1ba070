#include "main/pages/favourites/favourites_menu.h"

namespace favourites {

void FillConstructionMenu(vbf::ToolButton& fav, const FavouritesStore& store, char sep, MenuCommands commands,
                          bool fixed_u) {
  for (const Favourite& f : store.occupied(kConstructions)) fav.addMenu(f.section, ConstructionListing(f, sep, fixed_u));
  fav.addMenu(keys::kVoid, "------------");
  fav.addMenu(keys::kDefine, "Definovat oblíbenou konstrukci...");
  fav.addMenu(keys::kErase, "Odstranit oblíbenou konstrukci...");
  if (commands.catalogue) fav.addMenu(keys::kCatalogue, "Vybrat konstrukci z katalogu...");
  if (commands.sibling_import) fav.addMenu(keys::kSibling, "Načíst konstrukci z programu...");
}

void FillMaterialMenu(vbf::ToolButton& fav, const FavouritesStore& store, char sep) {
  for (const Favourite& f : store.occupied(kMaterials)) fav.addMenu(f.section, MaterialListing(f, sep));
  fav.addMenu(keys::kVoid, "------------");
  fav.addMenu(keys::kDefine, "Definovat oblíbený materiál...");
  fav.addMenu(keys::kErase, "Odstranit oblíbený materiál...");
  fav.addMenu(keys::kCatalogue, "Vybrat materiál z katalogu...");
}

bool IsCommandKey(std::string_view key) {
  return key == keys::kVoid || key == keys::kDefine || key == keys::kErase || key == keys::kCatalogue ||
         key == keys::kSibling;
}

}  // namespace favourites
