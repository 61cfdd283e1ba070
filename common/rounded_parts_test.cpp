#include "common/rounded_parts.h"

#include <gtest/gtest.h>

#include <vector>

namespace common {
namespace {

TEST(PartsMakingTotalTest, PartsAsWrittenMakeTheTotalAsWritten) {
  struct Case {
    std::vector<float> parts;
    float total;
    int decimals;
    std::vector<float> expected;
  };
  const Case cases[] = {
      // Two halves of the last place: rounded on their own they would make one unit too many.
      {{193.095f, 91.125f, 36.0f}, 320.22f, 2, {193.10f, 91.12f, 36.0f}},
      // Monthly shares of a year: 100,1 % on their own, 100,0 % as one set (the larger remainders go up).
      {{33.36f, 33.36f, 33.28f}, 100.0f, 1, {33.4f, 33.3f, 33.3f}},
      // Parts that do not make the total stay as they are.
      {{1.04f, 2.04f}, 5.0f, 1, {1.04f, 2.04f}},
  };
  for (const Case& c : cases) {
    const std::vector<float> shown = PartsMakingTotal(c.parts, c.total, c.decimals);
    ASSERT_EQ(shown.size(), c.expected.size());
    for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_FLOAT_EQ(shown[i], c.expected[i]) << c.total << " " << i;
  }
}

TEST(RoundToTargetTest, MissingUnitsGoToTheLargestRemaindersAndASurplusLeavesTheSmallest) {
  EXPECT_EQ(RoundToTarget({1.2, 2.7, 3.5}, 8), (std::vector<long>{1, 3, 4}));
  EXPECT_EQ(RoundToTarget({1.2, 2.7, 3.5}, 5), (std::vector<long>{0, 2, 3}));
}

}  // namespace
}  // namespace common
