// node_models.h: node models of opaque constructions for the hourly EN ISO 52016-1 solution. An element
// is a chain of nodes from the external surface (node 1, index 0 here) to the internal surface (last
// node): conductances between neighbouring nodes h_pl [W/(m2 K)] and areal heat capacities of the
// nodes K_pl [J/(m2 K)]. Here: the five-node model of the standard (capacities by mass-distribution
// class, see dynamic_thermal.h), the layered n-node model, and two splits of a resistance known only
// through a U-value.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "calc/numerics/layer.h"

namespace calc {

// Most sub-layers of a layered element (h_pl holds 30 conductances, K_pl 31 capacities).
inline constexpr std::size_t kMaxSubLayers = 30;

// Conductances [W/(m2 K)] of the five-node model, node 1->2 .. 4->5, for the thermal resistance R
// [m2 K/W] of the construction without surface resistances: 6/R, 3/R, 3/R, 6/R (in series they
// add up to R). R <= 0 counts as 0.1.
[[nodiscard]] std::array<float, 4> FiveNodeConductances(float r);

// Conductances of the five-node model of an element with a ground layer of resistance R_gr below the
// construction of resistance R: 2/R_gr, 1/(R/4 + R_gr/2), 2/R, 4/R (in series R + R_gr). A resistance
// <= 0 counts as 0.1.
[[nodiscard]] std::array<float, 4> FiveNodeConductances2(float r, float r_gr);

// 1/R [W/(m2 K)]; R <= 0 counts as 0.1.
[[nodiscard]] float ConductanceFromResistance(float r);

// Node capacities [J/(m2 K)] of the five-node model, external node first, for a mass class 1..5
// ("I", "E", "IE", "D", "M") and the areal heat capacity kappa of the construction
// (EN ISO 52016-1, 6.5.7.2). Nothing for any other class (the caller keeps what it had).
[[nodiscard]] std::optional<std::array<float, 5>> NodeCapacitiesByMassClass(int mass_class, float kappa);

// As NodeCapacitiesByMassClass for an element with a ground layer: the ground node (node 2) holds
// 1e6 J/(m2 K) and the construction's capacity is spread over nodes 3..5.
[[nodiscard]] std::optional<std::array<float, 5>> NodeCapacitiesByMassClass2(int mass_class, float kappa);

// Sub-layers of the layered n-node model (layer 1 internal, as the input): every layer thicker than
// the target thickness is cut into pieces of the target and a rest of at most 1.2 times the target.
// Target: total/5 for 1..2 layers, total/(2.5 N) for 3..5, total/(2 N) for 6..10, total/(1.5 N) above,
// at least 0.05 m. When that would give more than 30 sub-layers the target grows until it does not
// (at most as many sub-layers as layers remain once the target reaches the thickest layer).
// Intended for up to 15 layers.
[[nodiscard]] std::vector<Layer> SubdivideLayers(std::span<const Layer> layers);

// The number of sub-layers the rule above gives at its own target, before the target grows: more than
// kMaxSubLayers says that the element does not fit the node arrays as the rule cuts it.
[[nodiscard]] std::size_t SubLayerCountAtTarget(std::span<const Layer> layers);

// Conductances La/D of the sub-layers (10 when La or D is not positive), external first: entry 0
// belongs to the last (external) sub-layer, entry n-1 to the first (internal) one.
[[nodiscard]] std::vector<float> SubLayerConductances(std::span<const Layer> sub_layers);

// n + 1 node capacities, external node first: each sub-layer gives D*Ro*C/2 to both its boundary nodes.
[[nodiscard]] std::vector<float> NodeCapacitiesFromLayers(std::span<const Layer> sub_layers);

// Two resistances [m2 K/W] whose sum is 1/U, used where a construction is known only by its U.
struct ResistancePair {
  float first = 0.0f;
  float second = 0.0f;
};

// second 5.13 when first = R - 5.13 >= 0.7; else first 2.5 when the rest is positive; else first 0.7
// when the rest is positive; else R/2 each. U <= 0: both 10000.
[[nodiscard]] ResistancePair SplitResistanceByU(float u);

// second 4.14 and first R - 4.14, or R/2 each when that would be negative. U <= 0: both 10000.
[[nodiscard]] ResistancePair SplitResistanceByU2(float u);

}  // namespace calc
