// collector_gain_test.cpp: the parts of the plane's irradiance that reach a collector by shading mode,
// and the angles its beam modifier reads for a flat and for a tube collector.
#include "common/solar/collector_gain.h"

#include <gtest/gtest.h>

#include <cmath>

namespace common::solar {
namespace {

TEST(CollectorGain, ShadedPartsByMode) {
  PlaneIrradianceParts p;
  p.beam = 500;
  p.isotropic = 100;
  p.circumsolar = 40;
  p.horizon = 10;
  p.ground = 20;
  struct Case {
    int mode;
    float beam, diffuse, ground;
  };
  for (const Case c : {Case{0, 500, 150, 20}, Case{kPlaneBeamBlocked, 0, 110, 20},  // no beam, no circumsolar
                       Case{kPlaneReducedByFactor, 250, 75, 10}}) {
    const CollectorIrradiance g = CollectorShadedParts(p, c.mode, 0.5f);
    EXPECT_FLOAT_EQ(g.beam, c.beam) << c.mode;
    EXPECT_FLOAT_EQ(g.diffuse, c.diffuse) << c.mode;
    EXPECT_FLOAT_EQ(g.ground, c.ground) << c.mode;
  }
}

TEST(CollectorGain, BeamAnglesFlatAndTube) {
  // 21 June, 10–11 h at 50° N on a south collector tilted 45°: the sun stands east of south, so the
  // tube's transverse angle is positive (by magnitude) and the flat collector reads the incidence angle.
  const SolarSystemInstant t{6, 21, 11, 50};
  const SolarPlane plane{45, 0};
  const CollectorBeamAngles flat = CollectorBeamModifierAngles(t, plane, false);
  EXPECT_FALSE(flat.biaxial);
  EXPECT_NEAR(flat.longitudinal, SolarRadToDeg(PlaneIncidenceAngle(t, plane)), 1e-4);
  const CollectorBeamAngles tube = CollectorBeamModifierAngles(t, plane, true);
  const BiaxialAngles a =
      CollectorBiaxialAngles(SunZenithAngle(t), SunAzimuth(t), PlaneIncidenceAngle(t, plane), 0, 45);
  EXPECT_TRUE(tube.biaxial);
  EXPECT_FLOAT_EQ(tube.longitudinal, a.longitudinal);
  EXPECT_FLOAT_EQ(tube.transverse, a.transverse);
  EXPECT_GT(tube.transverse, 5.0f);
}

}  // namespace
}  // namespace common::solar
