// Dynamic thermal characteristics: the layer matrix against the closed form of a homogeneous layer
// (computed independently with std::complex), the determinant identity of a matrix product, the thin and
// the thick layer limits of the areal heat capacity, and the mass-distribution classes.
#include "calc/numerics/dynamic_thermal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace calc {
namespace {

using Complex = std::complex<double>;

const Layer kConcrete{"beton", 0.2f, 1.74f, 1020.0f, 2400.0f};
const Layer kMineralWool{"minerální vlna", 0.1f, 0.04f, 840.0f, 100.0f};
const Layer kBrick{"cihla", 0.3f, 0.6f, 900.0f, 1400.0f};
const Layer kGypsum{"sádrokarton", 0.0125f, 0.22f, 1000.0f, 900.0f};

Layer WithThickness(Layer layer, float d) {
  layer.D = d;
  return layer;
}

// Transmission-line form of a homogeneous layer: with k = (1 + j) / delta,
// Z11 = Z22 = cosh(k d), Z12 = -sinh(k d) / (lambda k), Z21 = -lambda k sinh(k d).
struct ReferenceMatrix {
  Complex z11, z12, z21, z22;
};

ReferenceMatrix ClosedForm(const Layer& layer, double period) {
  const double delta = std::sqrt(period * layer.La / (std::numbers::pi * layer.Ro * layer.C));
  const Complex k = Complex(1.0, 1.0) / delta;
  const Complex kd = k * static_cast<double>(layer.D);
  return {std::cosh(kd), -std::sinh(kd) / (static_cast<double>(layer.La) * k),
          -static_cast<double>(layer.La) * k * std::sinh(kd), std::cosh(kd)};
}

ReferenceMatrix Multiply(const ReferenceMatrix& a, const ReferenceMatrix& b) {
  return {a.z11 * b.z11 + a.z12 * b.z21, a.z11 * b.z12 + a.z12 * b.z22, a.z21 * b.z11 + a.z22 * b.z21,
          a.z21 * b.z12 + a.z22 * b.z22};
}

void ExpectClose(ComplexNumber actual, Complex expected, const char* what) {
  const double scale = std::max(1.0, std::abs(expected));
  EXPECT_NEAR(actual.R, expected.real(), 2e-4 * scale) << what;
  EXPECT_NEAR(actual.I, expected.imag(), 2e-4 * scale) << what;
}

void ExpectMatrix(const HeatTransferMatrix& z, const ReferenceMatrix& ref) {
  ExpectClose(z.Z11, ref.z11, "Z11");
  ExpectClose(z.Z12, ref.z12, "Z12");
  ExpectClose(z.Z21, ref.z21, "Z21");
  ExpectClose(z.Z22, ref.z22, "Z22");
}

TEST(TransferMatrix, HomogeneousLayerMatchesClosedForm) {
  for (const Layer& layer : {kConcrete, kMineralWool, kBrick, kGypsum, WithThickness(kConcrete, 0.6f)}) {
    SCOPED_TRACE(layer.Nazev);
    const Layer one[] = {layer};
    ExpectMatrix(TransferMatrix(one, kDailyPeriod), ClosedForm(layer, kDailyPeriod));
  }
  // A weekly period as well.
  const Layer one[] = {kBrick};
  ExpectMatrix(TransferMatrix(one, 7 * kDailyPeriod), ClosedForm(kBrick, 7 * kDailyPeriod));
}

TEST(TransferMatrix, LayersMultiplyExternalFirstAndKeepUnitDeterminant) {
  // Layer 1 internal: Z = Z_3 Z_2 Z_1.
  const std::vector<Layer> layers = {kGypsum, kBrick, kMineralWool};
  const HeatTransferMatrix z = TransferMatrix(layers, kDailyPeriod);
  const ReferenceMatrix ref = Multiply(Multiply(ClosedForm(kMineralWool, kDailyPeriod), ClosedForm(kBrick, kDailyPeriod)),
                                       ClosedForm(kGypsum, kDailyPeriod));
  ExpectMatrix(z, ref);
  // Every layer matrix has determinant cosh^2 - sinh^2 = 1, so the product has too.
  const Complex z11(z.Z11.R, z.Z11.I), z12(z.Z12.R, z.Z12.I), z21(z.Z21.R, z.Z21.I), z22(z.Z22.R, z.Z22.I);
  const Complex det = z11 * z22 - z12 * z21;
  EXPECT_NEAR(det.real(), 1.0, 1e-3);
  EXPECT_NEAR(det.imag(), 0.0, 1e-3);
}

TEST(DailySideHeatCapacities, ThinLayerHoldsHalfItsCapacityOnEachSide) {
  // For xi -> 0: (Z11 - 1) ~ j xi^2, Z12 ~ -d / lambda, so kappa -> rho c d / 2 on both sides.
  const Layer thin[] = {WithThickness(kConcrete, 0.01f)};
  const SideHeatCapacities kappa = DailySideHeatCapacities(thin);
  const double half = 0.01 * 2400.0 * 1020.0 / 2.0;
  EXPECT_NEAR(kappa.kappa1, half, 0.01 * half);
  EXPECT_NEAR(kappa.kappa2, half, 0.01 * half);
}

TEST(DailySideHeatCapacities, ThickLayerTendsToEffusivityTimesRootOfPeriod) {
  // Semi-infinite solid: kappa = sqrt(lambda rho c) * sqrt(T / (2 pi)) (EN ISO 13786, thick layers).
  const Layer concrete{"beton", 1.0f, 1.3f, 1000.0f, 2000.0f};
  const Layer thick[] = {concrete};
  const double expected = std::sqrt(1.3 * 2000.0 * 1000.0 * kDailyPeriod / (2.0 * std::numbers::pi));
  const SideHeatCapacities kappa = DailySideHeatCapacities(thick);
  EXPECT_NEAR(kappa.kappa1, expected, 0.01 * expected);  // about 189,000 J/(m2 K)
  EXPECT_NEAR(kappa.kappa2, expected, 0.01 * expected);
}

struct ClassCase {
  std::vector<Layer> layers;  // internal first
  const char* expected;
  const char* why;
};

TEST(DynamicThermalCharacteristics, MassDistributionClasses) {
  const Layer heavy = WithThickness(kConcrete, 0.1f);  // 244,800 J/(m2 K)
  const Layer light = kMineralWool;                     // 8,400 J/(m2 K): 29 times less, so light
  const ClassCase cases[] = {
      {{kConcrete}, "D", "one layer is always distributed"},
      {{kMineralWool}, "D", "one light layer too"},
      {{kConcrete, WithThickness(kMineralWool, 0.15f)}, "I", "heavy layer inside"},
      {{WithThickness(kMineralWool, 0.15f), kConcrete}, "E", "the same layers reversed"},
      {{kBrick, kBrick}, "D", "two equal layers: neither side three times the other"},
      {{heavy, light, heavy}, "IE", "symmetric, light middle, B = 1"},
      {{kGypsum, kConcrete, kGypsum}, "M", "symmetric, heavy middle between light boards"},
      {{heavy, light, light, heavy}, "IE", "N = 4 gives B = 1 (B = 2 would give D)"},
      {{heavy, heavy, light, heavy, heavy}, "IE", "N = 5 gives B = 2 (B = 1 would give D)"},
      {{light, heavy, heavy, heavy, light}, "D", "N = 5, B = 2: outer groups tie one heavy one light"},
      {{heavy, heavy, light, light, heavy, heavy}, "IE", "N = 6 gives B = 2"},
  };
  for (const ClassCase& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(DynamicThermalCharacteristics(c.layers), c.expected);
  }
}

TEST(DynamicThermalCharacteristics, ClassNumbers) {
  EXPECT_EQ(MassClassNumber("I"), 1);
  EXPECT_EQ(MassClassNumber("E"), 2);
  EXPECT_EQ(MassClassNumber("IE"), 3);
  EXPECT_EQ(MassClassNumber("D"), 4);
  EXPECT_EQ(MassClassNumber("M"), 5);
  EXPECT_EQ(MassClassNumber("X"), 0);
}

}  // namespace
}  // namespace calc
