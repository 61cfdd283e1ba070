// lighting_power.h: the estimate of the installed lighting power of a space (ČSN 73 0331-1 A.5,
// EN 15193-1 annex C): the tables of the space types (required illuminance and area-use factor), the
// light sources, the specific power of the lighting systems by the room index and the constant-
// illuminance factors, and the arithmetic in single precision.
#pragma once

#include <array>

namespace calculators::lighting {

struct SpaceType {
  int text;          // string id of its list item
  int illuminance;   // E [lx]
  float areaFactor;  // F,CA
};
// The 26 table items of the space-type list; the list's last item (8126) is the user's own.
extern const std::array<SpaceType, 26> kSpaceTypes;
inline constexpr int kOwnSpaceTypeText = 8126;

struct TableFactor {
  int text;      // string id of its list item
  float factor;  // F,L or F,C
};
// The 19 light sources (F,L); the list's last item (9336) is the user's own.
extern const std::array<TableFactor, 19> kLightSources;
inline constexpr int kOwnLightSourceText = 9336;
// The 5 constant-illuminance systems (F,C); the list's last item (16880) is the user's own.
extern const std::array<TableFactor, 5> kConstantIlluminance;
inline constexpr int kOwnConstantIlluminanceText = 16880;

// The four light distributions of the specific-power table (string ids 16861..16864); the list's
// fifth item is the user's own.
inline constexpr int kDistributions = 4;

// The room index of a typical room: L·W / ((W + L)·h), 1 when the denominator is not positive.
[[nodiscard]] float RoomIndexOfTypicalRoom(float length, float width, float height);
// The specific power p [W/(m2·lx)] of a distribution at the room index k: the first node's value up to
// 0.6, the last one's above 5, linear between the nodes (intervals open below, closed above).
[[nodiscard]] float SpecificPower(int distribution, float roomIndex);
// P [W] = p·A·E·F,CA·F,L·0.8/MF with MF = 2·F,C − 1 (0.1 when not positive), in this order.
[[nodiscard]] float InstalledPower(float specificPower, float area, float illuminance, float areaFactor,
                                   float sourceFactor, float constantFactor);

}  // namespace calculators::lighting
