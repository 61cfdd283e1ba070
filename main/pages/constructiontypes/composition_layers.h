// composition_layers.h: moving whole layers of a construction type: every per-layer value of the
// record (the shown values, the conductivity and tapered-layer tables, the fill and the reserved
// per-layer blocks) goes with its layer.
#pragma once

#include <array>

#include "common/records/composition_record.h"

namespace constructiontypes {

// Layer slot i (0..14) of the result holds the layer that was in slot source[i].
void PermuteLayers(common::records::CompositionRecord& r, const std::array<int, 15>& source);

// The order that reverses layers 0..last-1 and leaves the others.
[[nodiscard]] std::array<int, 15> ReversedOrder(int last);

// The order that moves layer `row` (1..14) one place up.
[[nodiscard]] std::array<int, 15> MovedUpOrder(int row);

}  // namespace constructiontypes
