/*
 * Reckons in percent how the listed sources cover a demand, and makes the shares of one tank row
 * total 100. DefaultCoverageShares multiplies each source row's fraction by its system's factor
 * and adds up the products under the pair names of row 14. BalanceTankShares takes such defaults
 * as an argument and uses them only when the row's own sum is not above zero. It alone writes to
 * the grid, and only to share cells.
 */
#include "main/pages/zone/zone_tank_shares.h"

#include <cmath>
#include <string>
#include <vector>

#include "common/number_text.h"
#include "main/pages/zonedialogs/frm_nadrze.h"
#include "platform/forms/grid.h"
#include "platform/text/fixed_text.h"

namespace pages::zone {
namespace {

std::string_view Name(const vbf::Grid& grid, int row, int col) { return platform::text::trim_blanks(grid.textMatrix(row, col)); }

// The index is one less than the number of systems. A single system counts as 1 whatever its
// share; an index outside 0 to 2 makes every factor 0.
std::array<float, 3> SystemFactors(const CoverageDemand& d) {
  const auto& s = d.systemShares;
  switch (d.systemsIndex) {
    case 0: return {1, 0, 0};
    case 1: return {s[0] / 100, s[1] / 100, 0};
    case 2: return {s[0] / 100, s[1] / 100, s[2] / 100};
    default: return {0, 0, 0};
  }
}

// The part of its system's demand each source row covers (rows 5..13): the share, or for hot water
// given by temperature its part of the rise from where the system's previous source stopped.
std::array<float, 9> SourceFractions(const vbf::Grid& grid, const CoverageDemand& d, char sep) {
  const auto number = [&](int row, int col) { return common::TextToNumber(grid.textMatrix(row, col), sep); };
  std::array<float, 9> x{};
  float rise = d.hotWaterTemperature - d.coldWater;
  // Keeps a zero or negative rise out of the division below.
  if (!(rise > 0)) rise = 45;
  for (int s = 0; s < 3; ++s) {
    float reached = d.coldWater;
    for (int q = 0; q < 3; ++q) {
      const int row = 5 + 3 * s + q;
      float& f = x[static_cast<std::size_t>(3 * s + q)];
      if (!d.hotWater) {
        const float p = number(row, 2);
        f = p >= 0 ? p / 100 : 0;
        continue;
      }
      const int mode = static_cast<int>(std::nearbyint(number(row, 2)));
      if (mode == 0) {
        f = number(row, 3) / 100;
      } else if (mode == 1) {
        f = (number(row, 4) - reached) / rise;
        // Only temperature sources move the start for the next one: from cold water at 10, sources
        // at 35 and 55 cover 25/45 and 20/45.
        reached = number(row, 4);
      } else {
        f = number(row, 3) >= 0 ? number(row, 3) / 100 : 0;
      }
    }
  }
  return x;
}

}  // namespace

std::array<float, 9> DefaultCoverageShares(const vbf::Grid& grid, const CoverageDemand& demand, char separator) {
  const auto factors = SystemFactors(demand);
  const auto fractions = SourceFractions(grid, demand, separator);
  std::array<float, 9> shares{};
  for (int i = 1; i <= 9; ++i) {
    const std::string_view pair = Name(grid, 14, 2 * i - 1);
    if (pair.empty()) continue;
    float& d = shares[static_cast<std::size_t>(i - 1)];
    for (int s = 0; s < 3; ++s) {
      if (s > 0 && !(factors[static_cast<std::size_t>(s)] > 0)) continue;
      // A source named in several rows collects from each: two systems at 50 that both name it at
      // 100 give 0.5 + 0.5, so 100 percent.
      for (int q = 0; q < 3; ++q)
        if (Name(grid, 5 + 3 * s + q, 1) == pair)
          d += factors[static_cast<std::size_t>(s)] * fractions[static_cast<std::size_t>(3 * s + q)];
    }
    d *= 100;
  }
  return shares;
}

TankShareState BalanceTankShares(vbf::Grid& grid, int tank, const std::array<float, 9>& defaults, char separator) {
  const int row = 13 + tank;
  float sum = 0;
  int last = 0;
  for (int i = 1; i <= 9; ++i) {
    sum += common::TextToNumber(grid.textMatrix(row, 2 * i), separator);
    if (!Name(grid, row, 2 * i - 1).empty()) last = i;
  }
  // The sum includes unnamed pairs and is tested first, so a row without names that totals 100 is
  // Balanced, not NoSource.
  if (std::fabs(sum - 100) <= 0.001f) return TankShareState::Balanced;
  if (last == 0) return TankShareState::NoSource;
  std::vector<float> values;
  for (int i = 1; i <= last; ++i) {
    const float share = common::TextToNumber(grid.textMatrix(row, 2 * i), separator);
    values.push_back(sum > 0 ? share * 100 / sum : defaults[static_cast<std::size_t>(i - 1)]);
  }
  const auto texts = zonedialogs::ClosedShares(values, separator);
  // Pairs after the last named one keep their text.
  for (int i = 1; i <= last; ++i) grid.setTextMatrix(row, 2 * i, texts[static_cast<std::size_t>(i - 1)]);
  return TankShareState::Rewritten;
}

}  // namespace pages::zone
