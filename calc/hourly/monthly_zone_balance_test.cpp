// Monthly heat transfer and the monthly zone balance on hand-calculated cases. Every case: January
// (31 days, 0.744 kWh per W/K·K) or February (28 days, 0.672) at an external 0 °C and a set point of
// 20 °C, July at 20 °C external and a cooling set point of 26 °C.
#include <gtest/gtest.h>

#include "calc/run/recording_progress_view.h"
#include "calc/hourly/monthly_heat_transfer.h"
#include "calc/hourly/monthly_zone_balance.h"

namespace calc {
namespace {

MonthlyClimate HandClimate() {
  MonthlyClimate c;
  c.Te = {0, 0, 5, 10, 15, 18, 20, 20, 15, 10, 5, 0};
  c.AnnualMean = 9.83333f;  // enters only through the ground coefficients, which are 0 here
  return c;
}

Zone HeatedZone() {
  Zone z;
  z.Zahrnout = true;
  z.Vytapeni = true;
  z.vyt_Ti.fill(20.0f);
  z.Hd = 100.0f;     // W/K
  z.Hv_H.fill(50.0f);
  z.Hv_lea_H.fill(10.0f);
  return z;
}

TEST(ZoneMonthlyHeatTransfer, HeatingModeFromTheCoefficients) {
  Zone z = HeatedZone();
  z.PridavnyZisk[1] = -10.0f;  // February: 10 W more loss
  ZoneMonthlyHeatTransfer(z, 1, HandClimate());
  EXPECT_NEAR(z.Qt_H[1], 0.744 * 20 * 100, 1e-3);          // 1488
  EXPECT_NEAR(z.Qv_H[1], 0.744 * 20 * 50, 1e-3);           // 744
  EXPECT_NEAR(z.Qinf_H[1], 0.744 * 20 * 10, 1e-3);         // 148.8
  EXPECT_NEAR(z.Qt_H[2], 0.672 * (10 + 20 * 100), 1e-3);   // 1350.72
  EXPECT_NEAR(z.Qv_H[7], 0.744 * 0 * 50, 1e-6);            // July: set point = external
  EXPECT_FLOAT_EQ(z.Qt_C[1], 0.0f);                         // not cooled
}

TEST(ZoneMonthlyHeatTransfer, CoolingModeBooksNegativeFlowsAsOtherGains) {
  Zone z = HeatedZone();
  z.Chlazeni = true;
  z.chlaz_Ti_poz = 26.0f;
  z.Hv_C.fill(50.0f);
  z.Hv_lea_C.fill(10.0f);
  MonthlyClimate c = HandClimate();
  c.Te[7] = 30.0f;  // August warmer than the set point
  ZoneMonthlyHeatTransfer(z, 1, c);
  EXPECT_NEAR(z.Qt_C[7], 0.744 * 6 * 100, 1e-3);  // July: 446.4
  EXPECT_NEAR(z.Qv_C[7], 0.744 * 6 * 50, 1e-3);   // 223.2
  EXPECT_FLOAT_EQ(z.Qt_C[8], 0.0f);
  EXPECT_FLOAT_EQ(z.Qinf_C[8], 0.0f);             // a negative infiltration is dropped
  EXPECT_NEAR(z.QgOst_C[8], 0.744 * 4 * (100 + 50), 1e-3);
}

// Qh = Qt + Qv - UtF_H x G for every month with need, within 0.001 kWh.
TEST(ZoneMonthlyBalance, HeatingBalanceCloses) {
  Zone z = HeatedZone();
  ZoneMonthlyHeatTransfer(z, 1, HandClimate());
  z.Qgi_H[1] = 300.0f;
  z.Qs_okna_H[1] = 200.0f;
  z.Qh[1] = 1900.0f;
  CloseHeatingMonth(z, 1, 1);
  EXPECT_NEAR(z.UtF_H[1], (2232.0 - 1900.0) / 500.0, 1e-5);  // 0.664
  const double g = static_cast<double>(z.Qgi_H[1]) + z.Qs_okna_H[1];
  EXPECT_NEAR(z.Qh[1], z.Qt_H[1] + static_cast<double>(z.Qv_H[1]) - z.UtF_H[1] * g, 0.001);
}

TEST(ZoneMonthlyBalance, NeedAboveTheLossesRaisesVentilationAndUsesNoGains) {
  Zone z = HeatedZone();
  ZoneMonthlyHeatTransfer(z, 1, HandClimate());
  const float year_before = z.Qv_H[0];
  z.Qgi_H[2] = 100.0f;
  z.Qh[2] = 2500.0f;  // losses 1344 + 672 = 2016
  CloseHeatingMonth(z, 1, 2);
  EXPECT_NEAR(z.Qv_H[2], 672.0 + 484.0, 1e-3);
  EXPECT_NEAR(z.Qv_H[0], year_before + 484.0, 1e-2);
  EXPECT_NEAR(z.UtF_H[2], 0.0, 1e-6);
}

TEST(ZoneMonthlyBalance, MonthWithoutNeedReadsZeroWithUtilisationOne) {
  Zone z = HeatedZone();
  ZoneMonthlyHeatTransfer(z, 1, HandClimate());
  const float year = z.Qt_H[0];
  z.Qgi_H[3] = 50.0f;
  z.Qh[3] = 0.0f;
  CloseHeatingMonth(z, 1, 3);
  EXPECT_FLOAT_EQ(z.Qt_H[3], 0.0f);
  EXPECT_FLOAT_EQ(z.Qgi_H[3], 0.0f);
  EXPECT_FLOAT_EQ(z.UtF_H[3], 1.0f);
  EXPECT_FLOAT_EQ(z.Qt_H[0], year);
}

TEST(ZoneMonthlyBalance, NoGainsPutsTheResidualIntoVentilation) {
  Zone z = HeatedZone();
  ZoneMonthlyHeatTransfer(z, 1, HandClimate());
  z.Qh[1] = 2000.0f;  // losses 2232, no gains
  CloseHeatingMonth(z, 1, 1);
  EXPECT_FLOAT_EQ(z.UtF_H[1], 1.0f);
  EXPECT_NEAR(z.Qt_H[1] + static_cast<double>(z.Qv_H[1]), 2000.0, 1e-3);
}

// Qc = G - UtF_C x (Qt + Qv).
TEST(ZoneMonthlyBalance, CoolingBalanceCloses) {
  Zone z = HeatedZone();
  z.Chlazeni = true;
  z.chlaz_Ti_poz = 26.0f;
  z.Hv_C.fill(50.0f);
  ZoneMonthlyHeatTransfer(z, 1, HandClimate());
  z.Qgi_C[7] = 800.0f;
  z.Qc[7] = 300.0f;
  CloseCoolingMonth(z, 1, 7);
  const double l = static_cast<double>(z.Qt_C[7]) + z.Qv_C[7];  // 669.6
  EXPECT_NEAR(z.UtF_C[7], (800.0 - 300.0) / 669.6, 1e-5);
  EXPECT_NEAR(z.Qc[7], z.Qgi_C[7] + static_cast<double>(z.QgOst_C[7]) - z.UtF_C[7] * l, 0.001);
}

TEST(UseCoolingCoefficientsForHeating, CooledUnheatedZoneTakesItsCoolingCoefficients) {
  UiThread ui;
  RecordingProgressView view;
  CommandLine line;
  line.ZoneCount = 2;
  RunContext rc(line, ui, view);
  for (int zone = 1; zone <= 2; ++zone) {
    Zone& z = rc.Zones.At(zone);
    z.Zahrnout = true;
    z.Chlazeni = true;
    z.Hv_C.fill(7.0f);
    z.Hv_H.fill(3.0f);
  }
  rc.Zones.At(2).Vytapeni = true;
  UseCoolingCoefficientsForHeating(rc);
  EXPECT_EQ(rc.Zones.At(1).Hv_H[5], 7.0f);
  EXPECT_EQ(rc.Zones.At(2).Hv_H[5], 3.0f);  // heated: keeps its own
}

// Zone 1 (heated 20 °C, cooled 26 °C) next to zone 2 at 15 °C in heating and 30 °C in cooling mode:
// heating adds the signed flows, cooling books the inflow from the warmer zone as other gains; the
// year values stay, and with one included zone nothing is added.
TEST(AddInterfaceHeatFlows, SignedInHeatingOtherGainsInCooling) {
  UiThread ui;
  RecordingProgressView view;
  CommandLine line;
  line.ZoneCount = 2;
  RunContext rc(line, ui, view);
  Zone& a = rc.Zones.At(1);
  a.Zahrnout = a.Vytapeni = a.Chlazeni = true;
  a.vyt_Ti.fill(20.0f);
  a.chlaz_Ti_poz = 26.0f;
  Zone& j = rc.Zones.At(2);
  j.Zahrnout = true;
  j.TiVytFin.fill(15.0f);
  j.TiChlazFin.fill(30.0f);
  rc.zoneInterfaces.Reset(2);
  rc.zoneInterfaces.At(1, 2) = ZoneInterfaceCell{.Hv = 2.0f, .Ht = 10.0f, .Ht_ref = 4.0f};
  rc.zoneModel.IncludedZoneCount = 1;
  AddInterfaceHeatFlows(rc, 1, 1);
  EXPECT_FLOAT_EQ(a.Qt_H[1], 0.0f);
  rc.zoneModel.IncludedZoneCount = 2;
  AddInterfaceHeatFlows(rc, 1, 1);
  EXPECT_NEAR(a.Qt_H[1], 0.744 * 10 * 5, 1e-3);
  EXPECT_NEAR(a.Qv_H[1], 0.744 * 2 * 5, 1e-3);
  EXPECT_FLOAT_EQ(a.Qt_C[1], 0.0f);
  EXPECT_FLOAT_EQ(a.Qv_C[1], 0.0f);
  EXPECT_NEAR(a.QgOst_C[1], 0.744 * (10 + 2) * 4, 1e-3);
  EXPECT_FLOAT_EQ(a.Qt_H[0], 0.0f);
  EXPECT_FLOAT_EQ(a.QgOst_C[0], 0.0f);
  a = Zone{};
  a.Zahrnout = a.Vytapeni = true;
  a.vyt_Ti.fill(20.0f);
  AddInterfaceHeatFlows(rc, 1, 2);  // reference U of the interface
  EXPECT_NEAR(a.Qt_H[2], 0.672 * 4 * 5, 1e-3);
}

}  // namespace
}  // namespace calc
