// favourites_store.h: the user's favourite constructions and materials, kept outside any task in the
// per-user settings under the application key "Brandel Software", which the maker's other thermal
// programs read and write too: 20 sections per family ("FavComp1".."FavComp20", "FavMat1".."FavMat20"),
// each a "Name" and numbers in the locale's text of a single-precision value. Slot 1 is the newest;
// adding pushes every slot down (slot 20 falls out); removing closes the gaps. A slot is free when its
// section is missing or its name begins with "Not Used". Every call reads the settings afresh.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/settings/settings_store.h"

namespace favourites {

inline constexpr std::string_view kApplication = "Brandel Software";
inline constexpr std::string_view kFreeName = "Not Used";
inline constexpr int kSlots = 20;

// A family of sections: its prefix and the names of its numbers (after "Name").
struct Family {
  std::string_view prefix;
  std::vector<std::string_view> numbers;
};
// "FavComp": U [W/(m2K)], R [m2K/W].
extern const Family kConstructions;
// "FavMat": D [m], Lambda [W/(mK)], C [J/(kgK)], Ro [kg/m3], MiZ, MiL.
extern const Family kMaterials;

struct Favourite {
  std::string section;  // "FavComp3"
  std::string name;
  std::vector<float> numbers;  // in the family's order
};

[[nodiscard]] bool IsFreeName(std::string_view name);

class FavouritesStore {
 public:
  FavouritesStore(platform::settings::SettingsStore& settings, char decimal_separator)
      : settings_(settings), separator_(decimal_separator) {}

  // The occupied slots in slot order.
  [[nodiscard]] std::vector<Favourite> occupied(const Family& family) const;
  // One section as stored (missing values as "Not Used" and 0).
  [[nodiscard]] Favourite read(const Family& family, std::string_view section) const;
  // Slot 1 gets the new favourite, the others move down by one, free slots written as free.
  [[nodiscard]] bool add(const Family& family, std::string_view name, const std::vector<float>& numbers);
  // Deletes every section of the family not in `kept`, then moves the occupied ones to 1..n.
  [[nodiscard]] bool remove(const Family& family, const std::vector<std::string>& kept);

 private:
  platform::settings::SettingsStore& settings_;
  char separator_;
};

[[nodiscard]] std::string SectionName(const Family& family, int slot);

// What the menus and the removal list show: the first 50 characters of the trimmed name, "... (U=", U
// and " W/m2K)". `fixed` gives U two decimals (the ground page), else "##0.00#".
[[nodiscard]] std::string ConstructionListing(const Favourite& f, char separator, bool fixed = false);
// "... (lambda=" λ "###0.000", " W/mK, mi=" the winter factor "########0.0##", ")".
[[nodiscard]] std::string MaterialListing(const Favourite& f, char separator);

}  // namespace favourites
