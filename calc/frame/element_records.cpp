// element_records.cpp: the run-wide rounding of the calculation (see element_records.h).
#include "calc/frame/element_records.h"

#include <cmath>
#include <limits>

namespace calc {

int32_t RoundToInteger(double x, RoundingMode mode) {
  if (std::isnan(x)) return 0;
  double r = 0.0;
  if (mode == RoundingMode::Upward) {
    r = std::ceil(x);
  } else {
    r = std::floor(x + 0.5);
    // A half goes to the even neighbour, as the processor's default rounding does.
    if (r - x == 0.5 && std::fmod(r, 2.0) != 0.0) r -= 1.0;
  }
  constexpr double kLow = std::numeric_limits<int32_t>::min();
  constexpr double kHigh = std::numeric_limits<int32_t>::max();
  if (r < kLow) return std::numeric_limits<int32_t>::min();
  if (r > kHigh) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(r);
}

float StoreSingle(double x, RoundingMode mode) {
  auto f = static_cast<float>(x);
  if (mode == RoundingMode::Upward && std::isfinite(x) && static_cast<double>(f) < x) {
    f = std::nextafter(f, std::numeric_limits<float>::infinity());
  }
  return f;
}

}  // namespace calc
