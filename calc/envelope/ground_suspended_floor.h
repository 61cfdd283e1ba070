// ground_suspended_floor.h: the conductances of a suspended floor over a crawl space (EN ISO 13370
// clause 9.3 and Annex F). Lengths [m], areas [m2], lambda [W/(m K)], R [m2 K/W], U [W/(m2 K)].
#pragma once

#include "calc/envelope/ground_quantities.h"

namespace calc {

struct CrawlSpaceGeometry {
  double area = 0.0, perimeter = 0.0, b_dash = 0.0, lambda = 0.0;
  double wall_thickness = 0.0;   // w
  double wall_resistance = 0.0;  // R_w of the walls of the crawl space
  double base_resistance = 0.0;  // R_g of insulation on the bottom of the crawl space
  double floor_height = 0.0;     // h of the floor above the outside ground
  double depth = 0.0;            // z of the bottom of the crawl space below the outside ground
  double groundwater = 0.0;      // ground-water factor, acts on U_g when >= 1
};

struct CrawlSpaceAir {
  int kind = 0;                // 0 none, 1 natural, 2 forced from inside, 3 forced from outside
  double opening_area = 0.0;   // epsilon [m2]
  double wind_speed = 0.0;     // v at 10 m [m/s]
  double wind_shield = 0.0;    // f_w [-]
  double forced_flow = 0.0;    // V [m3/s]
};

// Transmittance U_g of the ground under the crawl space [W/(m2 K)]: EN ISO 13370 eq. (13) for a depth
// up to 0.5 m, with the buried walls (basement formulas, eqs. (14)-(16)) below that; times the
// ground-water factor when it is 1 or more.
[[nodiscard]] double crawl_space_ground_transmittance(const CrawlSpaceGeometry& g);

struct SuspendedFloorTransmittance {
  double u = 0.0;    // U of the suspended floor including ground and crawl space [W/(m2 K)]
  double u_x = 0.0;  // equivalent transmittance of walls and ventilation of the crawl space
};

// U of the suspended floor with floor transmittance u_f, EN ISO 13370 eqs. (11), (12), (17), (18) by
// the ventilation kind. A u_f that is not positive transmits nothing: U = U_x = 0.
[[nodiscard]] SuspendedFloorTransmittance suspended_floor_transmittance(const CrawlSpaceGeometry& g,
                                                                       const CrawlSpaceAir& air, double u_g,
                                                                       double u_f);

// Periodic coefficients of the suspended floor (H is left 0), EN ISO 13370 Annex F eqs. (F.6), (F.7):
// H_pi = A / (1/U_f + 1/(lambda/delta + U_x)),
// H_pe = U_f (0.37 P lambda ln(delta/d_t + 1) + U_x A) / (U_f + U_x + lambda/delta).
[[nodiscard]] GroundPeriodic suspended_floor_periodic(const CrawlSpaceGeometry& g, double u_f, double u_x,
                                                      double delta);

}  // namespace calc
