/*
 * Moves, clears and imports the layers of a composition record by copying raw bytes. One walker
 * goes through the record layout, picks the fields named in a list and hands over byte offsets for
 * a target and a source slot; the editing functions supply the copy or clear step. A per-layer
 * field missing from kLayerFields therefore stays behind when its layer moves. The two order
 * functions build index arrays of the kind PermuteLayers takes and touch no record. Slot numbers
 * are not checked here, so callers must pass 0 to 14.
 */
#include "main/pages/constructiontypes/composition_layers.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <span>
#include <string_view>
#include <vector>

namespace constructiontypes {
namespace {

namespace rec = common::records;

// The fields that belong to a layer; RezervaVrstvy6 and VyjmutaVrstva stay where they are.
constexpr std::string_view kLayerFields[] = {
    "Pouzit", "NazevVrstvy", "D", "La", "C", "Ro", "Mi", "VypL_Volby", "VypL_Vzduch", "VypL_Rozmery", "VypL_Texty",
    "VypL_Hodnoty", "VypL_C", "VypL_Ro", "VypL_Volby2", "Spad1", "Spad2", "Spad3", "RezervaVrstvy1",
    "RezervaVrstvy2", "RezervaVrstvy3", "RezervaVrstvy4", "RezervaVrstvy5", "Barva", "BarvaPopis", "Nezapocitat"};

// The auxiliary data sets of a layer, as far as they fill whole fields: the conductivity calculation's
// (besides its options, VypL_Volby2 0..4), the tapered layer's parts (besides its mark, VypL_Volby2 5)
// and the third set, which no control shows.
constexpr std::string_view kConductivitySet[] = {"VypL_Volby", "VypL_Vzduch", "VypL_Rozmery", "VypL_Texty",
                                                 "VypL_Hodnoty", "VypL_C", "VypL_Ro"};
constexpr std::string_view kTaperedSet[] = {"Spad1", "Spad2", "Spad3"};
constexpr std::string_view kThirdSet[] = {"RezervaVrstvy1", "RezervaVrstvy2", "RezervaVrstvy3", "RezervaVrstvy4",
                                          "RezervaVrstvy5"};
constexpr std::size_t kTaperedMark = 5;  // of VypL_Volby2

// Calls `copy(offset of the element in slot `to`, offset of the element in slot `from`, width)` for
// every element of the per-layer fields named.
template <class F>
void ForEachLayerElement(std::span<const std::string_view> names, std::size_t to, std::size_t from, F&& copy) {
  for (const rec::Field& f : rec::CompositionRecord::layout().fields) {
    if (std::find(names.begin(), names.end(), f.name) == names.end()) continue;
    // A field may hold several values per layer, stored column after column: with 20 slots, slot 3
    // of column 2 is element 3 + 20 * 2 = 43. A field shorter than kLayerSlots counts as one
    // column.
    const std::size_t columns = f.count >= rec::kLayerSlots ? f.count / rec::kLayerSlots : 1;
    const std::size_t slots = f.count / columns;  // 20, or 19 for the in-use flags and the names
    const std::size_t w = f.element_bytes();
    for (std::size_t k = 0; k < columns; ++k) copy(f.offset + w * (to + slots * k), f.offset + w * (from + slots * k), w);
  }
}

}  // namespace

void PermuteLayers(rec::CompositionRecord& r, const std::array<int, 15>& source) {
  // The snapshot is needed because the record is rewritten in place: in a swap of slots 0 and 1,
  // slot 0 is overwritten before slot 1 reads it.
  const std::vector<char> before(r.bytes().begin(), r.bytes().end());
  std::span<char> bytes = r.mutable_bytes();
  for (std::size_t i = 0; i < source.size(); ++i)
    ForEachLayerElement(kLayerFields, i, static_cast<std::size_t>(source[i]), [&](std::size_t to, std::size_t from, std::size_t w) {
      std::memcpy(bytes.data() + to, before.data() + from, w);
    });
}

void CopyLayerSlot(const rec::CompositionRecord& from, int from_slot, rec::CompositionRecord& to, int to_slot) {
  // Copying from a separate buffer lets `from` and `to` be the same record.
  const std::vector<char> source(from.bytes().begin(), from.bytes().end());
  std::span<char> bytes = to.mutable_bytes();
  ForEachLayerElement(kLayerFields, static_cast<std::size_t>(to_slot), static_cast<std::size_t>(from_slot),
                      [&](std::size_t at, std::size_t source_at, std::size_t w) {
                        std::memcpy(bytes.data() + at, source.data() + source_at, w);
                      });
}

void ClearLayerSlot(rec::CompositionRecord& r, int slot) {
  std::span<char> bytes = r.mutable_bytes();
  const auto s = static_cast<std::size_t>(slot);
  ForEachLayerElement(kLayerFields, s, s,
                      [&](std::size_t at, std::size_t, std::size_t w) { std::memset(bytes.data() + at, 0, w); });
  // Must follow the clearing, which also zeroes Barva.
  r.set_i32("Barva", rec::kNoFillColour, s);  // drawn without fill
}

void ImportAuxiliarySets(const rec::CompositionRecord& from, rec::CompositionRecord& to, int slot) {
  const auto s = static_cast<std::size_t>(slot);
  const std::span<const char> source = from.bytes();
  std::span<char> bytes = to.mutable_bytes();
  const auto copy = [&](std::span<const std::string_view> names) {
    ForEachLayerElement(names, s, s, [&](std::size_t at, std::size_t source_at, std::size_t w) {
      std::memcpy(bytes.data() + at, source.data() + source_at, w);
    });
  };
  const auto set = [s](const rec::CompositionRecord& r, rec::CompositionRecord::I16 field, std::size_t k) {
    return r.i16(field, rec::at_layer(s, k)) == -1;
  };
  const bool conductivity = set(from, "VypL_Volby", 0), tapered = set(from, "VypL_Volby2", kTaperedMark);
  if (conductivity) {
    copy(kConductivitySet);
    // VypL_Volby2 is copied value by value, since a whole-field copy would also bring over the
    // tapered mark.
    for (std::size_t k = 0; k < kTaperedMark; ++k)
      to.set_i16("VypL_Volby2", from.i16("VypL_Volby2", rec::at_layer(s, k)), rec::at_layer(s, k));
  } else {
    // Only the mark is cleared; the other conductivity values of `to` stay in the record.
    to.set_i16("VypL_Volby", 0, rec::at_layer(s, 0));
  }
  if (tapered) copy(kTaperedSet);
  to.set_i16("VypL_Volby2", tapered ? -1 : 0, rec::at_layer(s, kTaperedMark));
  if (set(from, "RezervaVrstvy1", 0)) copy(kThirdSet);
}

std::array<int, 15> ReversedOrder(int last) {
  std::array<int, 15> order{};
  std::iota(order.begin(), order.end(), 0);
  // With last = 3 the order is 2, 1, 0, 3, 4 and so on; a negative value reverses nothing and one
  // above 15 reverses all fifteen.
  std::reverse(order.begin(), order.begin() + std::clamp(last, 0, 15));
  return order;
}

std::array<int, 15> MovedUpOrder(int row) {
  std::array<int, 15> order{};
  std::iota(order.begin(), order.end(), 0);
  // Row 2 gives 0, 2, 1, 3 and so on; row 0 or a row past 14 leaves the order unchanged.
  if (row >= 1 && row < 15) std::swap(order[row - 1], order[row]);
  return order;
}

}  // namespace constructiontypes
