/*
 * Carries the data of one air layer through a table or a formula to its resistance. The table
 * method interpolates directly, while both formula methods first build the coefficients ha and hr
 * and then invert their sum. Those two share the convective and black-body functions but scale the
 * radiation by different denominators. No state is kept between calls, and an empty optional
 * reports inputs without a result.
 */
#include "main/calculators/airlayer/air_layer_resistance.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/numeric.h"

namespace airlayer {
namespace {

// A row's thickness is compared in single precision, as the inputs are, but interpolated between as
// the exact decimal, so that the result is the table's own line through the typed thickness.
struct TableRow {
  double thickness;
  std::array<double, 3> r;
  // As a float 0.1 lies slightly above the double 0.1, so comparing with the double would push a
  // typed 0.1 into the next interval.
  [[nodiscard]] constexpr float limit() const { return static_cast<float>(thickness); }
};
// Rows must stay in ascending thickness, because the search stops at the first limit not exceeded,
// and the columns follow the numeric values of HeatFlow.
constexpr std::array<TableRow, 8> kTable{{{0.005, {0.11, 0.11, 0.11}},
                                          {0.007, {0.13, 0.13, 0.13}},
                                          {0.010, {0.15, 0.15, 0.15}},
                                          {0.015, {0.16, 0.17, 0.17}},
                                          {0.025, {0.16, 0.18, 0.19}},
                                          {0.050, {0.16, 0.18, 0.21}},
                                          {0.100, {0.16, 0.18, 0.22}},
                                          {0.300, {0.16, 0.18, 0.23}}}};

// A slightly ventilated layer counts half, at most 0.15.
double Ventilated(double r, bool slightlyVentilated) {
  if (!slightlyVentilated) return r;
  // The cap takes effect only when r exceeds 0.30, which no table row reaches, so it matters for
  // the formula methods alone.
  return std::min(r / 2, 0.15);
}

std::optional<double> Finite(double r) {
  if (!std::isfinite(r)) return std::nullopt;
  return r;
}

}  // namespace

std::optional<double> TableResistance(const AirLayer& layer) {
  float d = layer.thickness;
  if (!(d > 0)) return std::nullopt;
  d = std::max(d, kTable.front().limit());
  const int column = static_cast<int>(layer.flow);
  // Stays in force above 0.300, where the loop finds no interval.
  double r = kTable.back().r[column];
  for (std::size_t i = 1; i < kTable.size(); ++i) {
    if (d > kTable[i].limit()) continue;
    const TableRow& lo = kTable[i - 1];
    const TableRow& hi = kTable[i];
    // Horizontal flow through 0.02 lies halfway between 0.015 and 0.025, so r = 0.17 + 0.5 * 0.01
    // = 0.175.
    const double share = (static_cast<double>(d) - lo.thickness) / (hi.thickness - lo.thickness);
    r = lo.r[column] + share * (hi.r[column] - lo.r[column]);
    break;
  }
  return Ventilated(r, layer.slightlyVentilated);
}

double ConvectiveCoefficient(float thickness, float temperatureDifference, HeatFlow flow) {
  const double d = thickness;
  const double dt = temperatureDifference;
  // Needs a thickness above zero, which the callers here check first. For horizontal flow at a
  // small temperature difference this lower bound wins below 0.02: at 0.01 it is 2.5 against 1.25.
  const double floor = 0.025 / d;
  const bool large = temperatureDifference > 5;
  switch (flow) {
    case HeatFlow::Upward: return std::max(large ? 1.14 * common::Power(dt, 1.0 / 3) : 1.95, floor);
    case HeatFlow::Horizontal: return std::max(large ? 0.73 * common::Power(dt, 1.0 / 3) : 1.25, floor);
    case HeatFlow::Downward:
      return std::max(large ? 0.09 * common::Power(dt, 0.187) * common::Power(d, -0.44)
                            : 0.12 * common::Power(d, -0.44),
                      floor);
  }
  return floor;
}

double BlackBodyRadiation(float meanTemperature) {
  const double t = meanTemperature;
  // The straight pieces meet at their ends (4.6 at 0, 5.1 at 10, 5.7 at 20), so changing one
  // affects its neighbour; 15 gives 5.4.
  if (t <= -10) return 4.1;
  if (t <= 0) return 4.1 + 0.05 * (t + 10);
  if (t <= 10) return 4.6 + 0.05 * t;
  if (t <= 20) return 5.1 + 0.06 * (t - 10);
  if (t <= 30) return 5.7 + 0.06 * (t - 20);
  return 6.3;
}

std::optional<CavityCoefficients> DetailedCoefficients(const AirLayer& layer, const CavitySurfaces& s) {
  if (!(layer.thickness > 0) || !(s.emissivity1 > 0) || !(s.emissivity2 > 0)) return std::nullopt;
  const double denominator = 1.0 / s.emissivity1 + 1.0 / s.emissivity2 - 1;
  if (denominator == 0 || !std::isfinite(denominator)) return std::nullopt;
  return CavityCoefficients{ConvectiveCoefficient(layer.thickness, s.temperatureDifference, layer.flow),
                            BlackBodyRadiation(s.meanTemperature) / denominator};
}

std::optional<CavityCoefficients> SmallCavityCoefficients(const AirLayer& layer, const CavitySurfaces& s,
                                                          float width) {
  if (!(layer.thickness > 0) || !(s.emissivity1 > 0) || !(s.emissivity2 > 0) || !(width > 0)) return std::nullopt;
  const double ratio = static_cast<double>(layer.thickness) / width;
  // A very wide cavity brings the last fraction to 1, which leaves the detailed denominator. With
  // width equal to thickness it is 1.414, so emissivities of 0.9 give 1.636 instead of 1.222.
  const double denominator =
      1.0 / s.emissivity1 + 1.0 / s.emissivity2 - 2 + 2 / (1 + std::sqrt(1 + ratio * ratio) - ratio);
  if (denominator == 0 || !std::isfinite(denominator)) return std::nullopt;
  return CavityCoefficients{ConvectiveCoefficient(layer.thickness, s.temperatureDifference, layer.flow),
                            BlackBodyRadiation(s.meanTemperature) / denominator};
}

std::optional<double> DetailedFromCoefficients(const CavityCoefficients& c, bool slightlyVentilated) {
  const double sum = c.ha + c.hr;
  // The cast makes a positive sum too small for a float count as zero.
  return Finite(Ventilated(static_cast<float>(sum) > 0 ? 1 / sum : 0.1, slightlyVentilated));
}

std::optional<double> SmallCavityFromCoefficients(const CavityCoefficients& c, bool slightlyVentilated) {
  const double sum = c.ha + c.hr;
  if (sum < 0) return std::nullopt;
  return Finite(Ventilated(sum != 0 ? 1 / sum : 0.1, slightlyVentilated));
}

std::optional<double> DetailedResistance(const AirLayer& layer, const CavitySurfaces& s) {
  const auto c = DetailedCoefficients(layer, s);
  if (!c) return std::nullopt;
  return DetailedFromCoefficients(*c, layer.slightlyVentilated);
}

std::optional<double> SmallCavityResistance(const AirLayer& layer, const CavitySurfaces& s, float width) {
  const auto c = SmallCavityCoefficients(layer, s, width);
  if (!c) return std::nullopt;
  return SmallCavityFromCoefficients(*c, layer.slightlyVentilated);
}

}  // namespace airlayer
