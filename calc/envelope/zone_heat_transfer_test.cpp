// zone_heat_transfer_test.cpp: approximate bridges of the three building variants.
#include "calc/envelope/zone_heat_transfer.h"

#include <gtest/gtest.h>

namespace calc {
namespace {

TEST(ZoneHeatTransfer, ApproximateBridges) {
  ZoneBridgeTerms z;
  z.ref_DeltaU = 0.02f;
  z.fR = 0.8f;
  z.fR_ABC = 0.7f;
  z.CelkObalPlocha = 500.0f;
  z.Hd = 100.0f;
  z.HdTJ = 3.0f;  // from detailed bridges: kept when bridges are not approximate
  AddApproximateBridges(z);
  EXPECT_FLOAT_EQ(z.Hd, 100.0f);
  EXPECT_FLOAT_EQ(z.HdTJ, 3.0f);
  EXPECT_FLOAT_EQ(z.HdTJ_ref, 8.0f);  // 0.8 0.02 500
  EXPECT_FLOAT_EQ(z.HdTJ_ABC, 7.0f);
  AddApproximateBridges(z);           // assigned, not accumulated
  EXPECT_FLOAT_EQ(z.HdTJ_ref, 8.0f);

  ZoneBridgeTerms a;
  a.VazbyPriblizne = true;
  a.DeltaU = 0.05f;
  a.CelkObalPlocha = 200.0f;
  a.HdTJ = 9.0f;
  AddApproximateBridges(a);
  EXPECT_FLOAT_EQ(a.Hd, 10.0f);
  EXPECT_FLOAT_EQ(a.HdTJ, 10.0f);
  a.CelkObalPlocha = 0.0f;
  AddApproximateBridges(a);
  EXPECT_FLOAT_EQ(a.HdTJ, 0.0f);
  EXPECT_FLOAT_EQ(a.HdTJ_ref, 0.0f);
}

}  // namespace
}  // namespace calc
