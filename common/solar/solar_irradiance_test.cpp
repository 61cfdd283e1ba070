// solar_irradiance_test.cpp: the Erbs split in its regimes, the Perez parts on horizontal and vertical
// surfaces (the parts add up to the global irradiance on the horizontal), night and zero-diffuse hours
// without NaN, the solar-constant variants and the orientation texts.
#include "common/solar/solar_irradiance.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/solar/solar_geometry.h"
#include "common/solar/surface_azimuth.h"

namespace common::solar {
namespace {

constexpr float kLatitude = 50.0f;

TEST(SolarIrradiance, SolarConstantVariants) {
  // 1 January: cos(360/365 deg) = 0.99985.
  EXPECT_NEAR(ExtraterrestrialIrradiance(1, SolarConstant::k1370), 1370 * (1 + 0.033 * 0.999852), 0.01);
  EXPECT_NEAR(ExtraterrestrialIrradiance(1, SolarConstant::k1367), 1367 * (1 + 0.033 * 0.999852), 0.01);
  EXPECT_NEAR(ExtraterrestrialIrradiance(182, SolarConstant::k1370), 1370 * (1 - 0.033 * 0.99996), 0.05);
}

// Clearness index of a global horizontal irradiance at noon of 21 June, latitude 50.
double ClearnessIndex(float global_horizontal) {
  const int n = DayOfYear(6, 21);
  const double sin_a = std::sin(ToRadians(SolarAltitude(0, kLatitude, SolarDeclination(n))));
  return global_horizontal / (sin_a * ExtraterrestrialIrradiance(n, SolarConstant::k1370));
}

TEST(SolarIrradiance, ErbsSplitRegimes) {
  // Overcast (k_T below 0.22): G_d = G_h (1 − 0.09 k_T).
  const HorizontalSplit overcast = SplitHorizontalIrradiance(6, 21, 0, kLatitude, 200, SolarConstant::k1370);
  EXPECT_NEAR(overcast.diffuse, 200 * (1 - 0.09 * ClearnessIndex(200)), 1e-3);
  // Very clear (k_T above 0.8): G_d = 0.165 G_h.
  const HorizontalSplit clear = SplitHorizontalIrradiance(6, 21, 0, kLatitude, 1100, SolarConstant::k1370);
  ASSERT_GT(ClearnessIndex(1100), 0.8);
  EXPECT_NEAR(clear.diffuse, 0.165 * 1100, 1e-3);
  // Either way the parts rebuild the global value on the horizontal.
  const double sin_a = std::sin(ToRadians(SolarAltitude(0, kLatitude, SolarDeclination(DayOfYear(6, 21)))));
  EXPECT_NEAR(clear.diffuse + sin_a * clear.direct_normal, 1100, 0.01);
}

TEST(SolarIrradiance, ErbsSplitLimitsTheBeamAtLowSun) {
  // 21 December, latitude 50, hour angle 55: the sun about 2.4 degrees high; a high global value would
  // give a direct normal irradiance far above 4 (G_h − G_d) without the limit.
  const float w = 55;
  const float altitude = SolarAltitude(w, kLatitude, SolarDeclination(DayOfYear(12, 21)));
  ASSERT_GT(altitude, 0.5f);
  ASSERT_LT(altitude, 5.0f);
  const HorizontalSplit s = SplitHorizontalIrradiance(12, 21, w, kLatitude, 60, SolarConstant::k1370);
  const double sin_a = std::sin(ToRadians(altitude));
  EXPECT_NEAR(s.diffuse + sin_a * s.direct_normal, 60, 1e-3);
  // k_T is above 0.8 here, so Erbs gives G_d = 0.165 G_h = 9.9 and the limit G_bn = 4 (60 − 9.9).
  EXPECT_NEAR(s.direct_normal, 4 * (60 - 9.9), 1e-3);
}

TEST(SolarIrradiance, NightHourIsAllDiffuseAndGivesNothingOnSurfaces) {
  const HorizontalSplit s = SplitHorizontalIrradiance(12, 21, 170, kLatitude, 15, SolarConstant::k1370);
  EXPECT_FLOAT_EQ(s.diffuse, 15.0f);
  EXPECT_FLOAT_EQ(s.direct_normal, 0.0f);
  const float i_ext = ExtraterrestrialIrradiance(355, SolarConstant::k1370);
  EXPECT_EQ(DirectIrradianceOnSurface(i_ext, 36.5f, 0, 90, 120, s.diffuse, s.direct_normal), 0.0f);
  EXPECT_EQ(DiffuseAndReflectedIrradianceOnSurface(90, i_ext, 36.5f, 0, 90, 120, s.diffuse, s.direct_normal, 0.2f),
            0.0f);
}

TEST(SolarIrradiance, ClearnessBinsAndZeroDiffuse) {
  // With the sun on the horizon ε = (G_d + G_bn)/G_d; a value exactly on a limit belongs to the upper bin.
  EXPECT_EQ(SkyClearnessBin(0, 1000, 0), 1);
  EXPECT_EQ(SkyClearnessBin(0, 1000, 65), 2);
  EXPECT_EQ(SkyClearnessBin(0, 1000, 5199), 7);
  EXPECT_EQ(SkyClearnessBin(0, 1000, 5200), 8);
  EXPECT_EQ(SkyClearnessBin(40, 0, 800), 8);  // G_d = 0: ε = 999, no division
  const float i_ext = 1330;
  const float direct = DirectIrradianceOnSurface(i_ext, 1.3f, 50, 40, 30, 0, 800);
  const float diffuse = DiffuseAndReflectedIrradianceOnSurface(90, i_ext, 1.3f, 50, 40, 30, 0, 800, 0.2f);
  EXPECT_NEAR(direct, 800 * std::cos(ToRadians(30)), 1e-3);
  EXPECT_NEAR(diffuse, 800 * std::sin(ToRadians(50)) * 0.2 * 0.5, 1e-3);  // only the ground part
}

// Partly cloudy summer hour: altitude 50 (zenith 40), incidence 30 on the tilted surfaces.
struct Hour {
  float i_ext = 1330, m = 1.3f, altitude = 50, zenith = 40, diffuse = 150, direct_normal = 600;
};

TEST(SolarIrradiance, HorizontalPartsAddUpToTheGlobalIrradiance) {
  const Hour h;
  const float direct = DirectIrradianceOnSurface(h.i_ext, h.m, h.altitude, h.zenith, h.zenith, h.diffuse, h.direct_normal);
  const float diffuse = DiffuseAndReflectedIrradianceOnSurface(0, h.i_ext, h.m, h.altitude, h.zenith, h.zenith,
                                                               h.diffuse, h.direct_normal, 0.2f);
  EXPECT_NEAR(direct + diffuse, h.diffuse + std::sin(ToRadians(h.altitude)) * h.direct_normal, 1e-2);
  EXPECT_EQ(GroundReflectedIrradiance(0, h.altitude, h.diffuse, h.direct_normal, 0.2f), 0.0f);
}

TEST(SolarIrradiance, VerticalSurfaceGetsHalfTheIsotropicSkyAndHalfTheGround) {
  const Hour h;
  const float theta = 30;
  const float sky = DiffuseIrradianceOnSurface(90, h.i_ext, h.m, h.altitude, h.zenith, theta, h.diffuse, h.direct_normal);
  const float circumsolar = CircumsolarIrradiance(h.i_ext, h.m, h.altitude, h.zenith, theta, h.diffuse, h.direct_normal);
  // Independent of the coefficient table: sky = G_d ((1 − F1)/2 + F1 r + F2) with r the circumsolar ratio.
  const double r = std::cos(ToRadians(theta)) / std::cos(ToRadians(h.zenith));
  const double f1 = circumsolar / (h.diffuse * r);
  const PerezCoefficients c = PerezCoefficientsOfBin(SkyClearnessBin(h.altitude, h.diffuse, h.direct_normal));
  const double delta = h.diffuse * h.m / h.i_ext;
  const double f2 = c.f21 + c.f22 * delta + c.f23 * ToRadians(h.zenith);
  EXPECT_NEAR(sky, h.diffuse * ((1 - f1) / 2 + f1 * r + f2), 1e-2);
  const double ground = (std::sin(ToRadians(h.altitude)) * h.direct_normal + h.diffuse) * 0.2 / 2;
  EXPECT_NEAR(GroundReflectedIrradiance(90, h.altitude, h.diffuse, h.direct_normal, 0.2f), ground, 1e-3);
}

TEST(SolarIrradiance, SunBehindTheSurfaceAndGrazingSun) {
  const Hour h;
  EXPECT_EQ(BeamIrradianceOnSurface(120, 600), 0.0f);
  EXPECT_EQ(CircumsolarIrradiance(h.i_ext, h.m, h.altitude, h.zenith, 120, h.diffuse, h.direct_normal), 0.0f);
  // Zenith 88: the circumsolar ratio divides by cos 85, not by cos 88.
  const float low = CircumsolarIrradiance(h.i_ext, h.m, 2, 88, 0, h.diffuse, h.direct_normal);
  const float f1_bound = h.diffuse / std::cos(ToRadians(85));
  EXPECT_LE(low, f1_bound);
  EXPECT_TRUE(std::isfinite(low));
}

struct AzimuthCase {
  const char* text;
  float entered, expected;
};

TEST(SurfaceAzimuth, OrientationTexts) {
  constexpr AzimuthCase kCases[] = {
      {"J", 99, 0},     {"S", 99, 180},  {"V", 99, 90},  {"Z", 99, -90},   {"JV", 99, 45},
      {"JZ", 99, -45},  {"SV", 99, 135}, {"SZ", 99, -135}, {" jz ", 99, -45}, {"AZIMUT", 37.5f, 37.5f},
      {"azimut", 37.5f, 37.5f}, {"H", 99, 0}, {"", 99, 0},  {"X", 99, 0},
      {"   AZIMUT  ", 37.5f, 37.5f}, {"AZIMUTH", 37.5f, 0}, {"JIHOZAPAD", 99, 0}, {"   ", 99, 0},
  };
  for (const AzimuthCase& c : kCases) EXPECT_FLOAT_EQ(ParseAzimuth(c.text, c.entered), c.expected) << c.text;
}

}  // namespace
}  // namespace common::solar
