// shares.h: shares of a whole in tenths of a per cent, rounded as one set.
#pragma once

#include <vector>

namespace certificate {

// The shares of the values in the total, in tenths of a per cent, rounded so that they make the
// rounded sum of the exact shares (largest remainders first): the lines of one chart add up as the
// energy does, and a carrier or a purpose reads the same on every page that shows its share.
[[nodiscard]] std::vector<long> SharesInTenths(const std::vector<float>& values, float total);

}  // namespace certificate
