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

}  // namespace calc
