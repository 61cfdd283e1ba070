// shares.h: parts of a whole rounded as one set, so that the rounded parts make the rounded whole.
#pragma once

#include <vector>

namespace certificate {

// The exact values rounded to whole units so that they make `target`: each is rounded down and the
// missing units go to the largest remainders (the earlier value on a tie); a surplus is taken back from
// the smallest remainders first.
[[nodiscard]] std::vector<long> RoundToTarget(const std::vector<double>& exact, long target);

// The shares of the values in the total, in tenths of a per cent, rounded so that they make the
// rounded sum of the exact shares (largest remainders first): the lines of one chart add up as the
// energy does, and a carrier or a purpose reads the same on every page that shows its share.
[[nodiscard]] std::vector<long> SharesInTenths(const std::vector<float>& values, float total);

}  // namespace certificate
