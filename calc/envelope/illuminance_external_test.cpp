// illuminance_external_test.cpp: external illuminance: the measured column wins (0 included), night,
// a clear and an overcast hour worked by hand with the efficacy table, the Erbs split of a file with
// only global irradiance, the bin rounding of the coefficient lookups, and extreme dew points.
#include "calc/envelope/illuminance_external.h"

#include <gtest/gtest.h>

#include <cmath>

namespace calc {
namespace {

constexpr double kDeg = 3.1415926535897932385 / 180;

TEST(IlluminanceExternal, MeasuredValueIsUsedEvenAtNightAndZeroCounts) {
  EXPECT_EQ(HourlyExternalIlluminance({}, {.measured_illuminance = 1234}), 1234.0f);
  EXPECT_EQ(HourlyExternalIlluminance({50, 40, 1.3f, 1330}, {.measured_illuminance = 0, .global_horizontal = 600,
                                                             .diffuse_horizontal = 150, .direct_horizontal = 450}),
            0.0f);
}

TEST(IlluminanceExternal, NightWithoutIrradianceIsDark) {
  const float e = HourlyExternalIlluminance({0, 90, 36.5f, 1400}, {.dew_point = 5});
  EXPECT_EQ(e, 0.0f);
}

TEST(IlluminanceExternal, ClearHourWorkedByHand) {
  // α 50, Z 40, m 1.3, I_0 1330; G_d 100, G_b 600 → G_bn = 783.2, ε = (883.2/100 + 1.014 a³)/(1 + 1.014 a³)
  // with a = 0.8727 rad: 6.15 → bin 7. Δ = 100·1.3/1330; W = exp(0.07·10 − 0.075).
  const SunForLight sun{50, 40, 1.3f, 1330};
  const ClimateHourLight hour{.global_horizontal = 700, .diffuse_horizontal = 100, .direct_horizontal = 600,
                              .dew_point = 10};
  const double a3 = 1.014 * std::pow(50 * kDeg, 3);
  const double eps = ((100 + 600 / std::sin(50 * kDeg)) / 100 + a3) / (1 + a3);
  ASSERT_GT(eps, 4.5);
  ASSERT_LT(eps, 6.2);
  const double delta = 100 * 1.3 / 1330, w = std::exp(0.07 * 10 - 0.075);
  const double ed = 100 * (141.88 + 1.90 * w - 53.24 * std::cos(40 * kDeg) - 14.03 * std::log(delta));
  const double eb = 600 * (105.75 + 0.77 * w - 1.26 * std::exp(5.73 * 40 * kDeg - 5) - 34.44 * delta);
  EXPECT_NEAR(HourlyExternalIlluminance(sun, hour), ed + eb, 0.5);
}

TEST(IlluminanceExternal, OnlyGlobalIrradianceIsSplitByErbs) {
  const SunForLight sun{30, 60, 2.0f, 1330};
  const float from_global = HourlyExternalIlluminance(sun, {.global_horizontal = 100, .dew_point = 5});
  // k_T = 100/(0.5·1330) = 0.150: G_d = 100 (1 − 0.09·0.150) = 98.65, G_b = 1.35.
  const float from_split = HourlyExternalIlluminance(
      sun, {.global_horizontal = 100, .diffuse_horizontal = 98.6466f, .direct_horizontal = 1.3534f, .dew_point = 5});
  EXPECT_NEAR(from_global, from_split, 0.05);
  EXPECT_GT(from_global, 10000.0f);
}

TEST(IlluminanceExternal, CoefficientBinsRoundAndExtremeInputsStayFinite) {
  EXPECT_FLOAT_EQ(PerezEfficacyCoefA(1, 1.49f), 97.24f);
  EXPECT_FLOAT_EQ(PerezEfficacyCoefA(1, 1.5f), 107.22f);
  EXPECT_FLOAT_EQ(PerezEfficacyCoefB(2, 7.49f), 0.77f);
  EXPECT_FLOAT_EQ(PerezEfficacyCoefC(1, 7.5f), -45.27f);
  EXPECT_FLOAT_EQ(PerezEfficacyCoefD(3, 0), 117.12f);  // any kind other than 1 is the direct one
  EXPECT_FLOAT_EQ(PerezEfficacyCoefD(1, 99), -7.98f);
  const SunForLight sun{30, 60, 2.0f, 1330};
  for (float dew : {-5000.0f, 30.0f, 5000.0f}) {
    EXPECT_TRUE(std::isfinite(HourlyExternalIlluminance(
        sun, {.global_horizontal = 300, .diffuse_horizontal = 100, .direct_horizontal = 200, .dew_point = dew})))
        << dew;
  }
  EXPECT_TRUE(std::isfinite(HourlyExternalIlluminance({30, 60, 2.0f, 0}, {.global_horizontal = 300})));
}

}  // namespace
}  // namespace calc
