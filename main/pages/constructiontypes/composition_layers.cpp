#include "main/pages/constructiontypes/composition_layers.h"

#include <algorithm>
#include <cstring>
#include <numeric>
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

}  // namespace

void PermuteLayers(rec::CompositionRecord& r, const std::array<int, 15>& source) {
  const std::vector<char> before(r.bytes().begin(), r.bytes().end());
  std::span<char> bytes = r.mutable_bytes();
  for (const rec::Field& f : rec::CompositionRecord::layout().fields) {
    if (std::find(std::begin(kLayerFields), std::end(kLayerFields), f.name) == std::end(kLayerFields)) continue;
    const std::size_t columns = f.count >= rec::kLayerSlots ? f.count / rec::kLayerSlots : 1;
    const std::size_t slots = f.count / columns;  // 20, or 19 for the in-use flags and the names
    const std::size_t w = f.element_bytes();
    for (std::size_t k = 0; k < columns; ++k)
      for (std::size_t i = 0; i < source.size(); ++i) {
        const std::size_t to = f.offset + w * (i + slots * k);
        const std::size_t from = f.offset + w * (static_cast<std::size_t>(source[i]) + slots * k);
        std::memcpy(bytes.data() + to, before.data() + from, w);
      }
  }
}

std::array<int, 15> ReversedOrder(int last) {
  std::array<int, 15> order{};
  std::iota(order.begin(), order.end(), 0);
  std::reverse(order.begin(), order.begin() + std::clamp(last, 0, 15));
  return order;
}

std::array<int, 15> MovedUpOrder(int row) {
  std::array<int, 15> order{};
  std::iota(order.begin(), order.end(), 0);
  if (row >= 1 && row < 15) std::swap(order[row - 1], order[row]);
  return order;
}

}  // namespace constructiontypes
