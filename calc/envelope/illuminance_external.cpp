// illuminance_external.cpp: Perez luminous efficacy model of the external illuminance (see the header).
#include "calc/envelope/illuminance_external.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>

#include "common/solar/solar_geometry.h"
#include "common/solar/solar_irradiance.h"

namespace calc {
namespace {

using common::solar::ToRadians;

// Returns the measured illuminance of the hour when there is one, and otherwise multiplies the
// diffuse and direct irradiance by efficacies from two coefficient tables. The sky clearness picks
// one bin, and Row() fetches the coefficients of both parts for that same bin. Sky brightness,
// precipitable water and zenith angle then enter the two sums. Limits along the way keep the
// logarithm, the exponential and the final conversion to float finite.
struct Efficacy {
  float a, b, c, d;
};

// Bins 1..8: diffuse and direct efficacy coefficients.
constexpr std::array<Efficacy, 8> kDiffuse = {{{97.24f, -0.46f, 12.00f, -8.91f},
                                              {107.22f, 1.15f, 0.59f, -3.95f},
                                              {104.97f, 2.96f, -5.53f, -8.77f},
                                              {102.39f, 5.59f, -13.95f, -13.90f},
                                              {100.71f, 5.94f, -22.75f, -23.74f},
                                              {106.42f, 3.83f, -36.15f, -28.83f},
                                              {141.88f, 1.90f, -53.24f, -14.03f},
                                              {152.23f, 0.35f, -45.27f, -7.98f}}};
// The last two columns multiply other terms than in kDiffuse: c goes with exp(5.73 Z - 5) instead
// of cos Z, and d with the brightness itself instead of its logarithm.
constexpr std::array<Efficacy, 8> kDirect = {{{57.20f, -4.55f, -2.98f, 117.12f},
                                             {98.99f, -3.46f, -1.21f, 12.38f},
                                             {109.83f, -4.90f, -1.71f, -8.81f},
                                             {110.34f, -5.84f, -1.99f, -4.56f},
                                             {106.36f, -3.97f, -1.75f, -6.16f},
                                             {107.19f, -1.25f, -1.51f, -26.73f},
                                             {105.75f, 0.77f, -1.26f, -34.44f},
                                             {101.18f, 1.58f, -1.10f, -8.29f}}};

// The range is tested before the conversion to int, so a huge bin never reaches the cast, and a
// NaN fails both tests and lands in bin 1. The index therefore stays within 0..7.
const Efficacy& Row(int kind, float bin) {
  int k = 1;
  if (bin >= 7.5f) {
    k = 8;
  } else if (bin >= 1.5f) {
    k = static_cast<int>(std::floor(bin + 0.5f));
  }
  return (kind == 1 ? kDiffuse : kDirect)[static_cast<std::size_t>(k - 1)];
}

}  // namespace

float PerezEfficacyCoefA(int kind, float bin) { return Row(kind, bin).a; }
float PerezEfficacyCoefB(int kind, float bin) { return Row(kind, bin).b; }
float PerezEfficacyCoefC(int kind, float bin) { return Row(kind, bin).c; }
float PerezEfficacyCoefD(int kind, float bin) { return Row(kind, bin).d; }

float HourlyExternalIlluminance(const SunForLight& sun, const ClimateHourLight& climate) {
  if (climate.measured_illuminance >= 0) return climate.measured_illuminance;
  const double sin_a = std::sin(ToRadians(sun.altitude));
  double gd = climate.diffuse_horizontal, gb = climate.direct_horizontal;
  const double gh = climate.global_horizontal;
  // The split applies only when both parts are absent; one positive part is enough to keep the
  // file's own values.
  if (gh > 0 && gd <= 0 && gb <= 0) {
    const double kt = sun.altitude > 0 && sun.extraterrestrial > 0 ? gh / (sin_a * sun.extraterrestrial) : 0.0;
    gd = gh * common::solar::ErbsDiffuseFraction(kt);
    gb = gh - gd;
  }
  // Turns the horizontal direct irradiance into the one normal to the beam: 200 W/m² at altitude
  // 30° gives 400. A sun exactly on the horizon would divide by zero.
  const double gbn = sun.altitude != 0 && sin_a != 0 ? gb / sin_a : 0.0;
  const float bin = static_cast<float>(
      common::solar::SkyClearnessBin(sun.altitude, static_cast<float>(gd), static_cast<float>(gbn)));
  // The floor keeps log(delta) defined when there is no diffuse or extraterrestrial irradiance.
  const double delta =
      std::max(1e-6, sun.extraterrestrial > 0 ? gd * sun.air_mass / sun.extraterrestrial : 0.0);
  // A dew point of 10 °C gives exp(0.625), about 1.87.
  const double water = std::exp(std::clamp(0.07 * climate.dew_point - 0.075, -200.0, 200.0));
  const double z = sun.zenith;
  const Efficacy& d = Row(1, bin);
  const Efficacy& b = Row(2, bin);
  // Each part is limited at 0 by itself, so a negative efficacy in one cannot eat into the other.
  const double diffuse = std::max(0.0, gd * (d.a + d.b * water + d.c * std::cos(ToRadians(z)) + d.d * std::log(delta)));
  const double direct =
      std::max(0.0, gb * (b.a + b.b * water + b.c * std::exp(5.73 * ToRadians(z) - 5) + b.d * delta));
  // Absurd dew points reach the exponent's limit; keep the Single finite rather than infinite.
  return static_cast<float>(std::min(diffuse + direct, static_cast<double>(std::numeric_limits<float>::max())));
}

}  // namespace calc
