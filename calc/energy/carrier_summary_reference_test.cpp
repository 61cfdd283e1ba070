// Carrier summary of the second reference building: a hand-calculated reference building with gas and
// grid electricity in two zones, summed by carrier and use, and its total primary energy reduced by the
// zones' area-weighted class values.
#include "calc/energy/carrier_summary_reference.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calc/energy/building_delivered_sums.h"
#include "calc/energy/daily_loop_test_fixture.h"

namespace calc {
namespace {

class ReferenceCarrierSummaryTest : public ::testing::Test {
 protected:
  testing::DeliveredEnergyFixture run{2};  // both zones included
  RunContext& rc = *run.rc;
  Building& b = rc.buildings.ReferenceBuildingABC;

  EN_standard& Carrier(int zone, const char* name, float f_npe, float f_co2) {
    Zone_EnergyCarriers& zc = rc.carriers.ZoneCarriers.at(static_cast<std::size_t>(zone - 1));
    EN_standard& e = zc.Typ[zc.Pocet++];
    e.Nazev = name;
    e.fNPE = f_npe;
    e.fCO2 = f_co2;
    return e;
  }

  // The reference systems: heating source 92 % with distribution 90 % and emission 88 % on a carrier of
  // factors 1.0 and 0.2; hot water 88 %; cooling with EER 2.7 on grid electricity (2.6, 0.86).
  //   heating:   need 728.64 kWh / (0.92 x 0.90 x 0.88 = 0.72864) = 1000 kWh; 1000 kWh primary, 200 kg CO2
  //   hot water: need 440 kWh / 0.88 = 500 kWh; 500 kWh primary, 100 kg CO2
  //   cooling:   need 270 kWh / 2.7 = 100 kWh electricity; 260 kWh primary, 86 kg CO2
  //   heating pumps 10 kWh electricity: 26 kWh primary, 8.6 kg CO2; zone 2 lighting 200 kWh: 520, 172 kg
  void SetUp() override {
    EN_standard& heat = Carrier(1, "zemní plyn", 1.0f, 0.2f);
    heat.ht_Qfuel[0] = heat.ht_Qfuel[1] = 1000; heat.ht_NPrimE = 1000; heat.ht_CO2 = 200;
    heat.wt_Qfuel[0] = 500; heat.wt_NPrimE = 500; heat.wt_CO2 = 100;
    EN_standard& power = Carrier(1, "elektřina ze sítě", 2.6f, 0.86f);
    power.cl_Qfuel[0] = 100; power.cl_NPrimE = 260; power.cl_CO2 = 86;
    power.ax_Qfuel[0] = power.ax_QfuelH[0] = 10; power.ax_NPrimE = power.ax_NPrimE_H = 26; power.ax_CO2 = 8.6f;
    EN_standard& power2 = Carrier(2, " ELEKTŘINA ZE SÍTĚ ", 2.6f, 0.86f);  // the same carrier, Czech capitals too
    power2.lt_Qfuel[0] = 200; power2.lt_NPrimE = 520; power2.lt_CO2 = 172;
    EN_standard& wood = Carrier(2, "dřevo", 0.0f, 0.0f);  // a carrier without factors
    wood.ht_Qfuel[0] = 300;
    // Class values: zone 1 a reference-type zone (40 %), zone 2 with 3000 / 300 = 10 kWh/m2 (20 %).
    rc.Zones.At(1).TypRefZony = 1;
    rc.Zones.At(1).EnVztPlocha = 100;
    rc.Zones.At(2).EnVztPlocha = 300;
    rc.Zones.At(2).Qh[0] = 3000;
  }
};

struct CarrierCase {
  const char* name;
  float delivered, heating, water, cooling, lighting, primary, primary_heating, co2_t;
};

TEST_F(ReferenceCarrierSummaryTest, CarriersByUseAndReducedPrimaryEnergy) {
  SummarizeEnergyCarriers(rc);
  ASSERT_EQ(b.PocetEN, 2);
  const CarrierCase cases[] = {
      {"zemní plyn", 1500, 1000, 500, 0, 0, 1500, 1000, 0.3f},
      {"elektřina ze sítě", 310, 10, 0, 100, 200, 806, 26, 0.2666f},  // 100 + 10 + 200; 260 + 26 + 520
      {"dřevo", 300, 300, 0, 0, 0, 0, 0, 0},
  };
  for (std::size_t s = 0; s < 3; ++s) {
    const CarrierCase& c = cases[s];
    SCOPED_TRACE(c.name);
    EXPECT_EQ(b.NameEN[s], c.name);
    EXPECT_FLOAT_EQ(b.QfEN[s][0], c.delivered);
    EXPECT_FLOAT_EQ(b.QfEN_heating[s], c.heating);
    EXPECT_FLOAT_EQ(b.QfEN_water[s], c.water);
    EXPECT_FLOAT_EQ(b.QfEN_cooling[s], c.cooling);
    EXPECT_FLOAT_EQ(b.QfEN_lighting[s], c.lighting);
    EXPECT_FLOAT_EQ(b.QpnEN[s], c.primary);
    EXPECT_FLOAT_EQ(b.QpnEN_heating[s], c.primary_heating);
    EXPECT_NEAR(b.QcEN[s], c.co2_t, 1e-6);
  }
  EXPECT_FLOAT_EQ(b.QfEN[0][1], 1000.0f);
  EXPECT_FLOAT_EQ(b.Qpn_H, 1000.0f);
  EXPECT_FLOAT_EQ(b.Qpn_H_tot, 1026.0f);
  EXPECT_FLOAT_EQ(b.Qpn_W, 500.0f);
  EXPECT_FLOAT_EQ(b.Qpn_C, 260.0f);
  EXPECT_NEAR(b.CO2_H, 0.2, 1e-6);
  EXPECT_NEAR(b.CO2_C, 0.086, 1e-6);
  // Reduction (40 x 100 + 20 x 300) / 400 = 25 %; primary 1500 + 806 + 0 = 2306, less 25 %: 1729.5.
  EXPECT_FLOAT_EQ(rc.Zones.At(1).RedukceNPE_ABC, 40.0f);
  EXPECT_FLOAT_EQ(rc.Zones.At(2).RedukceNPE_ABC, 20.0f);
  EXPECT_FLOAT_EQ(b.RedukceNPE, 25.0f);
  EXPECT_FLOAT_EQ(b.CelkPrimEnergie, 1729.5f);
}

TEST_F(ReferenceCarrierSummaryTest, ZonesWithoutAreaGiveNoReductionAndNoNaN) {
  rc.Zones.At(1).EnVztPlocha = 0;
  rc.Zones.At(2).EnVztPlocha = 0;
  SummarizeEnergyCarriers(rc);
  EXPECT_EQ(b.RedukceNPE, 0.0f);
  EXPECT_FLOAT_EQ(b.CelkPrimEnergie, 2306.0f);
  for (int s = 0; s <= b.PocetEN; ++s) EXPECT_FALSE(std::isnan(b.QpnEN[static_cast<std::size_t>(s)]));
}

TEST_F(ReferenceCarrierSummaryTest, WithoutCarriersTotalsAreClearedAndResultsKept) {
  for (auto& zc : rc.carriers.ZoneCarriers) zc.Pocet = 0;
  b.Qpn_H = 5;
  b.CelkPrimEnergie = 77;
  b.RedukceNPE = 12;
  SummarizeEnergyCarriers(rc);
  EXPECT_EQ(b.PocetEN, -1);
  EXPECT_EQ(b.Qpn_H, 0.0f);
  EXPECT_EQ(b.CelkPrimEnergie, 77.0f);
  EXPECT_EQ(b.RedukceNPE, 12.0f);
  EXPECT_EQ(rc.Zones.At(1).RedukceNPE_ABC, 0.0f);
}

// The reference building's requirement is reduced by its zones' reductions at the task's reference
// level, so that at the 2022 level (where it is also the scale of the classes) it gives the same scale
// as the separately computed 2022 reference building with the same zones.
struct LevelCase {
  int level, building_type;
  float reduction;  // (zone 1 x 100 + zone 2 x 300) / 400
};

TEST_F(ReferenceCarrierSummaryTest, ReferenceBuildingReducedByItsLevel) {
  const LevelCase cases[] = {
      {0, 0, 3.0f},                                  // 3 % in every zone
      {1, 0, (10.0f * 100 + 25.0f * 300) / 400},      // reference-type zone 10 %, family house 25 %
      {1, 1, (10.0f * 100 + 20.0f * 300) / 400},      // other building types 20 %
      {2, 0, 25.0f},                                 // the curve: 40 % and 20 %, as the 2022 building
  };
  for (const LevelCase& c : cases) {
    SCOPED_TRACE(c.level * 10 + c.building_type);
    rc.task.Record.set_i16("Uroven", static_cast<int16_t>(c.level));
    rc.task.Record.set_i16("TypBudovy", static_cast<int16_t>(c.building_type));
    Building& ref = rc.buildings.ReferenceBuilding;
    ref.RedukceNPE = 0;
    SumZoneEnergyToBuilding(rc, 2, 0);
    EXPECT_FLOAT_EQ(ref.RedukceNPE, c.reduction);
  }
  // At the 2022 level both buildings end with the same reduced total.
  SummarizeEnergyCarriers(rc);
  EXPECT_FLOAT_EQ(rc.buildings.ReferenceBuilding.RedukceNPE, b.RedukceNPE);
}

TEST_F(ReferenceCarrierSummaryTest, EvaluatedBuildingIsNotReduced) {
  rc.task.Record.set_i16("Uroven", 2);
  SumZoneEnergyToBuilding(rc, 1, 0);
  EXPECT_EQ(rc.buildings.EvaluatedBuilding.RedukceNPE, 0.0f);
}

}  // namespace
}  // namespace calc
