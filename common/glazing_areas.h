// glazing_areas.h: how the areas of an opening with two glazings share its whole area when the second
// glazing's area is entered: the frame takes what the glazings leave, and where the glazings together
// exceed the opening, the first glazing gives way, then the second.
#pragma once

namespace common {

struct GlazingAreaShares {
  double frame = 0;
  double glazing = 0;
  double second_glazing = 0;
  bool glazing_changed = false;         // the first glazing was cut to fit
  bool second_glazing_changed = false;  // the second glazing was cut to the whole opening
};

[[nodiscard]] GlazingAreaShares ShareAreaWithSecondGlazing(double whole, double glazing, double second_glazing);

}  // namespace common
