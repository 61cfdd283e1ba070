// rounded_parts.h: parts of a whole rounded as one set, so that the parts as written make the whole as
// written (a column of rows under its sum, the months under their year).
#pragma once

#include <vector>

namespace common {

// The exact values rounded to whole units so that they make `target`: each is rounded down and the
// missing units go to the largest remainders (the earlier value on a tie); a surplus is taken back from
// the smallest remainders first.
[[nodiscard]] std::vector<long> RoundToTarget(const std::vector<double>& exact, long target);

// The parts listed under their total, as they are to be written with `decimals` places: when they make
// the total to within half a unit of the last place, they are rounded to that place as one set that
// makes the total as it is written (FormatNumberMask's rounding); otherwise they stay as they are.
[[nodiscard]] std::vector<float> PartsMakingTotal(const std::vector<float>& parts, float total, int decimals);

}  // namespace common
