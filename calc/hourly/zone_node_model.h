// zone_node_model.h: the node models of a zone's constructions for the hourly EN ISO 52016-1 balance
// (a chain of nodes from the external surface, node 0, to the internal surface, node nVyp) and the
// zone's sums that the balance of every hour needs. Opaque models are built once per pass, the window
// models every hour (a window's resistance changes with its shading device).
#pragma once

#include "calc/model/zone_data.h"

namespace calc {

// nVyp, h_pl and K_pl of every opaque element of the zone: the layered n-node model for TypZadani 1,
// else the five-node model from U, Km and the mass class (ground contact, Typ 1, with its ground layer).
void BuildOpaqueNodeModels(Zone& zone);

// h_pl = 1/R (R not above 0 counts as 0.1) and no capacity for every window of the zone.
void BuildWindowNodeModels(Zone& zone);

// The zone's sums for the hourly balance in building variant 1..3.
struct ZoneElementSums {
  float sumAreaHci = 0;        // sum of A hci over the elements [W/K]
  float bridgeH = 0;           // heat transfer coefficient of the thermal bridges [W/K]
  float internalCapacity = 0;  // air and furnishing [J/K]
  float areaTotal = 1;         // sum of the element areas [m2], 1 when not positive
};
[[nodiscard]] ZoneElementSums ZoneElementTotals(int variant, const Zone& zone);

// Number of nodes of the zone's balance: the air, nVyp + 1 per opaque element, 2 per window.
[[nodiscard]] int ZoneNodeCount(const Zone& zone);

}  // namespace calc
