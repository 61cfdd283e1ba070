// ground_basement.h: the conductances of basements (EN ISO 13370 clauses 9.4 to 9.6 and Annex F),
// shared by the heated and the unheated basement. Lengths [m], areas [m2], lambda [W/(m K)],
// U [W/(m2 K)], H [W/K].
#pragma once

#include "calc/envelope/ground_quantities.h"

namespace calc {

// Transmittance of a basement floor at depth z: the slab transmittance with d_t + 0.5 z in place of
// d_t, EN ISO 13370 eqs. (14) and (15).
[[nodiscard]] double basement_floor_transmittance(double lambda, double b_dash, double d_t, double depth);

// Transmittance of basement walls of depth z, EN ISO 13370 eq. (16):
// 2 lambda / (pi z) (1 + 0.5 d / (d + z)) ln(z / d_w + 1), with d = d_t when d_w >= d_t, else d_w.
[[nodiscard]] double basement_wall_transmittance(double lambda, double d_t, double d_w, double depth);

// Periodic coefficients of a heated basement, EN ISO 13370 Annex F eqs. (F.8) to (F.11): the floor's
// external part is damped by e^(-z/delta), the walls' by 2 (1 - e^(-z/delta)).
[[nodiscard]] double basement_floor_periodic_external(double perimeter, double lambda, double d_t, double depth,
                                                      double delta);
[[nodiscard]] double basement_wall_periodic_external(double perimeter, double lambda, double d_w, double depth,
                                                     double delta);

}  // namespace calc
