// zone_tank_shares.h: the coverage shares of a kind's storage tanks kept adding up to 100 %. Pair k of
// tank row 13 + t (columns 2k − 1, 2k) names a source and its share of the tank's loss or gain. A tank
// whose shares do not add up is rewritten in proportion, or, when all its shares are 0, with the
// shares in which the kind's systems and their sources cover the demand.
#pragma once

#include <array>

namespace vbf {
class Grid;
}

namespace pages::zone {

// What the default shares follow: the list index of the number of systems (−1 none), the systems'
// shares [%], and for hot water the water temperatures that share the rise among temperature ranges.
struct CoverageDemand {
  int systemsIndex = 0;
  std::array<float, 3> systemShares{100, 0, 0};
  bool hotWater = false;
  float coldWater = 10, hotWaterTemperature = 55;
};

// D1..D9 [%]: for each named pair of tank 1, the sources of that name weighted by their systems.
[[nodiscard]] std::array<float, 9> DefaultCoverageShares(const vbf::Grid& grid, const CoverageDemand& demand,
                                                         char separator);

enum class TankShareState { Balanced, NoSource, Rewritten };

// Tank `tank` (1..5): left as it is when its shares add up to 100 (± 0.001) or it names no source;
// otherwise pairs 1..L − 1 get share·100/S (the defaults when S ≤ 0) as "##0.0" and the last named pair
// the rest to 100.
TankShareState BalanceTankShares(vbf::Grid& grid, int tank, const std::array<float, 9>& defaults, char separator);

}  // namespace pages::zone
