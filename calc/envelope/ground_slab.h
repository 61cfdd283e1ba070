// ground_slab.h: the conductances of a slab on ground that go beyond the shared quantities: the
// additional linear thermal transmittance of edge insulation and the floor-heating increment.
#pragma once

#include "common/records/floor_record.h"

namespace calc {

// Additional thickness d' = R' lambda [m] of an edge insulation of thickness d_n [m] and conductivity
// lambda_n [W/(m K)] that replaces ground of conductivity lambda: R' = d_n/lambda_n - d_n/lambda;
// EN ISO 13370 eq. (B.2).
[[nodiscard]] double edge_insulation_extra_thickness(double lambda, double thickness, double insulation_lambda);

// Additional linear thermal transmittance Psi [W/(m K)] of horizontal edge insulation of width D [m]
// (`vertical` false) or of vertical edge insulation of depth D (`vertical` true, 2D in the formula) on a
// slab of equivalent thickness d_t [m]: -(lambda/pi) [ln(D/d_t + 1) - ln(D/(d_t + d') + 1)];
// EN ISO 13370 eqs. (B.4) and (B.5).
[[nodiscard]] double edge_insulation_psi(double lambda, double d_t, double thickness, double insulation_lambda,
                                         double extent, bool vertical);

// Increase of a ground coefficient H [W/K] by floor heating whose heating plane is at
// `heating_plane_temperature` [degC]: (theta_fh - Te) H / (Ti - Te) - H, at least 0; 0 when Ti equals Te.
[[nodiscard]] double floor_heating_increment(double h_total, double ti, double te_mean,
                                             double heating_plane_temperature);

// The chosen edge insulation of a slab-on-ground record that leaves the slab as if it had none. With Psi
// computed, a part is idle when its width (depth) is not positive or its extra thickness d' is 0 (no
// thickness, or the conductivity of the ground itself); with Psi entered, the insulation is idle when
// the entered Psi is 0. All false for a record of another case or without edge insulation.
struct IdleEdgeInsulation {
  bool horizontal = false;   // the horizontal part (kinds 1 and 3)
  bool vertical = false;     // the vertical part (kinds 2 and 3)
  bool entered_psi = false;  // the entered Psi
  [[nodiscard]] bool any() const { return horizontal || vertical || entered_psi; }
};
[[nodiscard]] IdleEdgeInsulation IdleEdgeInsulationOf(const common::records::FloorRecord& r);

}  // namespace calc
