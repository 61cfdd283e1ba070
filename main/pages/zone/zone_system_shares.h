// zone_system_shares.h: the systems of the three kinds (heating, cooling, hot water) on the zone page:
// their controls, the derivation of the last system's share from the others, and the defaults a
// new number of systems brings.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace pages::zone {

// The controls of one kind of system.
struct SystemKind {
  int countChoice;              // cmbPocetSoustav(countChoice): number of systems − 1
  std::array<int, 3> shares;    // txtNumber indexes of the annual shares of systems 1..3
  int systemTabs;               // SSTab1(systemTabs): one tab per system
  int grid;                     // grdTZB(grid): rows 1..3 the monthly shares, (1, 13) the monthly flag
  int tankChoice;               // cmbPocetSoustav(tankChoice): number of tanks 0..5
  int tankTabs;                 // SSTab1(tankTabs): one tab per tank
  std::span<const int> tankFields;  // txtNumber indexes of tank 1's inputs
  int tankList;                 // lstTZB(tankList) and cmdEditTZB(tankList): tank 1's coverage and its edit
  bool noTankClearsMarkers;     // no tank clears the out-of-range marks of tank 1's inputs
};

[[nodiscard]] std::span<const SystemKind> SystemKinds();

// The shares written by the derivation; an empty one is left as it stands.
struct DerivedShares {
  std::optional<float> system1, system2, system3;
};

// `count` is the list index of the number of systems (−1: nothing chosen, nothing written); s1 and s2
// the shares of systems 1 and 2 as typed. The last system takes what the others leave (it may come
// out negative).
[[nodiscard]] DerivedShares DeriveSystemShares(int count, float s1, float s2);

// The shares a new number of systems (list index) starts with: 100/0/0, 80/20/0, 60/30/10.
[[nodiscard]] std::array<float, 3> DefaultSystemShares(int count);

inline constexpr std::string_view kSharePattern = "#########0.0##";

}  // namespace pages::zone
