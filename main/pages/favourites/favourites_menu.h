// favourites_menu.h: the favourites menus of the type pages' "FAV" toolbar buttons: one item per
// occupied slot (key the section name, text its listing), then the separator and the commands the page
// offers. The pages dispatch a click by the item's key: a key of no command is a favourite's section.
#pragma once

#include <string_view>

#include "main/pages/favourites/favourites_store.h"
#include "platform/forms/bars.h"

namespace favourites {

namespace keys {
inline constexpr std::string_view kVoid = "VOID";
inline constexpr std::string_view kDefine = "DEFINE";
inline constexpr std::string_view kErase = "ERASE";
inline constexpr std::string_view kCatalogue = "CATAL";
inline constexpr std::string_view kSibling = "HESTU";
}  // namespace keys

// Which commands follow the favourites (always the separator, DEFINE and ERASE).
struct MenuCommands {
  bool catalogue = true;
  bool sibling_import = false;  // "Načíst konstrukci z programu..."
};

// Appends the favourite constructions and the commands (the menu is not cleared first).
void FillConstructionMenu(vbf::ToolButton& fav, const FavouritesStore& store, char separator, MenuCommands commands,
                          bool fixed_u = false);
// Appends the favourite materials, the separator, DEFINE, ERASE and CATAL.
void FillMaterialMenu(vbf::ToolButton& fav, const FavouritesStore& store, char separator);

// True for the keys of the fixed items.
[[nodiscard]] bool IsCommandKey(std::string_view key);

}  // namespace favourites
