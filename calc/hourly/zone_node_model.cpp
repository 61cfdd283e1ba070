// zone_node_model.cpp: node chains of opaque elements and windows, and the zone's element sums.
#include "calc/hourly/zone_node_model.h"

#include <algorithm>
#include <span>
#include <vector>

#include "calc/envelope/shared_formulas.h"
#include "calc/numerics/node_models.h"

namespace calc {
namespace {

void LayeredModel(OpaqueConstruction& e) {
  const auto count = static_cast<std::size_t>(std::clamp(e.N, 0, kMaxLayers));
  std::vector<Layer> sub = SubdivideLayers(std::span<const Layer>(e.Vrstva.data(), count));
  // An element without layers would have no conductance between its two surfaces: it gets one empty
  // sublayer, whose conductance is the 10 W/(m2 K) of a layer without thickness.
  if (sub.empty()) sub.emplace_back();
  const std::vector<float> h = SubLayerConductances(sub);
  const std::vector<float> k = NodeCapacitiesFromLayers(sub);
  e.nVyp = static_cast<int32_t>(h.size());
  e.h_pl.fill(0.0f);
  e.K_pl.fill(0.0f);
  std::copy(h.begin(), h.end(), e.h_pl.begin());
  std::copy(k.begin(), k.end(), e.K_pl.begin());
}

// The construction's resistance without its surface resistances [m2 K/W]; U = 0 counts as R = 20.
float ConstructionResistance(const OpaqueConstruction& e) {
  return (e.U > 0.0f ? 1.0f / e.U : 20.0f) - e.Rsi - e.Rse;
}

void FiveNodeModel(OpaqueConstruction& e) {
  e.nVyp = 4;
  const float r = ConstructionResistance(e);
  const bool ground = e.Typ == 1;
  const std::array<float, 4> h = ground ? FiveNodeConductances2(r, e.R_gr) : FiveNodeConductances(r);
  std::copy(h.begin(), h.end(), e.h_pl.begin());
  const auto k = ground ? NodeCapacitiesByMassClass2(e.Trida, e.Km) : NodeCapacitiesByMassClass(e.Trida, e.Km);
  if (k) std::copy(k->begin(), k->end(), e.K_pl.begin());  // another class keeps what the element had
}

}  // namespace

void BuildOpaqueNodeModels(Zone& zone) {
  for (int j = 0; j < zone.PocetNK; ++j) {
    OpaqueConstruction& e = zone.NK[static_cast<std::size_t>(j)];
    if (e.TypZadani == 1) {
      LayeredModel(e);
    } else {
      FiveNodeModel(e);
    }
  }
}

void BuildWindowNodeModels(Zone& zone) {
  for (int k = 0; k < zone.PocetPK; ++k) {
    TransparentConstruction& w = zone.PK[static_cast<std::size_t>(k)];
    w.h_pl = ConductanceFromResistance(w.R);
    w.K_pl = {0.0f, 0.0f};
  }
}

ZoneElementSums ZoneElementTotals(int variant, const Zone& zone) {
  ZoneElementSums sums;
  sums.internalCapacity = (variant == 1 ? zone.VnitrniKapacita : zone.VnitrniKapacita_ref) * 1.0e6f;
  sums.bridgeH = ZoneBridgeValue(
      variant, {zone.VazbyPriblizne, zone.HdTJ, zone.HgTJ, zone.HuTJ, zone.HdTJ_ref, zone.HdTJ_ABC});
  double area = 0, area_hci = 0;
  for (int j = 0; j < zone.PocetNK; ++j) {
    const OpaqueConstruction& e = zone.NK[static_cast<std::size_t>(j)];
    area += e.A;
    area_hci += static_cast<double>(e.A) * e.hci;
  }
  for (int k = 0; k < zone.PocetPK; ++k) {
    const TransparentConstruction& w = zone.PK[static_cast<std::size_t>(k)];
    area += w.A;
    area_hci += static_cast<double>(w.A) * w.hci;
  }
  sums.sumAreaHci = static_cast<float>(area_hci);
  sums.areaTotal = area > 0 ? static_cast<float>(area) : 1.0f;
  return sums;
}

int ZoneNodeCount(const Zone& zone) {
  int n = 1;
  for (int j = 0; j < zone.PocetNK; ++j) n += zone.NK[static_cast<std::size_t>(j)].nVyp + 1;
  return n + 2 * zone.PocetPK;
}

}  // namespace calc
