// rounded_parts.cpp: largest-remainder rounding of parts of a whole.
#include "common/rounded_parts.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "common/number_mask.h"

namespace common {

std::vector<long> RoundToTarget(const std::vector<double>& exact, long target) {
  std::vector<long> units;
  std::vector<std::pair<double, std::size_t>> remainders;
  long floor_sum = 0;
  for (std::size_t i = 0; i < exact.size(); ++i) {
    units.push_back(static_cast<long>(std::floor(exact[i])));
    floor_sum += units.back();
    // Equal parts must tie whatever the floating-point noise of their sizes: the earlier line wins.
    remainders.emplace_back(std::round((exact[i] - std::floor(exact[i])) * 1e6) / 1e6, i);
  }
  std::stable_sort(remainders.begin(), remainders.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  const long missing = target - floor_sum;
  const long n = static_cast<long>(remainders.size());
  for (long k = 0; k < missing && k < n; ++k) ++units[remainders[static_cast<std::size_t>(k)].second];
  for (long k = 0; k < -missing && k < n; ++k) --units[remainders[static_cast<std::size_t>(n - 1 - k)].second];
  return units;
}

std::vector<float> PartsMakingTotal(const std::vector<float>& parts, float total, int decimals) {
  const double unit = std::pow(10.0, decimals);
  std::vector<double> exact;
  double sum = 0;
  for (const float part : parts) {
    exact.push_back(static_cast<double>(part) * unit);
    sum += static_cast<double>(part);
  }
  if (parts.empty() || !(std::fabs(sum - static_cast<double>(total)) * unit <= 0.5)) return parts;
  const std::string mask = decimals > 0 ? "0." + std::string(static_cast<std::size_t>(decimals), '0') : "0";
  const long target = std::lround(static_cast<double>(ValueThroughMask(total, mask)) * unit);
  std::vector<float> rounded;
  for (const long units : RoundToTarget(exact, target)) rounded.push_back(static_cast<float>(static_cast<double>(units) / unit));
  return rounded;
}

}  // namespace common
