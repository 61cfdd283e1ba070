// entered_values.h: what the pages store for values entered into fields of the solar-system records:
// a factor held to 0..1 and a number of pieces rounded into a 16-bit field.
#pragma once

#include <cstdint>
#include <optional>

namespace common::records {

// An entered factor clamped to 0..1.
[[nodiscard]] float stored_unit_factor(float entered);
// An entered number of pieces: the nearest integer (a half to the even neighbour), negative values as
// 0; nullopt when it does not fit a 16-bit field (the field then keeps its value).
[[nodiscard]] std::optional<int16_t> stored_piece_count(float entered);

}  // namespace common::records
