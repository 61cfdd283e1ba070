// resistance_from_u.h: the thermal resistance of a construction's layers from its known U (without
// the ground): R = 1/U - Rsi - Rse. Not bounded: a U above 1/(Rsi + Rse) gives a negative R.
#pragma once

#include <optional>

namespace calculators {

// Nothing while U is not above 0.
[[nodiscard]] std::optional<float> ResistanceFromU(float u, float rsi, float rse);

}  // namespace calculators
