// layer.h: one material layer of a construction as the dynamic characteristics and the node models
// see it. In an array of layers the first is at the internal surface, the last at the external one.
#pragma once

#include <string>

namespace calc {

struct Layer {
  std::string Nazev;  // name
  float D = 0.0f;     // thickness [m]
  float La = 0.0f;    // thermal conductivity [W/(m K)]
  float C = 0.0f;     // specific heat capacity [J/(kg K)]
  float Ro = 0.0f;    // density [kg/m3]
};

// Areal heat capacity of the layer, D * Ro * C [J/(m2 K)].
[[nodiscard]] inline float ArealHeatCapacity(const Layer& layer) {
  return layer.D * layer.Ro * layer.C;
}

}  // namespace calc
