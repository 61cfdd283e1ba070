/*
 * Computes the area left after the openings, which may be negative, and narrows it to float only
 * when it fits.
 */
#include "main/calculators/net_area.h"

#include <cmath>
#include <limits>

namespace calculators {

std::optional<float> NetArea(double a, double b, double c, double d, double count) {
  const double n = std::nearbyint(count);
  // The negated test also refuses a NaN count.
  if (!(n >= -32768 && n <= 32767)) return std::nullopt;
  const double area = static_cast<float>(a) * static_cast<float>(b) - n * static_cast<float>(c) * static_cast<float>(d);
  if (!std::isfinite(area) || std::fabs(area) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(area);
}

}  // namespace calculators
