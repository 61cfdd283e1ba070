// Building sums of delivered energy: the zones' months summed into the building record by use (hand
// sums written beside each case), the unheated spaces' share, the cogeneration and photovoltaic sums of
// the evaluated building only, and the years of the zones' arrays formed before the sums.
#include "calc/energy/building_delivered_sums.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "calc/energy/daily_loop_test_fixture.h"

namespace calc {
namespace {

class DeliveredSumsTest : public ::testing::Test {
 protected:
  testing::DeliveredEnergyFixture run{3};
  RunContext& rc = *run.rc;
  Zone& z1 = rc.Zones.At(1);
  Zone& z2 = rc.Zones.At(2);
  Zone& z3 = rc.Zones.At(3);
  Zone_EnergyCarriers& c1 = rc.carriers.ZoneCarriers.at(0);
  UnheatedZone& space = rc.buildings.UnheatedZones[0];

  void SetUp() override {
    z3.Zahrnout = false;
    z1.Vytapeni = z2.Vytapeni = true;
    for (std::size_t m = 1; m <= 12; ++m) z1.Qh[m] = z2.Qh[m] = 1.0f;
    // Zone 1: gas heating with its auxiliary energy, hot water, humidity control, fans, lighting.
    z1.QfuelL[1] = 10; z1.QfuelAppl[1] = 5; z1.QW_need[1] = 40; z1.QW_cirk[1] = 4; z1.QfuelW_total[1] = 50;
    z1.QfuelH_total[1] = 1000; z1.QfuelH_total[2] = 500; z1.QHum_nd[1] = 3; z1.QDehum_nd[1] = 2;
    z1.QfuelHum[1] = 1; z1.QfuelDehum[1] = 1.5f; z1.QfuelF_total[1] = 7; z1.QfuelAuxH[1] = 10; z1.QfuelA[1] = 12;
    z1.Qfuel[1] = 1100; z1.Qfuel[2] = 520;
    // Zone 2: electric cooling and lighting.
    z2.QfuelL[1] = 20; z2.QfuelL[2] = 20; z2.QfuelC_total[1] = 100; z2.QfuelAuxC[1] = 4;
    z2.Qfuel[1] = 130; z2.Qfuel[2] = 20;
    // Zone 3 is not included: nothing of it may reach the building.
    for (MonthlySum13* a : {&z3.QfuelL, &z3.QfuelH_total, &z3.Qfuel, &z3.QfuelA, &z3.QfuelG_total}) a->fill(1e6);
    z3.ZdrojElektriny = 1;
    space.QfuelL[1] = 1; space.QfuelF[1] = 2; space.QfuelOther[1] = 3;
  }

