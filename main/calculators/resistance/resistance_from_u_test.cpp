// R from a known U and the surface resistances.
#include "main/calculators/resistance/resistance_from_u.h"

#include <gtest/gtest.h>

#include "common/number_mask.h"

namespace calculators {
namespace {

// The first two cases split the same total of 0.17 differently and must agree. The result may be
// dereferenced unchecked because each U in the table is above 0.
TEST(ResistanceFromU, CasesOfTheGroundPage) {
  struct Case {
    float u, rsi, rse;
    const char* text;
  } cases[] = {{0.25f, 0.17f, 0, "3,83"},
               {0.25f, 0.13f, 0.04f, "3,83"},
               {0.3f, 0.13f, 0.04f, "3,16"},
               {10, 0.13f, 0.04f, "-0,07"}};
  for (const Case& c : cases)
    EXPECT_EQ(common::FormatNumberMask(*ResistanceFromU(c.u, c.rsi, c.rse), "0.00", ','), c.text) << c.u;
  // Zero and negative U give no value, not an infinite or negative resistance.
  EXPECT_FALSE(ResistanceFromU(0, 0.13f, 0.04f));
  EXPECT_FALSE(ResistanceFromU(-1, 0.13f, 0.04f));
}

}  // namespace
}  // namespace calculators
