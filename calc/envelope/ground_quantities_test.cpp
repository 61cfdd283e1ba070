// ground_quantities_test.cpp: the shared quantities of EN ISO 13370 against hand calculations.
#include "calc/envelope/ground_quantities.h"

#include <gtest/gtest.h>

namespace calc {
namespace {

TEST(GroundQuantities, SlabTransmittanceBothBranches) {
  // Hand calculation with the standard's eqs. (4) and (5), pi = 3.1415:
  // A 100, P 40 -> B' = 5; w 0.3, lambda 2.0, R_f 2.5 -> d_t = 0.3 + 2 (2.5 + 0.21) = 5.72 >= B'
  //   U_0 = 2 / (0.457 * 5 + 5.72) = 2 / 8.005 = 0.249844
  // R_f 0.5 -> d_t = 1.72 < B': U_0 = 4 / 17.4275 * ln(15.7075/1.72 + 1) = 0.2295223 * 2.3157251 = 0.5315106
  EXPECT_DOUBLE_EQ(characteristic_dimension(100, 40), 5.0);
  EXPECT_NEAR(equivalent_thickness(0.3, 2.0, 2.5), 5.72, 1e-12);
  EXPECT_NEAR(slab_transmittance(2.0, 5.0, 5.72), 0.249844, 1e-6);
  EXPECT_NEAR(slab_transmittance(2.0, 5.0, 1.72), 0.5315106, 1e-6);
}

TEST(GroundQuantities, VirtualLayerNeverBelowPointOne) {
  // U' 0.3, floor: 1/0.3 - 0.17 = 3.163333; minus R_c 1.83 and 0.5/2.0 -> 1.083333
  EXPECT_NEAR(virtual_layer_resistance(0.3, 0.17, 1.83, 2.0), 1.083333, 1e-6);
  EXPECT_DOUBLE_EQ(virtual_layer_resistance(3.0, 0.17, 1.83, 2.0), 0.1);
  EXPECT_DOUBLE_EQ(virtual_layer_resistance(0.0, 0.17, 1.83, 2.0), 0.1);
  EXPECT_DOUBLE_EQ(resistance_without_surface(0.0, 0.17), 0.0);
}

GroundZoneConditions flat_zone(float ti, float te) {
  GroundZoneConditions z;
  z.vyt_Ti.fill(ti);
  z.chlaz_Ti.fill(ti);
  z.chlaz_Ti_poz = ti;
  z.external.fill(te);
  return z;
}

TEST(GroundQuantities, MonthlySpreadingGuardsEqualTemperatures) {
  // Ti = Te all year: every division by Ti - Te is replaced by H + H_psi.
  const GroundZoneConditions z = flat_zone(10, 10);
  const GroundPeriodic p{20.0, 5.0, 3.0};
  EXPECT_DOUBLE_EQ(monthly_heating_coefficient(z, 0, p, 2.0), 22.0);
  EXPECT_DOUBLE_EQ(monthly_cooling_coefficient(z, 0, p, 2.0), 22.0);
  Months heating{}, cooling{};
  add_monthly_coefficients(z, p, 2.0, false, {}, heating, cooling);
  for (std::size_t k = 0; k < 12; ++k) {
    EXPECT_FLOAT_EQ(heating[k], 22.0f);
    EXPECT_FLOAT_EQ(cooling[k], heating[k]);  // a zone that is not cooled copies the heating value
  }
}

TEST(GroundQuantities, ConstantClimateGivesSteadyCoefficients) {
  // Constant Ti 20 and Te 0: the periodic terms vanish, flow = 20 H + 20 H_psi, temperature 20 - 20 = 0.
  const GroundZoneConditions z = flat_zone(20, 0);
  const GroundPeriodic p{20.0, 5.0, 3.0};
  EXPECT_DOUBLE_EQ(monthly_heating_coefficient(z, 5, p, 2.0), 22.0);
  const Months t = equivalent_ground_temperatures(z, p);
  EXPECT_FLOAT_EQ(t[0], 0.0f);
  EXPECT_EQ(equivalent_ground_temperatures(z, GroundPeriodic{}), Months{});
}

TEST(GroundQuantities, MessagesCarryTheZoneNumber) {
  EXPECT_EQ(zone_message(kBasementDepthMessage, 3), "Chyba v hloubce suterénu pod terénem u zóny č. 3.");
  std::vector<std::string> m;
  require_positive(std::numeric_limits<float>::quiet_NaN(), kFloorAreaMessage, 7, m);
  require_positive(-1.0f, kFloorAreaMessage, 7, m);
  require_positive(0.5f, kFloorAreaMessage, 7, m);
  EXPECT_EQ(m.size(), 2u);
}

TEST(GroundQuantities, ReferenceValuesOfCoolChambersAndColdZones) {
  GroundZoneConditions z = flat_zone(20, 0);
  z.reference.fR = 0.8f;
  EXPECT_DOUBLE_EQ(reference_u_values("CoolCham11", 0.3f, z).ref, 0.3f);
  const ReferenceUPair pair = reference_u_values("FloorGro11", 0.3f, z);
  EXPECT_NEAR(pair.ref, 0.24, 1e-6);    // 0.8 * 0.3
  EXPECT_NEAR(pair.ref2, 0.21, 1e-6);   // 0.7 * 0.3
  z.Tim = -5.0f;
  EXPECT_DOUBLE_EQ(reference_u_values("FloorGro11", 0.3f, z).ref2, 0.3f);
}

}  // namespace
}  // namespace calc