  // A cogeneration heat source, a cogeneration chiller heat source and own electricity used in zone 1.
  void AddOwnProduction() {
    z1.vyt_PocetZdroju = 2;
    z1.vyt_Zdroj[0].TypZdroje = 2; z1.vyt_Zdroj[0].QH_fuel[1] = 100; z1.vyt_Zdroj[0].Qel[1] = 30;
    z1.vyt_Zdroj[1].TypZdroje = 0; z1.vyt_Zdroj[1].QH_fuel[1] = 999;  // a boiler: not cogeneration
    z1.Chlazeni = true;
    z1.chl_PocetZdroju = 1;
    ZdrojChlazeni& chiller = z1.chl_Zdroj[0];
    chiller.TypZdroje = 9; chiller.ExterniZdrojTepla = 1; chiller.ZdrojTepla.TypZdroje = 2;
    chiller.ZdrojTepla.Q_fuel[1] = 40; chiller.ZdrojTepla.Qel[1] = 10;
    // Zone 2 has no hot-water need: its cogeneration hot-water source does not count.
    z2.tv_PocetZdroju = 1;
    z2.tv_Zdroj[0].TypZdroje = 2; z2.tv_Zdroj[0].QW_fuel[1] = 50; z2.tv_Zdroj[0].Qel[1] = 20;
    z1.QelCHP[1] = 40; z1.QfuelG_total[1] = 2;
    c1.KVET_in.ht_Qfuel[1] = 10; c1.KVET_in.lt_Qfuel[1] = 5;
    z1.Qfv[1] = 60; c1.FV_in.lt_Qfuel[1] = 25; c1.FV_in.ax_Qfuel[1] = 5;
    z1.QscIni[1] = 8; z1.QfuelW_solar[1] = 6; z1.QfuelH_odpad[1] = 9;
  }
};

struct SumCase {
  const char* field;
  std::variant<Monthly13 Building::*, MonthlySum13 Building::*> sum;
  float january;
  float year;
};

TEST_F(DeliveredSumsTest, UsesOfTheZonesAndUnheatedSpacesInEveryVariant) {
  const std::vector<SumCase> cases = {
      {"lighting: 10 + 20 + space 1; Feb 20", &Building::sum_QfuelL, 31, 51},
      {"appliances", &Building::sum_QfuelApp, 5, 5},
      {"hot-water need 40 + circulation 4", &Building::sum_QW_need, 44, 44},
      {"hot water", &Building::sum_QfuelW, 50, 50},
      {"heating 1000; Feb 500", &Building::sum_QfuelH, 1000, 1500},
      {"cooling", &Building::sum_QfuelC, 100, 100},
      {"humidity need 3 + 2", &Building::sum_QRH_need, 5, 5},
      {"humidity control 1 + 1.5", &Building::sum_QfuelRH, 2.5f, 2.5f},
      {"fans 7 + space 2", &Building::sum_QfuelF, 9, 9},
      {"auxiliary heating", &Building::sum_QfuelAuxH, 10, 10},
      {"auxiliary cooling", &Building::sum_QfuelAuxC, 4, 4},
      {"other 12 + space 3 (no generator)", &Building::sum_QfuelA, 15, 15},
      {"total 1100 + 130 + space 6; Feb 520 + 20", &Building::sum_Qfuel, 1236, 1776},
      {"no generator", &Building::sum_QfuelK, 0, 0},
  };
  for (int variant : {1, 2, 3}) {
    SumZoneEnergyToBuilding(rc, variant, 1);
    const Building& b = rc.buildings.OfVariant(variant);
    for (const SumCase& c : cases) {
      SCOPED_TRACE(std::string(c.field) + ", variant " + std::to_string(variant));
      const auto element = [&](std::size_t i) { return std::visit([&](auto f) { return float((b.*f)[i]); }, c.sum); };
      EXPECT_FLOAT_EQ(element(1), c.january);
      EXPECT_FLOAT_EQ(element(0), c.year);
    }
  }
}

TEST_F(DeliveredSumsTest, OwnProductionOfTheEvaluatedBuildingOnly) {
  AddOwnProduction();
  SumZoneEnergyToBuilding(rc, 1, 1);
  const Building& b = rc.buildings.EvaluatedBuilding;
  EXPECT_FLOAT_EQ(b.sum_QfuelCHP[1], 180.0f);       // (100 + 30) + (40 + 10)
  EXPECT_FLOAT_EQ(b.sum_Qel_CHP[1], 40.0f);
  EXPECT_FLOAT_EQ(b.sum_Qel_CHP_UsedIn[1], 15.0f);  // 10 heating + 5 lighting
  EXPECT_FLOAT_EQ(b.sum_QfuelK[1], 27.0f);          // (30 + 10) - 15 + generator 2
  EXPECT_FLOAT_EQ(b.sum_Qel_FV[1], 60.0f);
  EXPECT_FLOAT_EQ(b.sum_Qel_FV_UsedIn[0], 30.0f);   // 25 lighting + 5 auxiliary
  EXPECT_FLOAT_EQ(b.sum_Qsc_tot[0], 8.0f);
  EXPECT_FLOAT_EQ(b.sum_Qsc_TV[0], 6.0f);
  EXPECT_FLOAT_EQ(b.sum_Qodpad_H[0], 9.0f);

  for (int variant : {2, 3}) {
    SumZoneEnergyToBuilding(rc, variant, 1);
    const Building& r = rc.buildings.OfVariant(variant);
    for (const Monthly13* a : {&r.sum_QfuelCHP, &r.sum_Qel_CHP, &r.sum_Qel_CHP_UsedIn, &r.sum_QfuelK, &r.sum_Qel_FV,
                               &r.sum_Qel_FV_UsedIn, &r.sum_Qsc_tot, &r.sum_Qodpad_H})
      for (float v : *a) EXPECT_EQ(v, 0.0f) << "variant " << variant;
  }
}

// The cogeneration fuel of a zone is a Single running sum over its sources: near 1e8 kWh (a step of 8)
// 1e8 + 5 + 5 is held as 100000008 and then 100000016, where a sum kept in double would end at 100000008.
TEST_F(DeliveredSumsTest, CogenerationFuelOfAZoneIsHeldInSinglePrecisionSourceBySource) {
  z1.vyt_PocetZdroju = 3;
  const float parts[] = {1e8f, 5.0f, 5.0f};
  for (std::size_t s = 0; s < 3; ++s) {
    z1.vyt_Zdroj[s].TypZdroje = 2;
    z1.vyt_Zdroj[s].QH_fuel[1] = parts[s];
  }
  SumZoneEnergyToBuilding(rc, 1, 0);
  EXPECT_EQ(rc.buildings.EvaluatedBuilding.sum_QfuelCHP[1], 100000016.0f);
}

TEST_F(DeliveredSumsTest, GeneratorOfTheLowestIncludedZoneSendsSpacesOtherEnergyToCompensation) {
  z1.Zahrnout = false;
  z2.ZdrojElektriny = 1;
  SumZoneEnergyToBuilding(rc, 1, 1);
  EXPECT_FLOAT_EQ(rc.buildings.EvaluatedBuilding.sum_QfuelK[1], 3.0f);
  EXPECT_FLOAT_EQ(rc.buildings.EvaluatedBuilding.sum_QfuelA[1], 0.0f);
  SumZoneEnergyToBuilding(rc, 2, 1);  // the reference building has no generator
  EXPECT_FLOAT_EQ(rc.buildings.ReferenceBuilding.sum_QfuelK[1], 0.0f);
  EXPECT_FLOAT_EQ(rc.buildings.ReferenceBuilding.sum_QfuelA[1], 3.0f);
  SumZoneEnergyToBuilding(rc, 1, 0);  // no unheated spaces: the zones alone
  EXPECT_FLOAT_EQ(rc.buildings.EvaluatedBuilding.sum_QfuelK[1], 0.0f);
  EXPECT_FLOAT_EQ(rc.buildings.EvaluatedBuilding.sum_Qfuel[1], 130.0f);
}

TEST_F(DeliveredSumsTest, NegativeAnnualTotalBecomesZeroMonthsStay) {
  z1.Qfuel.fill(0);
  z2.Qfuel.fill(0);
  z1.Qfuel[1] = -50;
  z2.Qfuel[2] = 14;
  SumZoneEnergyToBuilding(rc, 1, 1);  // January -50 + space 6 = -44, February 14: year -30
  EXPECT_FLOAT_EQ(rc.buildings.EvaluatedBuilding.sum_Qfuel[1], -44.0f);
  EXPECT_EQ(rc.buildings.EvaluatedBuilding.sum_Qfuel[0], 0.0f);
}

TEST_F(DeliveredSumsTest, YearsOfZoneSourceCarrierAndExportArraysIncludeRemovedMonths) {
  z1.Qh[3] = -5;  // a month without need: removed from the balance after its year is formed
  z1.vyt_PocetZdroju = 1;
  z1.vyt_Zdroj[0].QH_fuel = {99, 1, 2};
  c1.Pocet = 1;
  c1.Typ[0].ht_Qfuel = {99, 4, 5};
  c1.SolEn.wt_Qfuel = {99, 0, 0, 7};
  rc.carriers.PvExport.SkutExport = {99, 1, 1};
  SumZoneEnergyToBuilding(rc, 4, 1);  // no building record: years and removal only
  EXPECT_FLOAT_EQ(z1.Qh[0], 6.0f);    // eleven months of 1 and -5
  EXPECT_EQ(z1.Qh[3], 0.0f);
  EXPECT_FLOAT_EQ(z1.QfuelH_total[0], 1500.0f);
  EXPECT_FLOAT_EQ(z1.vyt_Zdroj[0].QH_fuel[0], 3.0f);
  EXPECT_FLOAT_EQ(c1.Typ[0].ht_Qfuel[0], 9.0f);
  EXPECT_FLOAT_EQ(c1.SolEn.wt_Qfuel[0], 7.0f);
  EXPECT_FLOAT_EQ(rc.carriers.PvExport.SkutExport[0], 2.0f);
  EXPECT_EQ(z3.Qfuel[0], 1e6f);  // an excluded zone keeps its arrays
  EXPECT_EQ(rc.buildings.EvaluatedBuilding.sum_Qfuel[1], 0.0f);
}

}  // namespace
}  // namespace calc
