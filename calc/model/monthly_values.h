// monthly_values.h: the monthly arrays of the calculation records: 13 values hold the year (a total or
// an annual mean) in element 0 and January to December in 1..12; 12 values hold the months only, January
// in element 0.
#pragma once

#include <array>
#include <cstddef>

namespace calc {

using Monthly13 = std::array<float, 13>;
using Monthly12 = std::array<float, 12>;

// Element of month 1..12 (0 the year) of a Monthly13.
inline std::size_t M(int month) { return static_cast<std::size_t>(month); }

// The year of a 13-value array as the building sums form it from the months: the running sum of
// January..December, each addition stored as a Single. Element 0 as the hourly passes leave it holds the
// same energy added hour by hour, which drifts from this by the Single's rounding over 8 760 additions.
[[nodiscard]] inline float YearOfMonths(const Monthly13& values) {
  float year = 0.0f;
  for (int m = 1; m <= 12; ++m) year = static_cast<float>(static_cast<double>(year) + values[M(m)]);
  return year;
}

}  // namespace calc
