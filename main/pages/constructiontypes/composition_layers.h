// composition_layers.h: moving whole layers of a construction type: every per-layer value of the
// record (the shown values, the conductivity and tapered-layer tables, the fill and the reserved
// per-layer blocks) goes with its layer.
#pragma once

#include <array>

#include "common/records/composition_record.h"

namespace constructiontypes {

// Layer slot i (0..14) of the result holds the layer that was in slot source[i].
void PermuteLayers(common::records::CompositionRecord& r, const std::array<int, 15>& source);

// Every per-layer value of slot `from_slot` of `from` into slot `to_slot` of `to` (slots 0..14).
void CopyLayerSlot(const common::records::CompositionRecord& from, int from_slot, common::records::CompositionRecord& to,
                   int to_slot);

// An empty layer: every per-layer value 0 or empty, counted in U, drawn without fill.
void ClearLayerSlot(common::records::CompositionRecord& r, int slot);

// The auxiliary data sets of an imported layer, slot `slot` of `from` into the same slot of `to`: the
// conductivity calculation's and the tapered layer's when the source marks them (-1; otherwise their
// marks are cleared), the third set when the source marks it (otherwise `to` keeps its own).
void ImportAuxiliarySets(const common::records::CompositionRecord& from, common::records::CompositionRecord& to,
                         int slot);

// The order that reverses layers 0..last-1 and leaves the others.
[[nodiscard]] std::array<int, 15> ReversedOrder(int last);

// The order that moves layer `row` (1..14) one place up.
[[nodiscard]] std::array<int, 15> MovedUpOrder(int row);

}  // namespace constructiontypes
