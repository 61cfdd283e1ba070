// The temperature reduction factor b.
#include "main/calculators/reductionfactor/reduction_factor.h"

#include <gtest/gtest.h>

#include "common/number_mask.h"

namespace calculators {
namespace {

TEST(ReductionFactor, RatioOfTemperatureDifferences) {
  // 15 / 35 = 0.4286 and 40 / 35 = 1.1429, rounded only by the mask.
  EXPECT_EQ(common::FormatNumberMask(*TemperatureReductionFactor(20, 20, -15, 5), "######0.00", ','), "0,43");
  EXPECT_EQ(common::FormatNumberMask(*TemperatureReductionFactor(20, 20, -15, -20), "######0.00", ','), "1,14");
  // Equal θi and θu give a real 0, not an absent value; only a θim not above θe gives nothing.
  EXPECT_EQ(*TemperatureReductionFactor(20, 20, -15, 20), 0.0f);
  EXPECT_FALSE(TemperatureReductionFactor(20, -15, -15, 5));
}

}  // namespace
}  // namespace calculators
