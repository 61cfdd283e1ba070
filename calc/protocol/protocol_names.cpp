// protocol_names.cpp: the name tables of carriers, air devices and source types.
#include "calc/protocol/protocol_names.h"

#include <array>
#include <cstddef>

#include "common/enex_kinds.h"

namespace calc {
namespace {

// N is deduced from the table, so the bound follows the array's declared size. With the 14
// carriers, code 13 gives the last name and code 14 an empty text.
template <std::size_t N>
std::string Lookup(const std::array<const char*, N>& table, int code) {
  if (code < 0 || static_cast<std::size_t>(code) >= N) return {};
  return table[static_cast<std::size_t>(code)];
}

// The position is the carrier code, so code 5 is "elektřina ze sítě"; inserting or reordering
// entries renames the codes after them. The declared size must match the number of texts: missing
// ones would be null pointers, which Lookup cannot turn into a string.
constexpr std::array<const char*, 14> kCarriers = {
    "zemní plyn",          "černé uhlí",          "hnědé uhlí",
    "propan butan/LPG",    "topný olej",          "elektřina ze sítě",
    "dřevěné peletky",     "kusové dřevo a štěpka", "účinná SZTE s OZE nad 80%",
    "účinná SZTE s OZE do 80% včetně", "ostatní SZTE", "ostatní energonositele",
    "odpadní teplo z technologie", "obecný energonositel (individuální zadání)"};

// Indexed by device type: 0 to 2 are the devices with one fan, 3 is the unit with two.
constexpr std::array<const char*, 4> kAirDevices = {
    "1 ventilátor pro podtlakové větrání", "přívodní VZT jednotka s 1 ventilátorem, přetlak. větrání",
    "odvodní VZT jednotka s 1 ventilátorem, podtlak. větrání", "přívodně odvodní VZT jednotka se 2 ventilátory"};

// Indexed by source type and not grouped by principle: absorption cooling stands at 9 and again,
// as the general type, at 12, with adiabatic or free cooling at 10 and the general compressor
// source at 11. Code that tests for a principle therefore cannot use a simple range.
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
std::string HeatSourceTypeName(int code) { return common::HeatSourceEnexKindName(code); }
// This takes a different code from CoolingSourceKindName: the register designations run over 0..6,
// the protocol's kinds over 0..12. Code 8 is a VRV system there and lies outside the range here,
// so the two are not interchangeable.
std::string CoolingSourceTypeName(int code) { return common::ColdSourceEnexKindName(code); }
std::string CoolingSourceKindName(int code) { return Lookup(kCoolingSourceKinds, code); }

}  // namespace calc
