// entered_values.cpp: clamping and rounding of entered values.
#include "common/records/entered_values.h"

#include <cmath>
#include <limits>

namespace common::records {

float stored_unit_factor(float entered) {
  if (entered > 1.0f) return 1.0f;
  if (entered < 0.0f) return 0.0f;
  return entered;
}

std::optional<int16_t> stored_piece_count(float entered) {
  const float rounded = std::nearbyint(entered);  // default rounding: a half to the even neighbour
  if (!std::isfinite(rounded) || rounded > std::numeric_limits<int16_t>::max() ||
      rounded < std::numeric_limits<int16_t>::min())
    return std::nullopt;
  return rounded < 0 ? int16_t{0} : static_cast<int16_t>(rounded);
}

}  // namespace common::records
