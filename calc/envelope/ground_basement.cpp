// ground_basement.cpp: basement conductances shared by the heated and the unheated basement.
#include "calc/envelope/ground_basement.h"

#include <cmath>

namespace calc {

double basement_floor_transmittance(double lambda, double b_dash, double d_t, double depth) {
  // Half the depth counts as added thickness: d_t 1 and depth 2 give the slab 2.
  return slab_transmittance(lambda, b_dash, d_t + 0.5 * depth);
}

double basement_wall_transmittance(double lambda, double d_t, double d_w, double depth) {
  // The smaller thickness, so d_w 0.8 with d_t 1.2 gives 0.8.
  const double d = d_w >= d_t ? d_t : d_w;
  // Depth must be above zero: at 0 the infinite quotient times log(1) gives NaN.
  return 2.0 * lambda / (kGroundPi * depth) * (1.0 + 0.5 * d / (d + depth)) * std::log(depth / d_w + 1.0);
}

double basement_floor_periodic_external(double perimeter, double lambda, double d_t, double depth, double delta) {
  // Fades with depth: at depth equal to delta about 0.37 of the surface value remains.
  return 0.37 * perimeter * lambda * std::exp(-depth / delta) * std::log(delta / d_t + 1.0);
}

double basement_wall_periodic_external(double perimeter, double lambda, double d_w, double depth, double delta) {
  // Complement of the floor's decay, so zero at depth 0.
  return 0.37 * perimeter * lambda * 2.0 * (1.0 - std::exp(-depth / delta)) * std::log(delta / d_w + 1.0);
}

}  // namespace calc
