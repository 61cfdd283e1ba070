// effective_capacity.h: the effective internal heat capacity of a zone from the layer compositions of
// its main constructions: per group (walls, floors and ceilings, roof, partitions) an area and five
// layers from the interior; the layers count up to an effective depth of 0.1 m (half the composition
// when that is thinner), never behind the layer of the highest thermal resistance.
#pragma once

#include <array>

namespace zonedialogs {

struct CapacityLayer {
  bool counted = false;
  float d = 0, lambda = 0, c = 0, rho = 0;  // m, W/(m.K), J/(kg.K), kg/m3
};

struct CapacityGroup {
  float area = 0;  // m2
  std::array<CapacityLayer, 5> layers;
};

// The group's contribution [J/K], in single precision.
[[nodiscard]] float GroupHeatCapacity(const CapacityGroup& group);
// The four groups' sum [MJ/K].
[[nodiscard]] float EffectiveHeatCapacity(const std::array<CapacityGroup, 4>& groups);

}  // namespace zonedialogs
