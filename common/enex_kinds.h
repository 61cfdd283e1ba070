// enex_kinds.h: the source categories of the national certificate register (ENEX) that an equipment
// type names by list position after item 0 "nespecifikován" (text 15823): heat sources 1..41, cold
// sources 1..6. The equipment-type page and the zone's source dialogs list them alike.
#pragma once

#include <iterator>
#include <string>
#include <string_view>

namespace common {

inline constexpr std::string_view kHeatSourceEnexKinds[] = {
    "Přímotopné vytápění", "Elektrokotel", "Elektrokotel s akumulací", "Elektrická akumulační kamna",
    "Tepelné čerpadlo (elektřina/elektřina)", "Elektřina - jiné", "Plynový kotel", "Kondenzační plynový kotel",
    "Kondenzační plynový kotel s akumulací", "Lokální plynové topidlo (WAW)", "Tepelné čerpadlo (plyn/elektřina)",
    "Plynové ohřívače vzduchu", "Plynový průtokový ohřívač vody", "Zásobníkový průtokový ohřívač vody",
    "Plynová kachlová kamna nebo krb", "Spalovací motor na plynná paliva", "Kogenerační jednotka spalující plyn",
    "Plynová mikroturbína", "Plynné palivo - jiné", "Kotel na naftu", "Kotel na LTO",
    "Kotel na zkapalněný propan-butan", "Spalovací motor na kapalná paliva",
    "Kogenerační jednotka spalující kapalná paliva", "Mikroturbína na kapalná paliva", "Kapalné palivo - jiné",
    "Kotel na uhlí s ručním přikládáním", "Kotel na uhlí s automatickým přikládáním",
    "Kotel na koks s ručním přikládáním", "Kotel na koks s automatickým přikládáním",
    "Kotel na biomasu (dřevo) s ručním přikládáním", "Kotel na biomasu (dřevo) s automatickým přikládáním",
    "Kotel na biomasu (pelety) s automatickým přikládáním", "Kotel na biomasu (štěpka) s automatickým přikládáním",
    "Kotel na nedřevní biomasu s automatickým přikládáním", "Krb na dřevo s teplovodním výměníkem",
    "Lokální topidlo na pevné palivo", "Pevné palivo - jiné", "Objektová předávací stanice", "CZT",
    "Jiný zdroj tepla"};
inline constexpr std::string_view kColdSourceEnexKinds[] = {
    "Zdroj chladu s vodou chlazeným kondenzátorem",
    "Absorpční jednostupňový zdroj chladu s vodou chlazeným kondenzátorem",
    "Absorpční dvoustupňový zdroj chladu s vodou chlazeným kondenzátorem",
    "Zdroj chladu se vzduchem chlazeným kondenzátorem", "Lokální zdroje chladu se vzduchem chlazeným kondenzátorem",
    "Jiný zdroj chladu"};

// Item 0 of both lists: the kind is not given.
inline constexpr std::string_view kEnexKindUnspecified = "nespecifikován";

// The name of a kind by the list position a record stores: 0 "nespecifikován", then the kinds above;
// an empty text for a position beyond the list.
[[nodiscard]] inline std::string HeatSourceEnexKindName(int code) {
  if (code == 0) return std::string(kEnexKindUnspecified);
  if (code < 0 || code > static_cast<int>(std::size(kHeatSourceEnexKinds))) return {};
  return std::string(kHeatSourceEnexKinds[code - 1]);
}
[[nodiscard]] inline std::string ColdSourceEnexKindName(int code) {
  if (code == 0) return std::string(kEnexKindUnspecified);
  if (code < 0 || code > static_cast<int>(std::size(kColdSourceEnexKinds))) return {};
  return std::string(kColdSourceEnexKinds[code - 1]);
}

}  // namespace common
