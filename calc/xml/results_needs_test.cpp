// Tests of the energy needs in the results file: MWh from kWh, needs per area with their fallback, the
// joints' loss never negative, utilisation factors as stored, utilised gains and the cooling balance's
// utilised losses month by month.
#include "calc/xml/results_needs.h"

#include "calc/xml/result_numbers.h"
#include "calc/xml/results_run_fixture.h"

namespace calc {
namespace {

TEST_F(ResultsRunFixture, HeatingBalanceAndNeeds) {
  Building b;
  b.sum_Qh[0] = 12345;
  b.sum_Qh[1] = 5000;
  b.sum_Qt_H[0] = 10000;
  b.sum_Qv_H[0] = 4000;
  b.sum_Qinf_H[0] = 1000;
  b.sum_UtF_H[1] = 0.95f;
  b.sum_Qs_okna_H[1] = 1000;   // utilised solar gain 1000 x 0.95f
  b.sum_QgOsoby_H[1] = 200;    // utilised gain of people 200 x 0.95f
  b.sum_Qgi_H[1] = 500;        // appliances: (500 - 200) x 0.95f
  b.sum_QW_need[12] = 1500;
  const ConstructionGroupLosses losses{6000, 2000, 0, 0, 0, 0, 3000, 0};  // 11000 > Qt: no joints
  ASSERT_TRUE(WriteEnergyNeedSections(evl, b, losses, NeedAreas{100, 0}, '.'));
  EXPECT_EQ(At("EnergyNeedForHeating/QHnd_EnergyRelArea"), "123.450");
  EXPECT_EQ(At("EnergyNeedForHeating/QHnd_FloorArea"), "0.000");
  EXPECT_EQ(At("EnergyNeedForHeating/Qh_EnergyNeed/Qh_Annual"), "12.345");
  EXPECT_EQ(At("EnergyNeedForHeating/Qh_EnergyNeed/Qh_Month1"), "5");
  EXPECT_EQ(At("EnergyNeedForHeating/Ql_HeatLoss/Ql_Annual"), "14");
  EXPECT_EQ(At("EnergyNeedForHeating/UtFH_UtilFactor/UtFH_Month1"), "0.949999988079071");
  EXPECT_EQ(At("EnergyNeedForHeating/AnnualBalance/TransHeatLoss_External_Wall"), "6");
  EXPECT_EQ(At("EnergyNeedForHeating/AnnualBalance/TransHeatLoss_AllConstructions"), "11");
  EXPECT_EQ(At("EnergyNeedForHeating/AnnualBalance/TransHeatLoss_Joints"), "0");
  EXPECT_EQ(At("EnergyNeedForHeating/AnnualBalance/VentHeatLoss_FlowIn"), "3");
  EXPECT_EQ(At("EnergyNeedForHeating/AnnualBalance/TotHeatLoss"), "14");
  const auto utilised = [](float gain) { return GeneralText(static_cast<float>(gain * 0.95f) / 1000.0, '.'); };
  EXPECT_EQ(At("EnergyNeedForHeating/AnnualBalance/UtilHeatGains_Solar"), utilised(1000));
  EXPECT_EQ(At("EnergyNeedForHeating/AnnualBalance/UtilHeatGains_People"), utilised(200));
  EXPECT_EQ(At("EnergyNeedForHeating/AnnualBalance/UtilHeatGains_Appliances"), utilised(300));
  EXPECT_EQ(At("EnergyNeed/Heating/QHnd_Annual"), "12.345");
  EXPECT_EQ(At("EnergyNeed/HotWater/QWnd_Month12"), "1.5");
  EXPECT_EQ(At("EnergyNeed/Humidity/QRHnd_Month12"), "0");
  EXPECT_EQ(At("EnergyNeedForCooling/QCnd_EnergyRelArea"), "0.000");
}

TEST_F(ResultsRunFixture, JointsAndCoolingLossesAreUtilisedMonthByMonth) {
  Building b;
  b.sum_Qt_H[0] = 10000;
  b.sum_Qt_C[1] = 3000;
  b.sum_Qv_C[1] = 1000;
  b.sum_Qinf_C[1] = 400;
  b.sum_UtF_C[1] = 0.5f;
  b.sum_Qt_C[2] = 9999;   // a month whose losses are not used
  b.sum_Qs_okna_C[0] = 2000;
  b.sum_QgOst_C[0] = 500;
  const ConstructionGroupLosses losses{7500, 0, 0, 0, 0, 0, 0, 0};
  ASSERT_TRUE(WriteEnergyNeedSections(evl, b, losses, NeedAreas{}, ','));
  EXPECT_EQ(At("EnergyNeedForHeating/AnnualBalance/TransHeatLoss_Joints"), "2,5");
  EXPECT_EQ(At("EnergyNeedForCooling/AnnualBalance/TotalGains"), "2,5");
  EXPECT_EQ(At("EnergyNeedForCooling/AnnualBalance/SolarGains_TranspConstr"), "2");
  EXPECT_EQ(At("EnergyNeedForCooling/AnnualBalance/RemainingGains"), "0,5");
  EXPECT_EQ(At("EnergyNeedForCooling/AnnualBalance/TotHeatLoss"), "2");
  EXPECT_EQ(At("EnergyNeedForCooling/AnnualBalance/TransHeatLoss_WholeEnvelope"), "1,5");
  // Summed in a Single: 400 x 0.5 / 1000 is stored as 0.2f, 600 x 0.5 / 1000 as 0.3f.
  EXPECT_EQ(At("EnergyNeedForCooling/AnnualBalance/VentHeatLoss_Leakages"), "0,200000002980232");
  EXPECT_EQ(At("EnergyNeedForCooling/AnnualBalance/VentHeatLoss_FlowIn"), "0,300000011920929");
  EXPECT_EQ(At("EnergyNeedForCooling/AnnualBalance/VentHeatLoss_WholeVentilation"), "0,5");
}

}  // namespace
}  // namespace calc
