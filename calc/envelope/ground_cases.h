// ground_cases.h: the ground-contact cases. Each routine takes one ground-contact record, adds its
// construction to the zone's ground coefficients for the evaluated building and both reference
// buildings, and fills the record's result block (offsets 706 to 1309) and the defaults of its required
// U-values. The record is written back by the caller.
//
// The routines of EN ISO 13370 first check their inputs; when a check fails they return its messages
// (message + zone number + ".") and compute nothing: the caller shows every message as a warning and
// ends the run. An empty list means the record was computed.
#pragma once

#include <string>
#include <vector>

#include "calc/envelope/ground_quantities.h"
#include "common/records/floor_record.h"

namespace calc {

// A construction given by its area, U and temperature reduction factor b (CalcMethod not 0):
// H = A U b, spread into months by the ratio of temperature differences; the equivalent ground
// temperatures assume a square slab with lambda = 2.0 W/(m K), P = 4 sqrt(A) and w = 0.5 m. A record
// without a positive A, U and b adds nothing and gets a cleared result block. No checks, no messages.
void AddGroundByReductionFactor(common::records::FloorRecord& r, const GroundZoneConditions& zone,
                                GroundCoefficients& sums);

// Slab on ground, EN ISO 13370 clause 9.1, edge insulation 9.1.2 and Annex B (psi of horizontal and
// vertical edge insulation), floor heating per Annex F increment, periodic coefficients Annex F.
[[nodiscard]] std::vector<std::string> AddSlabOnGround(common::records::FloorRecord& r,
                                                       const GroundZoneConditions& zone, GroundCoefficients& sums);

// Suspended floor over a crawl space, EN ISO 13370 clause 9.3 (ventilation of the crawl space by
// natural ventilation, forced from inside or from outside, or none) and Annex F.
[[nodiscard]] std::vector<std::string> AddSuspendedFloor(common::records::FloorRecord& r,
                                                         const GroundZoneConditions& zone, GroundCoefficients& sums);

// Heated basement (floor and walls, floor only or walls only), EN ISO 13370 clause 9.4 and Annex F.
[[nodiscard]] std::vector<std::string> AddHeatedBasement(common::records::FloorRecord& r,
                                                         const GroundZoneConditions& zone, GroundCoefficients& sums);

// Floor over an unheated or partly heated basement, EN ISO 13370 clauses 9.5 and 9.6 and Annex F.
[[nodiscard]] std::vector<std::string> AddUnheatedBasement(common::records::FloorRecord& r,
                                                           const GroundZoneConditions& zone,
                                                           GroundCoefficients& sums);

}  // namespace calc
