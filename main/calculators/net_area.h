// net_area.h: the area of a rectangle less n equal rectangular openings, a x b - n x c x d, in single
// precision. Inputs whose result leaves the single-precision range, or a count outside 16 bits, give
// no area (the calculator refuses them with a message instead of handing back a meaningless text).
#pragma once

#include <optional>

namespace calculators {

[[nodiscard]] std::optional<float> NetArea(double a, double b, double c, double d, double count);

}  // namespace calculators
