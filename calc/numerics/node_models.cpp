// node_models.cpp: conductances and capacities of the five-node and the layered node models.
#include "calc/numerics/node_models.h"

#include <algorithm>
#include <numeric>

namespace calc {
namespace {

// A missing resistance counts as 0.1 m2K/W (conductance 10 for one node pair).
float GuardedResistance(float r) { return r > 0.0f ? r : 0.1f; }

// Two layers totalling 0.3 m give 0.06 m; a total of 0.2 m gives 0.04 m, which the lower limit
// raises to 0.05 m.
float TargetSubLayerThickness(std::span<const Layer> layers) {
  float total = 0.0f;
  for (const Layer& layer : layers) total += layer.D;
  const auto n = static_cast<float>(layers.size());
  float target = 0.0f;
  if (layers.size() <= 2) {
    target = total / 5.0f;
  } else if (layers.size() <= 5) {
    target = total / (2.5f * n);
  } else if (layers.size() <= 10) {
    target = total / (2.0f * n);
  } else {
    target = total / (1.5f * n);
  }
  return std::max(target, 0.05f);
}

// Pieces are copies that differ only in D, so they keep the material values and their thicknesses
// add up to the layer's.
void AppendSubLayers(const Layer& layer, float target, std::vector<Layer>& out) {
  if (layer.D <= target) {
    out.push_back(layer);
    return;
  }
  Layer piece = layer;
  float rest = layer.D;
  // The 1.2 margin avoids a thin last sliver: the rest stays above 0.2 of the target. With target
  // 0.06, a layer of 0.13 becomes 0.06 and 0.07, since 0.07 is within 0.072.
  while (rest > 1.2f * target) {
    piece.D = target;
    out.push_back(piece);
    rest -= target;
  }
  piece.D = rest;
  out.push_back(piece);
}

std::vector<Layer> SubdivideWithTarget(std::span<const Layer> layers, float target) {
  std::vector<Layer> out;
  out.reserve(kMaxSubLayers + layers.size());
  for (const Layer& layer : layers) AppendSubLayers(layer, target, out);
  return out;
}

}  // namespace

std::array<float, 4> FiveNodeConductances(float r) {
  r = GuardedResistance(r);
  return {6.0f / r, 3.0f / r, 3.0f / r, 6.0f / r};
}

std::array<float, 4> FiveNodeConductances2(float r, float r_gr) {
  r = GuardedResistance(r);
  r_gr = GuardedResistance(r_gr);
  // The ground node sits in the middle of R_gr, so the second link joins the other half of R_gr to
  // the first quarter of R.
  return {2.0f / r_gr, 1.0f / (r / 4.0f + r_gr / 2.0f), 2.0f / r, 4.0f / r};
}

float ConductanceFromResistance(float r) { return 1.0f / GuardedResistance(r); }

std::optional<std::array<float, 5>> NodeCapacitiesByMassClass(int mass_class, float kappa) {
  switch (mass_class) {
    case 1: return std::array<float, 5>{0, 0, 0, 0, kappa};
    case 2: return std::array<float, 5>{kappa, 0, 0, 0, 0};
    case 3: return std::array<float, 5>{kappa / 2, 0, 0, 0, kappa / 2};
    // The end nodes get half the share of the inner ones, as each stands for half a slice; the
    // five shares add up to kappa.
    case 4: return std::array<float, 5>{kappa / 8, kappa / 4, kappa / 4, kappa / 4, kappa / 8};
    case 5: return std::array<float, 5>{0, 0, kappa, 0, 0};
    default: return std::nullopt;
  }
}

// The external node holds nothing here, and the ground capacity comes on top of kappa, which nodes
// 3..5 share in full.
std::optional<std::array<float, 5>> NodeCapacitiesByMassClass2(int mass_class, float kappa) {
  constexpr float kGround = 1000000.0f;
  switch (mass_class) {
    case 1: return std::array<float, 5>{0, kGround, 0, 0, kappa};
    case 2: return std::array<float, 5>{0, kGround, kappa, 0, 0};
    case 3: return std::array<float, 5>{0, kGround, kappa / 2, 0, kappa / 2};
    case 4: return std::array<float, 5>{0, kGround, kappa / 4, kappa / 2, kappa / 4};
    case 5: return std::array<float, 5>{0, kGround, 0, kappa, 0};
    default: return std::nullopt;
  }
}

std::vector<Layer> SubdivideLayers(std::span<const Layer> layers) {
  float target = TargetSubLayerThickness(layers);
  std::vector<Layer> out = SubdivideWithTarget(layers, target);
  // Each layer yields at least one piece, so the second condition ends the loop when there are
  // more than 30 layers; otherwise the limit could never be met.
  while (out.size() > kMaxSubLayers && out.size() > layers.size()) {
    target *= 1.25f;
    out = SubdivideWithTarget(layers, target);
  }
  return out;
}

std::size_t SubLayerCountAtTarget(std::span<const Layer> layers) {
  return SubdivideWithTarget(layers, TargetSubLayerThickness(layers)).size();
}

std::vector<float> SubLayerConductances(std::span<const Layer> sub_layers) {
  const std::size_t n = sub_layers.size();
  std::vector<float> h(n);
  for (std::size_t k = 0; k < n; ++k) {
    const Layer& layer = sub_layers[k];
    // The index is reversed because layers run from the internal side but nodes from the external
    // one: of three sub-layers, the first fills h[2].
    h[n - 1 - k] = (layer.La > 0.0f && layer.D > 0.0f) ? layer.La / layer.D : 10.0f;
  }
  return h;
}

std::vector<float> NodeCapacitiesFromLayers(std::span<const Layer> sub_layers) {
  const std::size_t n = sub_layers.size();
  std::vector<float> capacity(n + 1, 0.0f);
  for (std::size_t k = 0; k < n; ++k) {
    const float half = ArealHeatCapacity(sub_layers[k]) / 2.0f;
    // Sub-layer k (0 = internal) lies between nodes n-1-k and n-k, counted from the external node 0.
    capacity[n - 1 - k] += half;
    // An inner node collects halves from both neighbours: with two sub-layers, node 1 gets one
    // from each, nodes 0 and 2 a single half.
    capacity[n - k] += half;
  }
  return capacity;
}

// The order of the tests matters: U = 0.15 gives about 1.54 and 5.13, U = 0.2 gives 2.5 and 2.5, U
// = 0.5 gives 0.7 and 1.3, and U = 2 gives 0.25 twice.
ResistancePair SplitResistanceByU(float u) {
  if (u <= 0.0f) return {10000.0f, 10000.0f};
  const float r = 1.0f / u;
  if (r - 5.13f >= 0.7f) return {r - 5.13f, 5.13f};
  if (r - 2.5f > 0.0f) return {2.5f, r - 2.5f};
  if (r - 0.7f > 0.0f) return {0.7f, r - 0.7f};
  return {r / 2.0f, r / 2.0f};
}

// U = 0.2 gives 0.86 and 4.14; U = 0.25 means R = 4, below 4.14, so each part gets 2.
ResistancePair SplitResistanceByU2(float u) {
  if (u <= 0.0f) return {10000.0f, 10000.0f};
  const float r = 1.0f / u;
  if (r - 4.14f < 0.0f) return {r / 2.0f, r / 2.0f};
  return {r - 4.14f, 4.14f};
}

}  // namespace calc
