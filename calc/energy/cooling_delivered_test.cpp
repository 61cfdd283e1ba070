// Tests of cooling delivered energy. Expected values are worked out by hand in the comment of each case:
// energy use = Q_C / (eta_dis eta_em) / EER, plus (1 / EER + 1) Q_delivered f_power f_operation for the
// heat rejection; absorption chillers: driving heat = Q_delivered / EER.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "calc/energy/cooling_delivered.h"
#include "calc/run/recording_progress_view.h"

namespace calc {
namespace {

class CoolingDelivered : public ::testing::Test {
 protected:
  UiThread ui;
  RecordingProgressView view;
  std::unique_ptr<RunContext> rc = Context();
  MemorySourceOutputs outputs;
  BuildingHourPools chp;

  static std::unique_ptr<RunContext> Context(UiThread& ui, RecordingProgressView& view) {
    CommandLine line;
    line.ZoneCount = 1;
    auto context = std::make_unique<RunContext>(line, ui, view);
    context->report.SetWorkerRunning(true);  // warnings are collected only while the worker runs
    return context;
  }
  std::unique_ptr<RunContext> Context() { return Context(ui, view); }

  Zone& CooledZone(float need, float eta_d = 100, float eta_e = 100) {
    Zone& z = rc->Zones.At(1);
    z.Zahrnout = z.Chlazeni = z.Chlazeni_ref = true;
    z.akt_Potreba_Chlazeni = need;
    z.chl_Distribuce[0] = eta_d;
    z.chl_Sdileni[0] = eta_e;
    z.chl_Distribuce_ref[0] = z.chl_Sdileni_ref[0] = 85;
    z.chl_PocetZdroju = 1;
    z.chl_Zdroj[0].Nazev = "CH1";
    return z;
  }
  static CoolingHourInputs OneSource(uint8_t variant = 1) {
    CoolingHourInputs in;
    in.variant = variant;
    in.day = 200;
    in.hour = 15;
    in.month = 7;
    in.theta_e = 30;
    in.slots[0][0].name = "CH1";
    in.source_share[0][0] = 100;
    return in;
  }
  float Run(const CoolingHourInputs& in) { return CoolingDeliveredEnergy(*rc, in, {outputs, chp}); }
};

TEST_F(CoolingDelivered, CompressorChillersFromHandCalculations) {
  // Reference variant: 85 / 85 %, EER 2.7: 1000 / 0.7225 / 2.7 = 512.623 Wh (no rejection power).
  Zone& z = CooledZone(1000, 60, 60);
  z.chl_Zdroj[0].EEE_ref = 2.7f;
  z.chl_Zdroj[0].EER = 3.5f;
  EXPECT_NEAR(Run(OneSource(2)), 512.623f, 0.01f);
  EXPECT_NEAR(z.chl_Zdroj[0].akt_Qc_distr, 1384.083f, 0.01f);
  // Evaluated, 100 / 100 %, EER 3.5, rejection 0.02 × 0.5: 285.714 + (1/3.5 + 1) · 1000 · 0.01 = 298.571.
  z.chl_Distribuce[0] = z.chl_Sdileni[0] = 100;
  z.chl_Zdroj[0].SpecSoucPrikonu = 0.02f;
  z.chl_Zdroj[0].StrSoucProvozuZC = 0.5f;
  EXPECT_NEAR(Run(OneSource()), 298.571f, 0.01f);
  EXPECT_NEAR(z.chl_Zdroj[0].akt_Qc_nd, 1000.0f, 0.01f);
  EXPECT_NEAR(z.QfuelC_total[7], (512.623f + 298.571f) / 1000.0f, 1e-5f);
}

TEST_F(CoolingDelivered, AbsorptionChillerTakesCollectorHeatFirst) {
  // EER 0.7 delivering 2100: driving heat 3000, all from the 5000 offered by the collectors; surplus 2000
  // → 1500 into the storage, 500 unused; E = the collector heat 3000.
  Zone& z = CooledZone(2100);
  ZdrojChlazeni& s = z.chl_Zdroj[0];
  s.TypZdroje = 9;
  s.EER = 0.7f;
  s.UcinnostVyrTepla = 80;
  z.sk_KolektoryZadany = true;
  z.sk_MaxKapacitaZasobniku = 1500;
  z.akt_QscC = 5000;
  EXPECT_NEAR(Run(OneSource()), 3000.0f, 0.05f);
  EXPECT_NEAR(z.akt_QscC, 3000.0f, 0.05f);
  EXPECT_NEAR(z.sk_TeploVZasobniku, 1500.0f, 0.05f);
  EXPECT_NEAR(z.sk_NevyuzTeplo, 500.0f, 0.05f);
  EXPECT_NEAR(s.akt_Qc_fuel, 0.0f, 0.05f);
}

TEST_F(CoolingDelivered, AbsorptionChillerDrivenByOutsideCogeneration) {
  // EER 0.8 delivering 640: driving heat 800 from a unit of 50 % thermal and 30 % electric efficiency:
  // fuel 800 / 0.8 = 1000, electricity share (800 / 0.5) · 30 / 80 = 600; neither is in E.
  Zone& z = CooledZone(640);
  ZdrojChlazeni& s = z.chl_Zdroj[0];
  s.TypZdroje = 12;
  s.EER = 0.8f;
  s.ExterniZdrojTepla = 1;
  s.ZdrojTepla.TypZdroje = 2;
  s.ZdrojTepla.Ucinnost = 50;
  s.ZdrojTepla.Ucinnost_EE = 30;
  EXPECT_NEAR(Run(OneSource()), 0.0f, 0.01f);
  EXPECT_NEAR(s.ZdrojTepla.akt_Q_fuel, 1000.0f, 0.01f);
  EXPECT_NEAR(s.ZdrojTepla.akt_Qel, 600.0f, 0.01f);
  EXPECT_NEAR(chp.HourChpFuel, 1000.0f, 0.01f);
  EXPECT_NEAR(s.ZdrojTepla.Q_heat[0], 0.8f, 1e-5f);
}

TEST_F(CoolingDelivered, ShortOutputIsFlaggedAndWarnedAtTheEnd) {
  // Main source 5000 left, auxiliary 3000, input 10000, capacities on: 5000 + 3000 delivered.
  Zone& z = CooledZone(10000);
  z.chl_PocetZdroju = 2;
  z.chl_Zdroj[1].Nazev = "CH2";
  z.chl_TypPodiluZdroju[0] = 1;
  z.KontrolaVykonuChlazNaKonci = true;
  for (auto& s : z.chl_Zdroj) s.EER = 4;
  outputs.Add("CH1", kNoOutputGiven, 5000);
  outputs.Add("CH2", kNoOutputGiven, 3000);
  CoolingHourInputs in = OneSource();
  in.slots[0][1].name = "CH2";
  in.use_source_capacities = true;
  EXPECT_NEAR(Run(in), 2000.0f, 0.01f);
  EXPECT_TRUE(z.chl_Zdroj[1].NedostatecnyVykon);
  ASSERT_EQ(rc->report.Warnings().size(), 1u);
  EXPECT_EQ(rc->report.Warnings()[0], " Nedostatečný výkon zdrojů chladu (zóna: 1, den: 200, čas: 15 h).");
}

TEST_F(CoolingDelivered, MainAndAuxiliarySourcesWithAndWithoutOutputLimits) {
  // Input 10000, main source 5000 left, auxiliary 3000, EER 4. The main source delivers its 5000 (p = 50)
  // either way; the auxiliary one, the last source, is held to its 3000 (and flagged) only with the
  // limits on, else it delivers the whole remainder of 5000. Both outputs end at 0.
  struct Case {
    bool limits;
    float auxiliary_delivered, energy;
    bool flagged;
  };
  for (const Case c : {Case{true, 3000, 2000, true}, Case{false, 5000, 2500, false}}) {
    SCOPED_TRACE(c.limits);
    rc = Context();
    outputs = MemorySourceOutputs();
    Zone& z = CooledZone(10000);
    z.chl_PocetZdroju = 2;
    z.chl_Zdroj[1].Nazev = "CH2";
    z.chl_TypPodiluZdroju[0] = 1;
    for (auto& s : z.chl_Zdroj) s.EER = 4;
    outputs.Add("CH1", kNoOutputGiven, 5000);
    outputs.Add("CH2", kNoOutputGiven, 3000);
    CoolingHourInputs in = OneSource();
    in.slots[0][1].name = "CH2";
    in.use_source_capacities = c.limits;
    EXPECT_NEAR(Run(in), c.energy, 0.01f);
    EXPECT_NEAR(z.chl_Zdroj[0].akt_Qc_distr, 5000.0f, 0.01f);
    EXPECT_NEAR(z.chl_Zdroj[0].akt_Podil, 50.0f, 1e-4f);
    EXPECT_NEAR(z.chl_Zdroj[1].akt_Qc_distr, c.auxiliary_delivered, 0.01f);
    EXPECT_EQ(z.chl_Zdroj[1].NedostatecnyVykon, c.flagged);
    EXPECT_FALSE(z.chl_Zdroj[0].NedostatecnyVykon);
    EXPECT_EQ(outputs.Output(OutputKind::Cooling, "CH1"), 0.0f);
    EXPECT_EQ(outputs.Output(OutputKind::Cooling, "CH2"), 0.0f);
  }
}

TEST_F(CoolingDelivered, AirCoolingAddsTheColdOfTheOutdoorAir) {
  // Need 1000 Wh, room air 26 °C, supply 16 °C, outdoor 30 °C: flow V = 1000 · 3600 / (10 · 1211)
  // = 297.275 m3/h, i.e. 100 W/K. All fresh air: the cooler takes 100 · (30 − 16) = 1400, X = 400 and
  // E = 1400 / 4 = 350. Half recirculated: 50 · 10 + 50 · 14 = 1200, X = 200, E = 300. The need share
  // without X stays 1000 either way.
  struct Case {
    float recirculated, energy, fresh_flow, recirculated_flow;
  };
  for (const Case c : {Case{0, 350, 297.275f, 0}, Case{50, 300, 148.638f, 148.638f}, Case{150, 250, 0, 297.275f}}) {
    SCOPED_TRACE(c.recirculated);
    rc = Context();
    Zone& z = CooledZone(1000);
    z.chl_Zdroj[0].EER = 4;
    z.akt_Vypoctena_Ti_vzduch = 26;
    CoolingHourInputs in = OneSource();
    in.air.enabled = true;
    in.air.supply_temperature = 16;
    in.air.recirculated_percent = c.recirculated;  // 150 % is taken as 100 %
    EXPECT_NEAR(Run(in), c.energy, 0.05f);
    EXPECT_NEAR(z.chl_Zdroj[0].akt_Qc_nd, 1000.0f, 0.01f);
    EXPECT_NEAR(z.akt_VAhuAuxC, 297.275f, 0.01f);
    EXPECT_NEAR(z.akt_VhumC_in, c.fresh_flow, 0.01f);
    EXPECT_NEAR(z.akt_VhumC_rc, c.recirculated_flow, 0.01f);
    EXPECT_TRUE(rc->report.Warnings().empty());
  }
}

TEST_F(CoolingDelivered, TankGainAndOutsideDistributionLossAreDelivered) {
  // A source outside the zone (outside distribution 80 %) meeting 1000 Wh: loss 1000 / 0.8 − 1000 = 250.
  // A cold tank gaining 240 · 1 Wh a day sends 10 Wh an hour to it by its fixed share of 100 %.
  // Delivered 1260, E = 1260 / 4 = 315; the loss is kept in kWh for the year.
  Zone& z = CooledZone(1000);
  ZdrojChlazeni& s = z.chl_Zdroj[0];
  s.EER = 4;
  s.Umisteni = 1;
  s.DistribuceVne = 80;
  CoolingHourInputs in = OneSource();
  in.slots[0][0].location = 1;
  HeatingTank tank;
  tank.factor1 = 240;
  tank.factor2 = 1;
  tank.names[0] = "CH1";
  tank.shares[0] = 100;
  in.tanks.push_back(tank);
  EXPECT_NEAR(Run(in), 315.0f, 0.01f);
  EXPECT_NEAR(s.akt_Qc_distr, 1260.0f, 0.01f);
  EXPECT_NEAR(s.akt_ZtratyVne, 250.0f, 0.01f);
  EXPECT_NEAR(s.ZtratyVne, 0.25f, 1e-5f);
  EXPECT_NEAR(z.QC_distr[0], 1.26f, 1e-5f);
}

TEST_F(CoolingDelivered, MeanDistributionEfficiencyTakesTheOutsideEfficiencyOfAnyLocation) {
  // Location 2 has no outside loss, yet its 80 % enters the mean: 1000 · 100 / (1 · 1000 · 0.8) = 125.
  Zone& z = CooledZone(1000);
  ZdrojChlazeni& s = z.chl_Zdroj[0];
  s.EER = 4;
  s.Umisteni = 2;
  s.DistribuceVne = 80;
  CoolingHourInputs in = OneSource();
  in.slots[0][0].location = 2;
  EXPECT_NEAR(Run(in), 250.0f, 0.01f);
  EXPECT_EQ(s.akt_ZtratyVne, 0.0f);
  EXPECT_NEAR(s.akt_UcinnostDistribuce, 125.0f, 0.01f);
  EXPECT_NEAR(s.akt_UcinnostDistribuce_IntRozvody, 100.0f, 0.01f);
}

TEST_F(CoolingDelivered, OffHoursAndBadInputStayFinite) {
  Zone& z = CooledZone(0);
  z.akt_QscC = 100;
  EXPECT_EQ(Run(OneSource()), 0.0f);
  EXPECT_EQ(z.akt_QscC, 0.0f);
  // EER 0 with rejection power, air cooling blown at the room air and at θe: no NaN, one warning.
  z.akt_Potreba_Chlazeni = 1000;
  z.akt_Vypoctena_Ti_vzduch = 26;
  z.chl_Zdroj[0].SpecSoucPrikonu = 0.1f;
  z.chl_Zdroj[0].StrSoucProvozuZC = 1;
  CoolingHourInputs in = OneSource();
  in.theta_e = 25;
  in.air.enabled = true;
  in.air.supply_temperature = 27;  // above the room air: 25, which equals θe: 25.1
  in.air.recirculated_percent = -10;
  const float e = Run(in);
  EXPECT_TRUE(std::isfinite(e));
  EXPECT_TRUE(std::isfinite(z.akt_VAhuAuxC));
  EXPECT_EQ(z.akt_VhumC_rc, 0.0f);  // −10 % taken as 0
  ASSERT_EQ(rc->report.Warnings().size(), 1u);
  EXPECT_NE(rc->report.Warnings()[0].find("je příliš vysoká (zóna: 1, den: 200, čas: 15 h)."), std::string::npos);
  in.system_share = {70, 30.2f, 0};
  in.systems = 2;
  EXPECT_THROW((void)Run(in), FatalError);
}

}  // namespace
}  // namespace calc
