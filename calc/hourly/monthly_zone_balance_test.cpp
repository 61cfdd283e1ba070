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

// Balance temperatures of zones that exchange heat, January at 0 °C (0.744 kWh per W/K·K). Zone 1 is
// heated to 20 °C (Hd 100, Hv 50, 500 kWh of gains of which 332 are used for a need of 1900), zone 2
// unheated (Hd 50) and joined to it by 50 W/K: a sweep takes the temperature zone 1 has just got,
// θ1 = 15 + θ2 / 4 and θ2 = θ1 / 2, so after the fourth sweep (changes 10, 2.5, 0.3125, 0.04) zone 2
// reads 8.574 and zone 1, ended below its set point, gets the set point back. Zone 3 has a need it
// cannot lose and no gains (utilisation 1): its temperature stops at 100 °C; zone 4 has no coefficient
// at all and keeps where it started.
TEST(BalanceHeatingTemperatures, ZonesExchangeHeatWithinASweep) {
  UiThread ui;
  RecordingProgressView view;
  CommandLine line;
  line.ZoneCount = 4;
  RunContext rc(line, ui, view);
  for (int zone = 1; zone <= 4; ++zone) {
    Zone& z = rc.Zones.At(zone);
    z.Zahrnout = true;
    z.vyt_Ti.fill(zone == 4 ? 18.0f : 20.0f);
  }
  Zone& heated = rc.Zones.At(1);
  heated = HeatedZone();
  heated.Qgi_H[1] = 500.0f;
  heated.Qh[1] = 1900.0f;
  rc.Zones.At(2).Hd = 50.0f;
  rc.Zones.At(3).Hd = 1.0f;
  rc.Zones.At(3).Qh[1] = 1.0e6f;
  rc.zoneInterfaces.Reset(4);
  rc.zoneInterfaces.At(1, 2) = ZoneInterfaceCell{.Ht = 50.0f};
  rc.zoneInterfaces.At(2, 1) = ZoneInterfaceCell{.Hv = 20.0f, .Ht = 30.0f};
  for (int zone = 1; zone <= 4; ++zone) ZoneMonthlyHeatTransfer(rc.Zones.At(zone), 1, HandClimate());
  BalanceHeatingTemperatures(rc, 1, HandClimate());
  EXPECT_FLOAT_EQ(rc.Zones.At(1).TiVytFin[0], 20.0f);
  EXPECT_NEAR(rc.Zones.At(2).TiVytFin[0], 8.57421875, 1e-4);
  EXPECT_FLOAT_EQ(rc.Zones.At(3).TiVytFin[0], 100.0f);
  EXPECT_FLOAT_EQ(rc.Zones.At(4).TiVytFin[0], 18.0f);
}

// July at 20 °C (0.744): zone 1 heated to 20 and cooled to 26 °C (Hd 100, Hv 50, gains 800 for a need of
// 300), zone 2 neither, with 744 kWh of heating-mode gains and joined by 50 W/K. The sweeps run
// θ1 = 19.5 + θ2 / 4, θ2 = 20 + θ1 / 2 to 27.945 and 33.973 (changes 4.5 | 3.06 | 0.38 below 0.5). The
// evaluated building caps zone 1 at its cooling set point; the second reference variant, which takes
// the reference coefficients and the reference cooling, leaves it above.
TEST(BalanceCoolingTemperatures, TheSecondReferenceDoesNotCapAtTheCoolingSetPoint) {
  for (int variant : {1, 3}) {
    UiThread ui;
    RecordingProgressView view;
    CommandLine line;
    line.ZoneCount = 2;
    RunContext rc(line, ui, view);
    Zone& cooled = rc.Zones.At(1);
    cooled = HeatedZone();
    cooled.Chlazeni = cooled.Chlazeni_ref = true;
    cooled.chlaz_Ti_poz = 26.0f;
    cooled.Hd_ref = 100.0f;
    cooled.Hv_C.fill(50.0f);
    cooled.Hv_ref_C.fill(50.0f);
    cooled.Qgi_C[7] = 800.0f;
    cooled.Qc[7] = 300.0f;
    Zone& other = rc.Zones.At(2);
    other.Zahrnout = true;
    other.vyt_Ti.fill(20.0f);
    other.Hd = other.Hd_ref = 50.0f;
    other.Qgi_H[7] = 744.0f;
    rc.zoneInterfaces.Reset(2);
    rc.zoneInterfaces.At(1, 2) = rc.zoneInterfaces.At(2, 1) = ZoneInterfaceCell{.Ht = 50.0f, .Ht_ref = 50.0f};
    for (int zone = 1; zone <= 2; ++zone) ZoneMonthlyHeatTransfer(rc.Zones.At(zone), variant, HandClimate());
    BalanceCoolingTemperatures(rc, variant, HandClimate());
    EXPECT_NEAR(rc.Zones.At(1).TiChlazFin[6], variant == 1 ? 26.0 : 27.9453125, 1e-4) << variant;
    EXPECT_NEAR(rc.Zones.At(2).TiChlazFin[6], 33.97265625, 1e-4) << variant;
  }
}

}  // namespace
}  // namespace calc
