// Shares of a whole rounded so that the shares as written make the total's share as written.
#include "main/certificate/shares.h"

#include <gtest/gtest.h>

namespace certificate {
namespace {

TEST(SharesMakingTotal, MakeTheTotalsShareOrEachRoundsAlone) {
  // 25, 6, 5 and 4 of 43.2: one by one 57.9 + 13.9 + 11.6 + 9.3 = 92.7, the total's share 92.6.
  EXPECT_EQ(SharesMakingTotal({25, 6, 5, 4}, 40, 43.2f), (std::vector<long>{579, 139, 116, 92}));
  // Values that do not make the total are rounded each on its own.
  EXPECT_EQ(SharesMakingTotal({25, 6}, 40, 43.2f), (std::vector<long>{579, 139}));
  EXPECT_EQ(SharesMakingTotal({1, 2}, 3, 0), (std::vector<long>{0, 0}));
}

}  // namespace
}  // namespace certificate
