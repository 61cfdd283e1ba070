// dynamic_thermal.h: dynamic thermal characteristics of a layered construction by EN ISO 13786: the
// heat transfer matrix of the layers (no surface resistances) for a periodic variation, the areal
// heat capacities of both sides for the daily period, and the mass-distribution class that chooses
// the node capacities of the five-node model (node_models.h).
//
// Every layer must have positive D, La, C and Ro; nothing here guards against zeros.
#pragma once

#include <span>
#include <string>

#include "calc/numerics/complex_number.h"
#include "calc/numerics/layer.h"

namespace calc {

// Heat transfer matrix relating temperature and heat-flow amplitudes of the two sides.
struct HeatTransferMatrix {
  ComplexNumber Z11, Z12, Z21, Z22;
};

// pi as the dynamic characteristics take it.
inline constexpr double kDynamicPi = 3.1415;
// Length of the daily period [s].
inline constexpr double kDailyPeriod = 86400.0;

// Heat transfer matrix of one layer for the period [s], EN ISO 13786 clause 6 with the periodic
// penetration depth delta = sqrt(T La / (pi Ro C)) and xi = D / delta.
[[nodiscard]] HeatTransferMatrix LayerTransferMatrix(const Layer& layer, double period_s);

// Heat transfer matrix of the layers for the period [s]: Z_N * ... * Z_2 * Z_1 (layer 1 internal).
// The layers must not be empty.
[[nodiscard]] HeatTransferMatrix TransferMatrix(std::span<const Layer> layers, double period_s);

// Areal heat capacities [J/(m2 K)] of the internal (kappa1) and the external side (kappa2) for the
// daily period: |(Z11 - 1) / Z12| / omega and |(Z22 - 1) / Z12| / omega, EN ISO 13786 clause 7.
struct SideHeatCapacities {
  float kappa1 = 0.0f;
  float kappa2 = 0.0f;
};
[[nodiscard]] SideHeatCapacities DailySideHeatCapacities(std::span<const Layer> layers);

// Mass-distribution class of the construction: "I" (mass at the internal side), "E" (external),
// "IE" (both sides), "D" (distributed) or "M" (middle). One layer is always "D".
[[nodiscard]] std::string DynamicThermalCharacteristics(std::span<const Layer> layers);

// The integer class stored with an element: "I" 1, "E" 2, "IE" 3, "D" 4, "M" 5; 0 for any other text.
[[nodiscard]] int MassClassNumber(const std::string& mass_class);

}  // namespace calc
