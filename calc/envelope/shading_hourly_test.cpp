// shading_hourly_test.cpp: hourly shadows of an overhang, side fins and obstacles for a few sun
// positions: the worked hour of the system's description, the sun behind the surface, the sun down,
// grazing sun, sector limits, and zero or negative dimensions (finite results, never negative).
#include "calc/envelope/shading_hourly.h"

#include <gtest/gtest.h>

#include <cmath>

namespace calc {
namespace {

// 21 June, hour 15, latitude 50, longitude 15, time zone 1: sun position from common/solar
// HourlySunPosition (checked there against an independent algorithm): α 50.850037, γ_s −61.079823.
constexpr SunAngles kJune21Hour15{50.850037f, -61.079823f};

TEST(ShadingHourly, WorkedHourOnASouthFacingElement) {
  EXPECT_NEAR(OverhangShadowHeight(kJune21Hour15, 0, 0.1f, 0.5f), 1.17, 0.005);
  EXPECT_NEAR(FinShadowWidth(kJune21Hour15, 1, 0, 0.1f, 0.5f), 0.805, 0.005);  // sun west of the normal
  EXPECT_EQ(FinShadowWidth(kJune21Hour15, 2, 0, 0.1f, 0.5f), 0.0f);
}

struct SunCase {
  const char* what;
  SunAngles sun;
  float surface_azimuth;
  float overhang, left_fin, right_fin;  // expected [m]: overhang 0.5 deep at 0.1, fins 0.5 deep at 0.1
};

TEST(ShadingHourly, OverhangAndFinsForSeveralSunPositions) {
  // Expected values worked by hand: overhang |tan α 0.5 / cos Δ| − 0.1, fin |tan Δ 0.5| − 0.1.
  const SunCase cases[] = {
      {"sun on the normal", {30, 0}, 0, 0.5f * std::tan(30 * M_PI / 180) - 0.1f, 0, 0},
      {"east-facing, sun 45 south of it", {40, 45}, 90, 0.5f * std::tan(40 * M_PI / 180) / std::cos(M_PI / 4) - 0.1f,
       0.4f, 0},
      {"east-facing, sun 30 north of it", {20, 120}, 90,
       0.5f * std::tan(20 * M_PI / 180) / std::cos(M_PI / 6) - 0.1f, 0, 0.5f * std::tan(M_PI / 6) - 0.1f},
      {"low sun: shadows shorter than the distances", {5, 5}, 0, 0, 0, 0},
      {"sun down", {0, 120}, 0, 0, 0, 0.5f * std::tan(120 * M_PI / 180) * -1 - 0.1f},
      {"north-facing, sun just west of north", {10, -170}, 180,
       0.5f * std::tan(10 * M_PI / 180) / std::cos(M_PI / 18) - 0.1f, 0, 0},
  };
  for (const SunCase& c : cases) {
    EXPECT_NEAR(OverhangShadowHeight(c.sun, c.surface_azimuth, 0.1f, 0.5f), std::max(0.0f, c.overhang), 1e-4) << c.what;
    EXPECT_NEAR(FinShadowWidth(c.sun, 1, c.surface_azimuth, 0.1f, 0.5f), std::max(0.0f, c.left_fin), 1e-4) << c.what;
    EXPECT_NEAR(FinShadowWidth(c.sun, 2, c.surface_azimuth, 0.1f, 0.5f), std::max(0.0f, c.right_fin), 1e-4) << c.what;
  }
  // North-facing element, sun just west of north (azimuth −170): 10 degrees counter-clockwise of the
  // normal once γ_s − γ = −350 is brought into −180..180, so the side-2 fin shades, and just east of
  // north (170) the side-1 fin does.
  EXPECT_EQ(FinShadowWidth({10, -170}, 1, 180, 0.1f, 2.0f), 0.0f);
  EXPECT_NEAR(FinShadowWidth({10, -170}, 2, 180, 0.1f, 2.0f), 2.0 * std::tan(10 * M_PI / 180) - 0.1, 1e-4);
  EXPECT_NEAR(FinShadowWidth({10, 170}, 1, 180, 0.1f, 2.0f), 2.0 * std::tan(10 * M_PI / 180) - 0.1, 1e-4);
  EXPECT_EQ(FinShadowWidth({10, 170}, 2, 180, 0.1f, 2.0f), 0.0f);
}

TEST(ShadingHourly, SunBehindTheSurface) {
  // South-facing element, sun in the north-west (azimuth −150): the overhang formula takes |cos|, so
  // the value is that of the mirrored sun; the beam on the element is 0 anyway. Obstacles stand only
  // in front of the element and give nothing.
  const SunAngles behind{30, -150};
  EXPECT_NEAR(OverhangShadowHeight(behind, 0, 0.1f, 0.5f), 0.5 * std::tan(M_PI / 6) / std::cos(M_PI / 6) - 0.1, 1e-4);
  EXPECT_EQ(FinShadowWidth(behind, 2, 0, 0.1f, 0.5f), 0.0f);
  EXPECT_NEAR(FinShadowWidth(behind, 1, 0, 0.1f, 0.5f), 0.5 * std::tan(M_PI / 6) - 0.1, 1e-4);
  const std::array<bool, 8> all{true, true, true, true, true, true, true, true};
  EXPECT_EQ(ObstacleShadowHeight(behind, "J", all, 10, 5), 0.0f);
}

TEST(ShadingHourly, GrazingSunAndBadDimensionsStayFinite) {
  const SunAngles abeam{30, 90};  // exactly along a south-facing surface
  const float overhang = OverhangShadowHeight(abeam, 0, 0.1f, 0.5f);
  const float fin = FinShadowWidth(abeam, 2, 0, 0.1f, 0.5f);
  EXPECT_TRUE(std::isfinite(overhang));
  EXPECT_GT(overhang, 1000.0f);
  EXPECT_TRUE(std::isfinite(fin));
  EXPECT_TRUE(std::isfinite(OverhangShadowHeight({90, 0}, 0, 0.1f, 0.5f)));  // sun at the zenith
  for (float bad : {0.0f, -1.0f}) {
    EXPECT_EQ(OverhangShadowHeight(kJune21Hour15, 0, 0.1f, bad), 0.0f);
    EXPECT_EQ(FinShadowWidth(kJune21Hour15, 1, 0, 0.1f, bad), 0.0f);
    EXPECT_EQ(ObstacleShadowHeight(kJune21Hour15, "JZ", {true, true, true, true, true, true, true, true}, 10, bad),
              0.0f);
  }
}

TEST(ShadingHourly, ObstacleSectors) {
  // South-facing: sector 0 spans 67.5..90, sector 7 −90..−67.5.
  EXPECT_EQ(ObstacleSectorAzimuths("J", 0).first, 67.5f);
  EXPECT_EQ(ObstacleSectorAzimuths("J", 0).second, 90.0f);
  EXPECT_EQ(ObstacleSectorAzimuths("J", 7).first, -90.0f);
  // North-facing: sectors 3 and 4 meet at north.
  EXPECT_EQ(ObstacleSectorAzimuths("S", 3).first, -180.0f);
  EXPECT_EQ(ObstacleSectorAzimuths("S", 3).second, -157.5f);
  EXPECT_EQ(ObstacleSectorAzimuths("S", 4).first, 157.5f);
  EXPECT_EQ(ObstacleSectorAzimuths("S", 4).second, 180.0f);
  EXPECT_EQ(ObstacleSectorAzimuths(" SZ ", 7).first, 135.0f);
  for (const char* other : {"AZIMUT", "H", "j", ""}) EXPECT_EQ(ObstacleSectorAzimuths(other, 2).first, -10000.0f);

  // South-facing element, obstacles 5 m high at 10 m in sectors 3 and 4 (−0.0..22.5 and −22.5..0).
  std::array<bool, 8> sectors{};
  sectors[3] = true;
  sectors[4] = true;
  const SunAngles low_south_east{18.59067f, 5.112649f};  // 15 January, hour 13 mirrored to the east
  EXPECT_NEAR(ObstacleShadowHeight(low_south_east, "J", sectors, 10, 5), 5 - 10 * std::tan(18.59067 * M_PI / 180),
              1e-4);
  EXPECT_EQ(ObstacleShadowHeight({18.6f, 0.0f}, "J", sectors, 10, 5), 0.0f);  // exactly on a limit: neither
  EXPECT_EQ(ObstacleShadowHeight({18.6f, 40.0f}, "J", sectors, 10, 5), 0.0f);  // in an empty sector
  EXPECT_EQ(ObstacleShadowHeight({40.0f, 5.0f}, "J", sectors, 10, 5), 0.0f);   // high sun clears them
  EXPECT_EQ(ObstacleShadowHeight(low_south_east, "AZIMUT", sectors, 10, 5), 0.0f);
}

}  // namespace
}  // namespace calc
