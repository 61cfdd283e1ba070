// hot_water_source_links.h: HotWaterSourceLinks, what the zone-hours of the delivered-energy pass find by
// comparing the names of a zone's hot-water sources with the names its systems, its tanks and the
// equipment file give. The names do not change while a pass runs, so the pass finds them once per zone
// (hot_water_sources.h) instead of every zone-hour comparing them again.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "calc/energy/source_outputs.h"

namespace calc {

// By the sources' index among the zone's hot-water sources (at most nine).
struct HotWaterSourceLinks {
  // [tank][source]: bit j set when the tank's j-th entry names the source.
  std::array<std::array<std::uint16_t, 9>, 5> tank_entries{};
  // [system][slot]: bit k set when the slot names source k, and when source k fills the slot (its name,
  // location and changed mark those of the slot).
  std::array<std::array<std::uint16_t, 3>, 3> slot_named{};
  std::array<std::array<std::uint16_t, 3>, 3> slot_filled{};
  // Each source's record in the run's equipment file, looked up at its first draw.
  std::array<std::optional<EquipmentRecordRef>, 9> equipment{};
};

}  // namespace calc
