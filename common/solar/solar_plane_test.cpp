// solar_plane_test.cpp: the sun and the plane irradiance of solar systems: worked values of the closed
// formulas, the guards at low sun and without diffuse light, the negative-base variants, and agreement
// with the EN ISO 52010-1 chain of the envelope for the same instant at a site where clock and solar
// time coincide (longitude 15° E, time zone 1).
#include <gtest/gtest.h>

#include <cmath>

#include "common/solar/solar_geometry.h"
#include "common/solar/solar_irradiance.h"
#include "common/solar/pv_production.h"
#include "common/solar/solar_plane.h"
#include "common/solar/surface_azimuth.h"

namespace common::solar {
namespace {

constexpr SolarSystemModel kCalc = kCalculationSolarSystems;

TEST(SolarPlaneSun, WorkedValues) {
  // δ(21 March) = 23.45° sin(29.7·3 + 0.98·21 − 109 = 0.68°) = 0.2783°.
  EXPECT_NEAR(SolarRadToDeg(SunDeclination(3, 21)), 0.2783, 1e-3);
  // 21 June: argument 29.7·6 + 0.98·21 − 109 = 89.78°, δ = 23.4498°.
  EXPECT_NEAR(SolarRadToDeg(SunDeclination(6, 21)), 23.4498, 1e-3);
  // 1 January hour 12: 12 + 0.125 sin(32 − 0.98 − 29.7 = 1.32°) − 0.165 sin(1.96 + 59.4 − 38 = 23.36°) − 0.5
  //   = 12 + 0.00288 − 0.06542 − 0.5 = 11.4375 h; ω = −0.5625 × 15 = −8.44°.
  EXPECT_NEAR(SunSolarTime(1, 1, 12), 11.4375, 1e-3);
  EXPECT_NEAR(SolarRadToDeg(SunHourAngle(1, 1, 12)), -8.44, 0.01);
  // Equinox solar noon at 50° N: zenith = latitude − δ.
  const float noon_hour_angle = SunHourAngle(3, 21, 12);  // not exactly noon; check the formula instead
  const double phi = SolarDegToRad(50), d = SunDeclination(3, 21);
  const double expected = std::acos(std::cos(phi) * std::cos(d) * std::cos(noon_hour_angle) + std::sin(phi) * std::sin(d));
  EXPECT_NEAR(SunZenithAngle({3, 21, 12, 50}), expected, 1e-5);
}

TEST(SolarPlaneSun, ArcCosAndPowerAtTheirLimits) {
  EXPECT_EQ(SolarArcCos(1.0), 0.0);
  EXPECT_NEAR(SolarArcCos(-1.0), 3.14159265, 1e-9);
  EXPECT_NEAR(SolarArcCos(0.5), std::acos(0.5), 1e-12);
  const auto kSigned = NegativeBasePower::kSignedWhenHalfExponentFractional;
  const auto kZero = NegativeBasePower::kZeroForNonIntegerExponent;
  EXPECT_EQ(SolarPower(-2, 0, kSigned), 1);
  EXPECT_EQ(SolarPower(0, 3, kSigned), 0);
  EXPECT_NEAR(SolarPower(8, 1.0 / 3, kSigned), 2, 1e-12);
  // −8 ^ (1/3): e/2 = 1/6 has a fraction → −2 in the calculation; 0 in the pages' variant.
  EXPECT_NEAR(SolarPower(-8, 1.0 / 3, kSigned), -2, 1e-12);
  EXPECT_EQ(SolarPower(-8, 1.0 / 3, kZero), 0);
  // −2 ^ 2: e/2 = 1 whole → +4 in both.
  EXPECT_NEAR(SolarPower(-2, 2, kSigned), 4, 1e-12);
  EXPECT_NEAR(SolarPower(-2, 2, kZero), 4, 1e-12);
  // −2 ^ 3: e/2 = 1.5 → −8 in both.
  EXPECT_NEAR(SolarPower(-2, 3, kSigned), -8, 1e-12);
  EXPECT_NEAR(SolarPower(-2, 3, kZero), -8, 1e-12);
}

TEST(SolarPlaneIrradiance, LowSunAndNoDiffuseGuards) {
  // 15 January, hour 9 at 50° N: the sun is up but below 0.105 rad.
  const SolarSystemInstant low{1, 15, 9, 50};
  const double altitude = 3.14159265 / 2 - SunZenithAngle(low);
  ASSERT_GT(altitude, 0.0);
  ASSERT_LT(altitude, 0.105);
  EXPECT_FALSE(SunAboveHorizon(low));
  const SolarPlane south35{35, 0};
  EXPECT_EQ(PlaneBeamIrradiance(low, south35, 50), 0.0f);
  EXPECT_GT(PlaneCircumsolarDiffuse(low, south35, {100, 10, 0.2f}, kCalc), 10.0f);  // still counted (F1 ≈ 0.43)
  EXPECT_LE(BeamTiltFactor(low, {90, 0}), 5.0f);
  EXPECT_EQ(BeamTiltFactor(low, {90, 0}), 5.0f);  // the vertical south plane at a low sun hits the cap
  // No diffuse light: clearness 1, bin 1, no sky-diffuse parts.
  const SolarSystemInstant noon{6, 21, 13, 50};
  EXPECT_EQ(SkyClearness(noon, 0, 600), 1.0f);
  EXPECT_DOUBLE_EQ(PerezCoefficientsOfClearness(1.0f).f11, -0.0083);
  EXPECT_DOUBLE_EQ(PerezCoefficientsOfClearness(6.2f).f11, 0.6777);  // a bound belongs to the upper bin
  const PlaneIrradianceParts p = PlaneIrradiance(noon, south35, {0, 600, 0.2f}, kCalc);
  EXPECT_EQ(p.isotropic + p.circumsolar + p.horizon, 0.0f);
  EXPECT_GT(p.beam, 0.0f);
  // Ground part: (1 − cos 35°)/2 × 0.2 × 600 = 10.85.
  EXPECT_NEAR(p.ground, 10.85, 0.01);
}

TEST(SolarPlaneIrradiance, ShadingModesCombineTheParts) {
  const PlaneIrradianceParts p{100, 50, 30, 10, 5};
  EXPECT_FLOAT_EQ(PlaneTotalIrradiance(p, 0, 0.3f), 195);
  EXPECT_FLOAT_EQ(PlaneTotalIrradiance(p, 1, 0.3f), 65);
  EXPECT_FLOAT_EQ(PlaneTotalIrradiance(p, 2, 0.3f), 58.5);
  EXPECT_FLOAT_EQ(PlaneTotalIrradiance(p, 3, 0.3f), 0);
}

// The envelope's chain for the same instant and plane: sun by EN ISO 52010-1, beam + Perez diffuse +
// ground from the direct normal irradiance Bh / sin α.
struct EnvelopeResult {
  double zenith_deg, azimuth_west_deg, incidence_deg, total;
};

EnvelopeResult EnvelopeChain(int month, int day, int hour, const SolarPlane& plane, const SolarSystemSky& sky) {
  const Site site{49.7f, 15.0f, 1.0f};
  const SunPosition sun = HourlySunPosition(DayOfYear(month, day), hour, site);
  const float incidence = SurfaceIncidenceAngle(sun.hour_angle, -plane.azimuth, plane.tilt, site.latitude,
                                                sun.declination);
  const float i0 = ExtraterrestrialIrradiance(sun.day_of_year, SolarConstant::k1370);
  const float normal = sky.beam / static_cast<float>(std::sin(ToRadians(sun.altitude)));
  const float direct = DirectIrradianceOnSurface(i0, sun.air_mass, sun.altitude, sun.zenith, incidence, sky.diffuse,
                                                 normal);
  const float diffuse = DiffuseAndReflectedIrradianceOnSurface(plane.tilt, i0, sun.air_mass, sun.altitude,
                                                                sun.zenith, incidence, sky.diffuse, normal,
                                                                sky.albedo);
  return {sun.zenith, -sun.azimuth, incidence, static_cast<double>(direct) + diffuse};
}

TEST(SolarPlaneIrradiance, AgreesWithTheEnvelopeChainForTheSameInstant) {
  struct Case {
    int month, day, hour;
    SolarPlane plane;
    SolarSystemSky sky;
  };
  // Clear and overcast hours across the year, planes facing south, south-west and east.
  const Case cases[] = {
      {6, 21, 13, {35, 0}, {120, 650, 0.2f}},  {6, 21, 9, {35, 0}, {110, 350, 0.2f}},
      {3, 21, 11, {35, 0}, {90, 400, 0.2f}},   {12, 21, 12, {60, 0}, {60, 150, 0.2f}},
      {9, 10, 16, {45, 45}, {100, 250, 0.2f}}, {4, 15, 8, {90, -90}, {80, 300, 0.2f}},
      {7, 20, 14, {20, 0}, {300, 50, 0.2f}},   {10, 5, 12, {35, 0}, {200, 0, 0.2f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.month << "/" << c.day << " h" << c.hour << " tilt " << c.plane.tilt
                                    << " az " << c.plane.azimuth);
    const SolarSystemInstant t{c.month, c.day, c.hour, 49.7f};
    const EnvelopeResult e = EnvelopeChain(c.month, c.day, c.hour, c.plane, c.sky);
    // The closed formulas differ from EN ISO 52010-1 in declination and equation of time by a few tenths
    // of a degree and a few minutes.
    EXPECT_NEAR(SolarRadToDeg(SunZenithAngle(t)), e.zenith_deg, 1.0);
    EXPECT_NEAR(SolarRadToDeg(SunAzimuth(t)), e.azimuth_west_deg, 2.5);
    EXPECT_NEAR(SolarRadToDeg(PlaneIncidenceAngle(t, c.plane)), e.incidence_deg, 1.0);
    // Irradiance: coefficient tables (4 vs 3 digits), clearness and air-mass formulas differ slightly.
    const float total = PlaneTotalIrradiance(PlaneIrradiance(t, c.plane, c.sky, kCalc), kPlaneUnshaded, 1);
    EXPECT_NEAR(total, e.total, 0.04 * e.total + 5);
  }
}


// The pages' and protocols' setting against the calculation's: solar constant, a negative base with a
// non-integer exponent, and the ground-reflected part's angular factor, which agree only where
// cos β = 0 and at β = 0.
TEST(SolarSystemModels, PagesDifferFromTheCalculationWhereDocumented) {
  constexpr SolarSystemModel kPages = kProtocolSolarSystems;
  EXPECT_NEAR(ExtraterrestrialIrradiance(13, 1, kPages), 1412.111f, 0.01f);
  EXPECT_NEAR(ExtraterrestrialIrradiance(13, 1, kCalc), 1370 * 1.033f, 0.01f);
  EXPECT_EQ(SolarPower(-8, 1.0 / 3, kPages.negative_base), 0.0);
  EXPECT_NEAR(SolarPower(-8, 1.0 / 3, kCalc.negative_base), -2.0, 1e-9);
  struct Case {
    float tilt;
    bool equal;
  };
  for (const Case c : {Case{0, true}, Case{30, false}, Case{90, true}}) {
    const double pages = PanelGroundAngularFactor(c.tilt, 0.16, kPages.ground_angular_loss);
    const double calc = PanelGroundAngularFactor(c.tilt, 0.16, kCalc.ground_angular_loss);
    if (c.equal)
      EXPECT_NEAR(pages, calc, 1e-6) << c.tilt;
    else
      EXPECT_GT(std::abs(pages - calc), 1e-3) << c.tilt;
  }
}

// Martin and Ruiz with a_r = 0.16 (the pages' ground formula), values worked out by hand from the
// formulas: the factors by tilt, and the weighted share of a plane whose parts are known.
TEST(SolarSystemModels, AngularLossesWeighThePartsTheShadingModeKeeps) {
  constexpr double kAr = 0.16;
  constexpr double kPi = 3.14159265;
  const GroundAngularLoss pages = kProtocolSolarSystems.ground_angular_loss;
  struct Tilt {
    float tilt;
    double sky, ground, horizon;
  };
  for (const Tilt t :
       {Tilt{0, 0.951466, 0.0, 0.0}, Tilt{35, 0.955709, 0.756492, 0.974140}, Tilt{90, 0.951466, 0.951466, 1.0}}) {
    EXPECT_NEAR(PanelDiffuseAngularFactor(t.tilt, kAr), t.sky, 1e-5) << t.tilt;
    EXPECT_NEAR(PanelGroundAngularFactor(t.tilt, kAr, pages), t.ground, 1e-5) << t.tilt;
    EXPECT_NEAR(PanelHorizonAngularFactor(t.tilt, kAr), t.horizon, 1e-5) << t.tilt;
  }
  EXPECT_NEAR(PanelBeamAngularFactor(0, kAr), 1.0, 1e-9);
  EXPECT_NEAR(PanelBeamAngularFactor(60 * kPi / 180, kAr), 0.957912, 1e-5);
  EXPECT_NEAR(PanelBeamAngularFactor(1.570796325, kAr), 0.0, 1e-6);  // the sun behind the plane

  // Beam 100, isotropic 50, circumsolar 30 (with the beam's factor), horizon 10, ground 5; tilt 35°,
  // incidence 60°.
  const PlaneIrradianceParts p{100, 50, 30, 10, 5};
  const double incidence = 60 * kPi / 180;
  struct Mode {
    int mode;
    float factor;
    double share;
  };
  for (const Mode m : {Mode{0, 0, 0.953015}, Mode{1, 0, 0.943220}, Mode{2, 0.4f, 0.953015}, Mode{2, 0, 0.0},
                       Mode{3, 1, 0.0}})
    EXPECT_NEAR(PanelAngularLossFactor(p, incidence, 35, m.mode, m.factor, kAr, pages), m.share, 1e-5)
        << m.mode << " " << m.factor;
  EXPECT_EQ(PanelAngularLossFactor({}, incidence, 35, 0, 0, kAr, pages), 0.0);  // no irradiance at all
}

TEST(SolarSystemModels, CompassCodesGiveWestPositiveAzimuths) {
  EXPECT_EQ(SolarSystemAzimuth(" jz ", 17), 45);
  EXPECT_EQ(SolarSystemAzimuth("V", 17), -90);
  EXPECT_EQ(SolarSystemAzimuth("SV", 17), -135);
  EXPECT_EQ(SolarSystemAzimuth("S", 17), 180);
  EXPECT_EQ(SolarSystemAzimuth("H", 17), 17);
}

}  // namespace
}  // namespace common::solar
