// Rsi and Rse by EN ISO 6946 Annex C.1 against hand-computed oracles, and the calculator window.
#include "main/calculators/surface_resistance.h"

#include <gtest/gtest.h>

#include "main/calculators/frm_prestup.h"
#include "testsupport/headless_host.h"

namespace calculators {
namespace {

TEST(SurfaceResistance, OraclesOfTheStandardCases) {
  // hr0 at 20 °C: 2.268e-7 * 293.15^3 = 5.7135; ε 0.9 -> hr 5.1421.
  struct Case { float t, e; HeatFlow flow; float r; };
  for (const Case& c : {Case{20, 0.9f, HeatFlow::Upward, 1 / (5.14216f + 5.0f)},
                        {20, 0.9f, HeatFlow::Horizontal, 1 / (5.14216f + 2.5f)},
                        {20, 0.9f, HeatFlow::Downward, 1 / (5.14216f + 0.7f)},
                        {20, 0.9f, HeatFlow::None, 1 / 5.14216f},
                        {-273.15f, 0.0f, HeatFlow::None, 1.0f}})
    EXPECT_NEAR(InternalSurfaceResistance(c.t, c.e, c.flow), c.r, 1e-4) << c.t << " " << static_cast<int>(c.flow);
  // 0 °C, ε 0.9, 4 m/s: hr = 2.268e-7 * 273.15^3 * 0.9 = 4.1598, hc = 20 -> Rse 0.0414 (the tabulated 0.04).
  EXPECT_NEAR(ExternalSurfaceResistance(0, 0.9f, 4), 1 / (4.15982f + 20), 1e-5);
  // The tabulated Rsi 0.13 for horizontal heat flow.
  EXPECT_NEAR(InternalSurfaceResistance(20, 0.9f, HeatFlow::Horizontal), 0.13f, 0.005f);
}

class PrestupTest : public testsupport::HeadlessTest {};

TEST_F(PrestupTest, OkGivesTheResistanceStornoAndTheCloseBoxNothing) {
  frmPrestup d(rt, ',');
  d.show();
  d.Preset(1, 0);
  EXPECT_FALSE(d.optPoloha[0].enabled());
  d.cmdOK.Click();
  ASSERT_TRUE(d.result());
  EXPECT_NEAR(*d.result(), 0.0414f, 1e-4);
  frmPrestup cancelled(rt, ',');
  cancelled.show();
  cancelled.cmdZrusit.Click();
  EXPECT_FALSE(cancelled.result());
  frmPrestup closed(rt, ',');
  closed.show();
  EXPECT_TRUE(closed.unload());
  EXPECT_FALSE(closed.result());
}

}  // namespace
}  // namespace calculators
