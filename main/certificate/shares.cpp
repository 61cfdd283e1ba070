// shares.cpp: largest-remainder rounding of shares.
#include "main/certificate/shares.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace certificate {

std::vector<long> SharesInTenths(const std::vector<float>& values, float total) {
  std::vector<long> tenths;
  if (!(total > 0)) return std::vector<long>(values.size(), 0);
  std::vector<std::pair<double, std::size_t>> remainders;
  double exact_sum = 0;
  long floor_sum = 0;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const double exact = static_cast<double>(values[i]) * 1000.0 / total;
    exact_sum += exact;
    tenths.push_back(static_cast<long>(std::floor(exact)));
    floor_sum += tenths.back();
    // Equal shares must tie whatever the floating-point noise of their sizes: the earlier line wins.
    remainders.emplace_back(std::round((exact - std::floor(exact)) * 1e6) / 1e6, i);
  }
  std::stable_sort(remainders.begin(), remainders.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  const long missing = std::lround(exact_sum) - floor_sum;
  for (long k = 0; k < missing && k < static_cast<long>(remainders.size()); ++k) ++tenths[remainders[k].second];
  return tenths;
}

}  // namespace certificate
