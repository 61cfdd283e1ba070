/*
 * Subtracts both glazings from the whole; only a negative remainder changes the entered areas:
 * 1.8, 1.5 and 0.5 give frame 0, glazing 1.3.
 */
#include "common/glazing_areas.h"

namespace common {

GlazingAreaShares ShareAreaWithSecondGlazing(double whole, double glazing, double second_glazing) {
  GlazingAreaShares s{whole - glazing - second_glazing, glazing, second_glazing, false, false};
  if (s.frame >= 0) return s;
  s.frame = 0;
  s.glazing = whole - second_glazing;
  s.glazing_changed = true;
  if (s.glazing < 0) {
    s.glazing = 0;
    s.second_glazing = whole;
    s.second_glazing_changed = true;
  }
  return s;
}

}  // namespace common
