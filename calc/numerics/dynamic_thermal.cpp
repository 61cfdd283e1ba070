// dynamic_thermal.cpp: heat transfer matrices and the mass-distribution class of layered constructions.
#include "calc/numerics/dynamic_thermal.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace calc {
namespace {

// Angular frequency of the daily period as the class uses it: 2 * 3.1415 / 86400 [rad/s].
constexpr float kDailyOmega = 7.271991e-5f;

// Ratio kappa_max / kappa below which a layer counts as heavy.
constexpr float kHeavyRatio = 20.0f;

HeatTransferMatrix Multiply(const HeatTransferMatrix& a, const HeatTransferMatrix& b) {
  return {ComplexAdd(ComplexMul(a.Z11, b.Z11), ComplexMul(a.Z12, b.Z21)),
          ComplexAdd(ComplexMul(a.Z11, b.Z12), ComplexMul(a.Z12, b.Z22)),
          ComplexAdd(ComplexMul(a.Z21, b.Z11), ComplexMul(a.Z22, b.Z21)),
          ComplexAdd(ComplexMul(a.Z21, b.Z12), ComplexMul(a.Z22, b.Z22))};
}

std::vector<bool> HeavyLayers(std::span<const Layer> layers) {
  float kappa_max = 0.0f;
  for (const Layer& layer : layers) kappa_max = std::max(kappa_max, ArealHeatCapacity(layer));
  std::vector<bool> heavy;
  heavy.reserve(layers.size());
  for (const Layer& layer : layers) {
    const float kappa = ArealHeatCapacity(layer);
    heavy.push_back(kappa > 0.0f && kappa_max / kappa < kHeavyRatio);
  }
  return heavy;
}

// A group is heavy when its heavy layers are at least as many as its light ones; an empty group
// counts as heavy.
bool GroupIsHeavy(const std::vector<bool>& heavy, std::size_t first, std::size_t end) {
  std::ptrdiff_t balance = 0;
  for (std::size_t k = first; k < end; ++k) balance += heavy[k] ? 1 : -1;
  return balance >= 0;
}

std::string ClassByGroups(std::span<const Layer> layers) {
  const std::size_t n = layers.size();
  // The integer nearest to N / 3 (N / 3 is never halfway between two integers).
  const std::size_t b = static_cast<std::size_t>(std::lround(static_cast<double>(n) / 3.0));
  const std::vector<bool> heavy = HeavyLayers(layers);
  const bool first = GroupIsHeavy(heavy, 0, b);
  const bool middle = GroupIsHeavy(heavy, b, n - b);
  const bool last = GroupIsHeavy(heavy, n - b, n);
  if (first && last && !middle) return "IE";
  if (!first && !last && middle) return "M";
  return "D";
}

}  // namespace

HeatTransferMatrix LayerTransferMatrix(const Layer& layer, double period_s) {
  const double delta = std::sqrt(period_s * layer.La / (layer.Ro * kDynamicPi * layer.C));
  const double xi = layer.D / delta;
  const double sh = std::sinh(xi), ch = std::cosh(xi), s = std::sin(xi), c = std::cos(xi);
  const double f12 = -delta / (2.0 * layer.La);
  const double f21 = -layer.La / delta;
  const ComplexNumber diagonal{static_cast<float>(ch * c), static_cast<float>(sh * s)};
  return {diagonal,
          {static_cast<float>(f12 * (sh * c + ch * s)), static_cast<float>(f12 * (ch * s - sh * c))},
          {static_cast<float>(f21 * (sh * c - ch * s)), static_cast<float>(f21 * (sh * c + ch * s))},
          diagonal};
}

HeatTransferMatrix TransferMatrix(std::span<const Layer> layers, double period_s) {
  HeatTransferMatrix z = LayerTransferMatrix(layers.back(), period_s);
  for (std::size_t k = layers.size() - 1; k-- > 0;) {
    z = Multiply(z, LayerTransferMatrix(layers[k], period_s));
  }
  return z;
}

SideHeatCapacities DailySideHeatCapacities(std::span<const Layer> layers) {
  const HeatTransferMatrix z = TransferMatrix(layers, kDailyPeriod);
  const ComplexNumber minus_one{-1.0f, 0.0f};
  return {ComplexModulus(ComplexDiv(ComplexAdd(z.Z11, minus_one), z.Z12)) / kDailyOmega,
          ComplexModulus(ComplexDiv(ComplexAdd(z.Z22, minus_one), z.Z12)) / kDailyOmega};
}

std::string DynamicThermalCharacteristics(std::span<const Layer> layers) {
  if (layers.size() <= 1) return "D";
  const SideHeatCapacities kappa = DailySideHeatCapacities(layers);
  if (3.0f * kappa.kappa2 < kappa.kappa1) return "I";
  if (3.0f * kappa.kappa1 < kappa.kappa2) return "E";
  if (layers.size() == 2) return "D";
  return ClassByGroups(layers);
}

int MassClassNumber(const std::string& mass_class) {
  if (mass_class == "I") return 1;
  if (mass_class == "E") return 2;
  if (mass_class == "IE") return 3;
  if (mass_class == "D") return 4;
  if (mass_class == "M") return 5;
  return 0;
}

}  // namespace calc
