#include "common/numeric.h"

#include <algorithm>
#include <cmath>

namespace common {

double IntegerPower(double base, int16_t n) {
  double r = 1.0;
  for (int i = 0; i < n; ++i) r *= base;
  return r;
}

int ParitySign(int16_t n) { return n % 2 == 0 ? 1 : -1; }

double Power(double base, double exponent) {
  // Zero to any power but 0 is 0, a negative one included: no division by zero reaches the caller.
  if (base == 0.0) return exponent == 0.0 ? 1.0 : 0.0;
  const bool whole = std::trunc(exponent) == exponent && std::fabs(exponent) <= 32767.0;
  if (!whole) return base > 0.0 ? std::exp(exponent * std::log(base)) : 0.0;
  const auto n = static_cast<int16_t>(exponent);
  const auto abs_n = static_cast<int16_t>(n < 0 ? -n : n);
  if (base > 0.0) return n >= 0 ? IntegerPower(base, n) : 1.0 / IntegerPower(base, abs_n);
  const double m = IntegerPower(std::fabs(base), abs_n);
  const int s = ParitySign(n);
  return n >= 0 ? s * m : s / m;
}

int MonthOfHour(int hour) {
  const auto it = std::lower_bound(kMonthEndHour.begin(), kMonthEndHour.end(), hour);
  return static_cast<int>(it - kMonthEndHour.begin()) + 1;
}

void SumHourlyToDailyMonthly(std::span<const float, 8760> hourly_wh, std::span<float, 365> daily_kwh,
                             std::span<float, 12> monthly_kwh) {
  std::fill(daily_kwh.begin(), daily_kwh.end(), 0.0f);
  std::fill(monthly_kwh.begin(), monthly_kwh.end(), 0.0f);
  int month = 0;
  for (int h = 1; h <= 8760; ++h) {
    if (h > kMonthEndHour[static_cast<std::size_t>(month)]) ++month;
    // The quotient is formed in double and added to the single-precision sum in double, which is
    // rounded once per hour; a float quotient added in float drifts from that in the last places.
    const double kwh = hourly_wh[static_cast<std::size_t>(h - 1)] / 1000.0;
    daily_kwh[static_cast<std::size_t>((h - 1) / 24)] += kwh;
    monthly_kwh[static_cast<std::size_t>(month)] += kwh;
  }
}

}  // namespace common
