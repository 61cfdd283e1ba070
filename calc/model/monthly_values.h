// monthly_values.h: the monthly arrays of the calculation records: 13 values hold the year (a total or
// an annual mean) in element 0 and January to December in 1..12; 12 values hold the months only, January
// in element 0.
#pragma once

#include <array>

namespace calc {

using Monthly13 = std::array<float, 13>;
using Monthly12 = std::array<float, 12>;

}  // namespace calc
