/*
 * Holds the rules of the number boxes in the order of their index and finds one by that index.
 */
#include "main/pages/collectors/collector_page_fields.h"

#include <optional>

namespace pages::collectors {

const std::array<CollectorNumberField, 9> kCollectorNumberFields{{
    {2, {0.0, std::nullopt, 2, 3, 0, 10}, 16648, 226, true},
    {3, {0.0, 1.0, 3, 4, 0, 1}, 16649, 507, true},
    {4, {0.0, std::nullopt, 3, 4, 0, 100}, 16650, 508, true},
    {5, {0.0, std::nullopt, 3, 4, 0, 1}, 16651, 509, false},
    {6, {-180.0, 180.0, 1, 2, -180, 180}, 15639, 423, false},
    {7, {0.0, 90.0, 1, 2, 0, 90}, 15640, 424, false},
    {8, {0.0, std::nullopt, 1, 1, 20, 100}, 16652, 514, true},
    {9, {0.0, 1.0, 1, 2, 0, 1}, 15642, 428, false},
    {10, {0.0, std::nullopt, 0, 0, 1, 1000}, 15643, 429, true},
}};

const CollectorNumberField& CollectorNumberFieldOf(int index) {
  // The table starts at box 2, so box 10 is element 8. An index outside 2 to 10 makes at() throw
  // std::out_of_range.
  return kCollectorNumberFields.at(static_cast<std::size_t>(index - 2));
}

}  // namespace pages::collectors
