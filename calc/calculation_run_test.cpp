// The calculation module binds every service its driver calls back into.
#include "calc/calculation_run.h"

#include <gtest/gtest.h>

namespace calc {
namespace {

TEST(CalculationRunTest, EveryStageServiceIsBound) {
  const StageServices services = ProgramStageServices();
  EXPECT_TRUE(services.summarizeEnergyCarriers);
  EXPECT_TRUE(services.writeUnheatedSpaceUses);
  ASSERT_TRUE(services.carrierName);
  EXPECT_FALSE(services.carrierName(1).empty());
}

}  // namespace
}  // namespace calc
