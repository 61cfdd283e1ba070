// The 2022 required U by the worked cases of the window: the kinds, the temperature correction with its
// limits, the curtain wall by its glazed share and the surface-condensation limit above 60 %.
#include <gtest/gtest.h>

#include "main/calculators/required_u_2022.h"

namespace calculators {
namespace {

TEST(RequiredU2022, WorkedCases) {
  struct Case {
    const char* what;
    int row;
    float fw, phi, thetaI, deltaTai, thetaE, thetaIm;
    float un20, un, urec;
  };
  const Case cases[] = {
      {"wall at 20 °C", 0, 0, 50, 20, 0, -15, 20, 0.30f, 0.30f, 0.21f},
      {"wall at 15 °C: e1 = 16/11", 0, 0, 50, 20, 0, -15, 15, 0.30f, 0.44f, 0.31f},
      {"e1 at exactly 4 °C", 0, 0, 50, 20, 0, -15, 4, 0.30f, 0.53f, 0.37f},
      {"e1 at 10 °C lowered to 1.75", 0, 0, 50, 20, 0, -15, 10, 0.30f, 0.53f, 0.37f},
      {"e1 at 40 °C raised to 0.75", 0, 0, 50, 20, 0, -15, 40, 0.30f, 0.23f, 0.16f},  // 0.3f x 0.75 lies above 0.225
      {"no temperature: taken as 5", 0, 0, 50, 20, 0, -15, 0, 0.30f, 0.53f, 0.37f},
      {"exactly 18 °C: no correction", 0, 0, 50, 20, 0, -15, 18, 0.30f, 0.30f, 0.21f},
      {"exactly 22 °C: no correction", 0, 0, 50, 20, 0, -15, 22, 0.30f, 0.30f, 0.21f},
      {"curtain wall 40 %", 9, 40, 50, 20, 0, -15, 20, 0.73f, 0.73f, 0.51f},
      {"curtain wall 80 %", 9, 80, 50, 20, 0, -15, 20, 1.18f, 1.18f, 0.83f},
      {"curtain wall 150 % taken as 100", 9, 150, 50, 20, 0, -15, 20, 1.30f, 1.30f, 0.91f},
      {"humidity exactly 60: no limit", 0, 0, 60, 20, 0, -15, 20, 0.30f, 0.30f, 0.21f},
      {"humidity 80: the limit lowers U,rq", 0, 0, 80, 20, 0, -15, 20, 0.30f, 0.24f, 0.21f},
      {"outside as warm as inside: no limit", 0, 0, 80, 20, 0, 20, 20, 0.30f, 0.30f, 0.21f},
      {"no kind", -1, 0, 50, 20, 0, -15, 20, 5.8f, 5.8f, 5.8f},
      {"door", 8, 0, 50, 20, 0, -15, 20, 1.7f, 1.7f, 1.19f},
  };
  for (const Case& c : cases) {
    RequiredUInput in;
    in.row = c.row;
    in.fwPercent = c.fw;
    in.phiI = c.phi;
    in.thetaI = c.thetaI;
    in.deltaTai = c.deltaTai;
    in.thetaE = c.thetaE;
    in.thetaIm = c.thetaIm;
    const RequiredUResult r = CalculateRequiredU2022(in);
    EXPECT_NEAR(r.un20, c.un20, 5e-4) << c.what;
    EXPECT_NEAR(r.un, c.un, 5e-4) << c.what;
    EXPECT_NEAR(r.urec, c.urec, 5e-4) << c.what;
  }
}

TEST(RequiredU2022, InteriorWithoutVapourPressure) {
  RequiredUInput in;
  in.phiI = 80;
  in.thetaI = -200;
  const RequiredUResult r = CalculateRequiredU2022(in);
  EXPECT_TRUE(r.badInterior);
  EXPECT_NEAR(r.un, 0.30f, 5e-4);  // the limit 5.8 lowers nothing
}

}  // namespace
}  // namespace calculators
