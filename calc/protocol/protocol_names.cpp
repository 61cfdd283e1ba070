// protocol_names.cpp: the name tables of carriers, air devices and source types.
#include "calc/protocol/protocol_names.h"

#include <array>
#include <cstddef>

namespace calc {
namespace {

template <std::size_t N>
std::string Lookup(const std::array<const char*, N>& table, int code) {
  if (code < 0 || static_cast<std::size_t>(code) >= N) return {};
  return table[static_cast<std::size_t>(code)];
}

constexpr std::array<const char*, 14> kCarriers = {
    "zemní plyn",          "černé uhlí",          "hnědé uhlí",
    "propan butan/LPG",    "topný olej",          "elektřina ze sítě",
    "dřevěné peletky",     "kusové dřevo a štěpka", "účinná SZTE s OZE nad 80%",
    "účinná SZTE s OZE do 80% včetně", "ostatní SZTE", "ostatní energonositele",
    "odpadní teplo z technologie", "obecný energonositel (individuální zadání)"};

constexpr std::array<const char*, 4> kAirDevices = {
    "1 ventilátor pro podtlakové větrání", "přívodní VZT jednotka s 1 ventilátorem, přetlak. větrání",
    "odvodní VZT jednotka s 1 ventilátorem, podtlak. větrání", "přívodně odvodní VZT jednotka se 2 ventilátory"};

constexpr std::array<const char*, 42> kHeatSourceRegisterTypes = {
    "nespecifikován", "Přímotopné vytápění", "Elektrokotel", "Elektrokotel s akumulací",
    "Elektrická akumulační kamna", "Tepelné čerpadlo (elektřina/elektřina)", "Elektřina - jiné", "Plynový kotel",
    "Kondenzační plynový kotel", "Kondenzační plynový kotel s akumulací", "Lokální plynové topidlo (WAW)",
    "Tepelné čerpadlo (plyn/elektřina)", "Plynové ohřívače vzduchu", "Plynový průtokový ohřívač vody",
    "Zásobníkový průtokový ohřívač vody", "Plynová kachlová kamna nebo krb", "Spalovací motor na plynná paliva",
    "Kogenerační jednotka spalující plyn", "Plynová mikroturbína", "Plynné palivo - jiné", "Kotel na naftu",
    "Kotel na LTO", "Kotel na zkapalněný propan-butan", "Spalovací motor na kapalná paliva",
    "Kogenerační jednotka spalující kapalná paliva", "Mikroturbína na kapalná paliva", "Kapalné palivo - jiné",
    "Kotel na uhlí s ručním přikládáním", "Kotel na uhlí s automatickým přikládáním",
    "Kotel na koks s ručním přikládáním", "Kotel na koks s automatickým přikládáním",
    "Kotel na biomasu (dřevo) s ručním přikládáním", "Kotel na biomasu (dřevo) s automatickým přikládáním",
    "Kotel na biomasu (pelety) s automatickým přikládáním", "Kotel na biomasu (štěpka) s automatickým přikládáním",
    "Kotel na nedřevní biomasu s automatickým přikládáním", "Krb na dřevo s teplovodním výměníkem",
    "Lokální topidlo na pevné palivo", "Pevné palivo - jiné", "Objektová předávací stanice", "CZT",
    "Jiný zdroj tepla"};

constexpr std::array<const char*, 7> kColdSourceRegisterTypes = {
    "nespecifikován",
    "Zdroj chladu s vodou chlazeným kondenzátorem",
    "Absorpční jednostupňový zdroj chladu s vodou chlazeným kondenzátorem",
    "Absorpční dvoustupňový zdroj chladu s vodou chlazeným kondenzátorem",
    "Zdroj chladu se vzduchem chlazeným kondenzátorem",
    "Lokální zdroje chladu se vzduchem chlazeným kondenzátorem",
    "Jiný zdroj chladu"};

constexpr std::array<const char*, 13> kCoolingSourceKinds = {
    "píst. a scroll kompresor, vodou chlazený kondenzátor",
    "píst. a scroll kompresor, vzduchem chlazený kondenzátor",
    "šroubový kompresor s vodou chlazeným kondenzátorem",
    "šroubový kompresor se vzduchem chlazeným kondenzátorem",
    "turbokompresor s vodou chlazeným kondenzátorem",
    "kompakt. klimat. jednotka, vzduchem chlazený kondenzátor",
    "split systém se vzduchem chlazeným kondenzátorem",
    "multi-split systém se vzduchem chlazeným kondenzátorem",
    "VRV systém se vzduchem chlazeným kondenzátorem",
    "absorpční jednostup. chlazení, vodou chlazený kondenzátor",
    "adiabatické chlazení nebo volné chlazení (free-cooling)",
    "obecný typ kompresorového zdroje chladu",
    "obecný typ absorpčního zdroje chladu"};

}  // namespace

std::string EnergyCarrierName(int code) { return Lookup(kCarriers, code); }

std::string CarrierHeadingText(int code, common::FactorEdition edition) {
  return common::ReferenceCarrierHeading(code, edition);
}

std::string AirDeviceTypeName(int type) { return Lookup(kAirDevices, type); }
std::string HeatSourceTypeName(int code) { return Lookup(kHeatSourceRegisterTypes, code); }
std::string CoolingSourceTypeName(int code) { return Lookup(kColdSourceRegisterTypes, code); }
std::string CoolingSourceKindName(int code) { return Lookup(kCoolingSourceKinds, code); }

}  // namespace calc
