// shares.cpp: largest-remainder rounding of parts of a whole.
#include "main/certificate/shares.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/rounded_parts.h"
#include "platform/text/decimal_text.h"

namespace certificate {

// Turns values into rounded figures that still add up. Exact shares are computed in double as
// value * 1000 / whole, and RoundToTarget then spreads the rounding over the set. PartsMakingTotal
// only derives the decimals from the mask and leaves the rounding to the common function.
double Hundredths(double value) { return platform::text::scaled_decimal_text(value, 2); }

std::vector<float> PartsMakingTotal(const std::vector<float>& parts, float total, std::string_view mask) {
  const std::size_t point = mask.find('.');
  const int decimals = point == std::string_view::npos ? 0 : static_cast<int>(mask.size() - point - 1);
  return common::PartsMakingTotal(parts, total, decimals);
}

std::vector<long> SharesInTenths(const std::vector<float>& values, float total) {
  // Written as a negation so that a NaN total also gives zeros.
  if (!(total > 0)) return std::vector<long>(values.size(), 0);
  std::vector<double> exact;
  double exact_sum = 0;
  for (const float value : values) {
    exact.push_back(static_cast<double>(value) * 1000.0 / total);
    exact_sum += exact.back();
  }
  // The target is the rounded sum of the shares, not 1000: values covering half of the total make
  // 500.
  return RoundToTarget(exact, std::lround(exact_sum));
}

std::vector<long> SharesMakingTotal(const std::vector<float>& values, float total, float denominator) {
  std::vector<long> tenths;
  if (denominator == 0) return std::vector<long>(values.size(), 0);
  std::vector<double> exact;
  double sum = 0;
  for (const float value : values) {
    exact.push_back(static_cast<double>(value) * 1000.0 / denominator);
    sum += static_cast<double>(value);
  }
  const double total_tenths = static_cast<double>(total) * 1000.0 / denominator;
  // For 25, 6, 5 and 4 of 43.2 the exact shares are about 578.7, 138.9, 115.7 and 92.6, and the
  // target is 926. Their whole parts make 923, so the three largest remainders go up and the last
  // share stays 92.
  if (std::fabs(sum * 1000.0 / denominator - total_tenths) <= 0.5)
    return RoundToTarget(exact, std::lround(total_tenths));
  for (const double share : exact) tenths.push_back(std::lround(share));
  return tenths;
}

}  // namespace certificate
