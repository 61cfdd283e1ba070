// Tests of heating delivered energy. Every expected value is worked out by hand in the comment of its
// case from Q_fuel = Q_H / (eta_dis eta_em) / eta_gen (percent values divided by 100).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "calc/energy/heating_delivered.h"
#include "calc/run/recording_progress_view.h"

namespace calc {
namespace {

class HeatingDelivered : public ::testing::Test {
 protected:
  UiThread ui;
  RecordingProgressView view;
  std::unique_ptr<RunContext> rc = Context();
  MemorySourceOutputs outputs;
  BuildingHourPools chp;

  std::unique_ptr<RunContext> Context() {
    CommandLine line;
    line.ZoneCount = 2;
    line.TaskPrefix = "/tmp/ukol.";
    auto context = std::make_unique<RunContext>(line, ui, view);
    context->report.SetWorkerRunning(true);  // warnings are collected only while the worker runs
    return context;
  }

  // Zone 1 with one heating system (distribution, emission [%]) and `count` sources named Z1, Z2, ...
  Zone& HeatedZone(float need, float eta_d, float eta_e, int count = 1) {
    Zone& z = rc->Zones.At(1);
    z.Zahrnout = true;
    z.Vytapeni = true;
    z.akt_Potreba_Vytapeni = need;
    z.vyt_Distribuce[0] = eta_d;
    z.vyt_Sdileni[0] = eta_e;
    z.vyt_Distribuce_ref[0] = 90;
    z.vyt_Sdileni_ref[0] = 88;
    z.vyt_PocetZdroju = static_cast<uint8_t>(count);
    for (int k = 0; k < count; ++k) z.vyt_Zdroj[k].Nazev = "Z" + std::to_string(k + 1);
    (void)rc->Zones.At(2);
    return z;
  }

  static HeatingHourInputs OneSource(uint8_t variant = 1) {
    HeatingHourInputs in;
    in.variant = variant;
    in.day = 10;
    in.hour = 7;
    in.month = 1;
    in.slots[0][0].name = "Z1";
    in.source_share[0][0] = 100;
    return in;
  }

  float Run(const HeatingHourInputs& in) { return HeatingDeliveredEnergy(*rc, in, {outputs, chp}); }
};

// The reference-building values: emission 88 %, distribution 90 %, generation 92 %.
// Q_in = 1000 / (0.90 · 0.88) = 1262.626 Wh; fuel = 1262.626 / 0.92 = 1372.420 Wh.
struct SourceCase {
  const char* what;
  uint8_t variant;
  uint8_t kind;   // 0 boiler, 1 heat pump, 2 cogeneration, 3 district heating
  float eff;      // Ucinnost (evaluated) [%]
  float eta_d, eta_e;
  float theta_e;
  float expected_fuel;
  float expected_energy;  // fuel + ambient heat
};

TEST_F(HeatingDelivered, FuelBySourceKindFromHandCalculations) {
  const SourceCase cases[] = {
      // gas boiler 92 %, 90/88: 1000 / 0.792 / 0.92 = 1372.420
      {"gas boiler", 1, 0, 92, 90, 88, 0, 1372.420f, 1372.420f},
      // reference variant: the _ref values 90/88/92 whatever the zone's own inputs
      {"reference", 2, 0, 50, 70, 70, 0, 1372.420f, 1372.420f},
      // district heating 98 %, distribution 95 %, emission 100 %: 1000 / 0.95 / 0.98 = 1074.114
      {"district heating", 1, 3, 98, 95, 100, 0, 1074.114f, 1074.114f},
      // heat pump, curve at 0 °C halfway between 3.0 (−2 °C) and 3.4 (2 °C): COP 3.2, fuel 312.5, E 1000
      {"heat pump curve", 1, 1, 0, 100, 100, 0, 312.5f, 1000.0f},
      // heat pump at −20 °C: the first curve value 2.0: fuel 500, E 1000
      {"heat pump cold", 1, 1, 0, 100, 100, -20, 500.0f, 1000.0f},
  };
  for (const SourceCase& c : cases) {
    SCOPED_TRACE(c.what);
    rc = Context();
    Zone& z = HeatedZone(1000, c.eta_d, c.eta_e);
    ZdrojVytapeni& s = z.vyt_Zdroj[0];
    s.TypZdroje = c.kind;
    s.Ucinnost = c.eff;
    s.Ucinnost_ref = 92;
    s.PouzitVykonKrivku = true;
    s.COP_VK = {2.0f, 2.5f, 3.0f, 3.4f, 4.0f, 5.0f};
    HeatingHourInputs in = OneSource(c.variant);
    in.theta_e = c.theta_e;
    const float e = Run(in);
    EXPECT_NEAR(s.akt_Qh_fuel, c.expected_fuel, 0.01f);
    EXPECT_NEAR(e, c.expected_energy, 0.01f);
    // The part of the need the source covers is the need again.
    EXPECT_NEAR(s.akt_Qh_nd, 1000.0f, 0.01f);
    EXPECT_NEAR(z.QfuelH_total[0], c.expected_energy / 1000.0f, 1e-5f);
    EXPECT_NEAR(z.QfuelH_total[1], c.expected_energy / 1000.0f, 1e-5f);
  }
}

// The record's first system has no year share: the zone's system arrays hold the second system at
// index 0, while the hour's shares and slots keep the record's numbering. The second system's 100 %
// is delivered with its own efficiencies: 1000 / (0.95 · 0.80) / 0.92 = 1430.206 Wh (evaluated), and
// with the reference 90/88/92 %: 1372.420 Wh.
TEST_F(HeatingDelivered, SecondSystemAfterOneWithoutShareUsesItsOwnEfficiencies) {
  for (uint8_t variant : {uint8_t{1}, uint8_t{2}}) {
    SCOPED_TRACE(variant);
    rc = Context();
    Zone& z = HeatedZone(1000, 95, 80);
    z.vyt_PackedSystem = {-1, 0, -1};
    z.vyt_Zdroj[0].Ucinnost = 92;
    z.vyt_Zdroj[0].Ucinnost_ref = 92;
    HeatingHourInputs in = OneSource(variant);
    in.systems = 2;
    in.system_share = {0, 100, 0};
    in.slots[0][0].name.clear();
    in.source_share[0][0] = 0;
    in.slots[1][0].name = "Z1";
    in.source_share[1][0] = 100;
    Run(in);
    EXPECT_NEAR(z.vyt_Zdroj[0].akt_Qh_fuel, variant == 1 ? 1430.206f : 1372.420f, 0.01f);
  }
}

TEST_F(HeatingDelivered, CogenerationSplitsFuelAndBooksTheBuildingTotals) {
  // Thermal 50 %, electric 30 %: heat 800 → fuel 800 / 0.8 = 1000; electricity share
  // (800 / 0.5) · 30 / 80 = 600.
  Zone& z = HeatedZone(800, 100, 100);
  ZdrojVytapeni& s = z.vyt_Zdroj[0];
  s.TypZdroje = 2;
  s.Ucinnost = 50;
  s.Ucinnost_EE = 30;
  s.fNPE = 1.1f;
  s.fCO2 = 0.2f;
  EXPECT_NEAR(Run(OneSource()), 1000.0f, 0.01f);
  EXPECT_NEAR(s.akt_Qel, 600.0f, 0.01f);
  EXPECT_NEAR(chp.HourChpFuel, 1000.0f, 0.01f);
  EXPECT_NEAR(chp.HourChpFuelNpe, 1100.0f, 0.01f);
  EXPECT_NEAR(chp.ChpFuelCo2Total, 0.2f, 1e-5f);
  EXPECT_NEAR(chp.ChpFuelByThermalEff, 1.6f, 1e-5f);
}

TEST_F(HeatingDelivered, MainAndAuxiliarySourcesWithAndWithoutCapacities) {
  // Input 10000 Wh; main source has 5000 left, auxiliary 3000. The main one delivers 5000 (p = 50);
  // the auxiliary one 3000 and is short with capacities on, the whole remainder 5000 with them off.
  for (bool capacities : {true, false}) {
    SCOPED_TRACE(capacities);
    rc = Context();
    Zone& z = HeatedZone(10000, 100, 100, 2);
    z.KontrolaVykonuVytNaKonci = true;
    z.vyt_TypPodiluZdroju[0] = 1;
    for (auto& s : z.vyt_Zdroj) s.Ucinnost = 100;
    outputs = MemorySourceOutputs();
    outputs.Add("Z1", 5000);
    outputs.Add("Z2", 3000);
    HeatingHourInputs in = OneSource();
    in.slots[0][1].name = "Z2";
    in.flags.use_source_capacities = capacities;
    const float e = Run(in);
    EXPECT_NEAR(z.vyt_Zdroj[0].akt_Qh_distr, 5000.0f, 0.01f);
    EXPECT_NEAR(z.vyt_Zdroj[1].akt_Qh_distr, capacities ? 3000.0f : 5000.0f, 0.01f);
    EXPECT_EQ(z.vyt_Zdroj[1].NedostatecnyVykon, capacities);
    EXPECT_FALSE(z.vyt_Zdroj[0].NedostatecnyVykon);
    EXPECT_EQ(*outputs.Output(OutputKind::Heating, "Z1"), 0.0f);
    EXPECT_EQ(*outputs.Output(OutputKind::Heating, "Z2"), 0.0f);
    EXPECT_NEAR(e, capacities ? 8000.0f : 10000.0f, 0.01f);
    const auto& warnings = rc->report.Warnings();
    ASSERT_EQ(warnings.size(), capacities ? 1u : 0u);
    if (capacities) {
      EXPECT_EQ(warnings[0], " Nedostatečný výkon zdrojů tepla pro vytápění (zóna: 1, den: 10, čas: 7 h).");
    }
  }
}

TEST_F(HeatingDelivered, SecondZoneGetsOnlyWhatTheFirstLeft) {
  // One source of 1500 Wh shared by two zones needing 1000 each (percentage sharing, capacities on).
  outputs.Add("Z1", 1500);
  for (int zone : {1, 2}) {
    Zone& z = rc->Zones.At(zone);
    z.Zahrnout = z.Vytapeni = true;
    z.akt_Potreba_Vytapeni = 1000;
    z.vyt_Distribuce[0] = z.vyt_Sdileni[0] = 100;
    z.vyt_PocetZdroju = 1;
    z.vyt_Zdroj[0].Nazev = "Z1";
    z.vyt_Zdroj[0].Ucinnost = 100;
  }
  HeatingHourInputs in = OneSource();
  in.flags.use_source_capacities = true;
  in.zone = 1;
  EXPECT_NEAR(Run(in), 1000.0f, 0.01f);
  in.zone = 2;
  EXPECT_NEAR(Run(in), 500.0f, 0.01f);
  EXPECT_TRUE(rc->Zones.At(2).vyt_Zdroj[0].NedostatecnyVykon);
  // No warning condition is set (mode, collector use, end check): the flag only.
  EXPECT_TRUE(rc->report.Warnings().empty());
}

TEST_F(HeatingDelivered, SystemAndSourceSharesOutsideTheirTolerancesStop) {
  HeatedZone(1000, 100, 100, 2);
  HeatingHourInputs in = OneSource();
  in.systems = 2;
  in.slots[1][0].name = "Z2";
  in.source_share[1][0] = 100;
  in.system_share = {60, 40.05f, 0};
  EXPECT_NO_THROW((void)Run(in));
  in.system_share = {60, 40.2f, 0};
  try {
    (void)Run(in);
    FAIL() << "no stop";
  } catch (const FatalError& e) {
    EXPECT_EQ(std::string(e.what()),
              "V zóně č. 1 není v den č. 10 v 7 h součet podílů jednotlivých otopných soustav roven 100 %.\r\n"
              "Ve výpočtu nelze pokračovat, opravte prosím zadání.");
  }
  // Source shares of system 2 off by 1 %: fatal while the system has a share, accepted at 0 %.
  in.source_share[1][0] = 99;
  in.system_share = {60, 40, 0};
  EXPECT_THROW((void)Run(in), FatalError);
  in.system_share = {100, 0, 0};
  EXPECT_NO_THROW((void)Run(in));
}

TEST_F(HeatingDelivered, MainSourceWithoutOutputsToCheckStops) {
  Zone& z = HeatedZone(1000, 100, 100);
  z.vyt_TypPodiluZdroju[0] = 1;
  EXPECT_THROW((void)Run(OneSource()), FatalError);  // empty equipment file
  outputs.Add("Z1", kNoOutputGiven);
  try {
    (void)Run(OneSource());
    FAIL() << "no stop";
  } catch (const FatalError& e) {
    EXPECT_NE(std::string(e.what()).find("Pro zdroj tepla \"Z1\" není zadán tepelný výkon"), std::string::npos);
  }
}

TEST_F(HeatingDelivered, CollectorHeatAndWasteHeatComeFirst) {
  // Sources would deliver 1000; collector offers 2000: sources 0, collector cut to 1000, surplus 1000
  // → 400 into the storage (its capacity), 600 unused; E = the collector heat 1000.
  Zone& z = HeatedZone(1000, 100, 100);
  z.vyt_Zdroj[0].Ucinnost = 100;
  z.sk_KolektoryZadany = true;
  z.sk_MaxKapacitaZasobniku = 400;
  z.akt_QscH = 2000;
  EXPECT_NEAR(Run(OneSource()), 1000.0f, 0.01f);
  EXPECT_EQ(z.vyt_Zdroj[0].akt_Qh_distr, 0.0f);
  EXPECT_NEAR(z.sk_TeploVZasobniku, 400.0f, 0.01f);
  EXPECT_NEAR(z.sk_NevyuzTeplo, 600.0f, 0.01f);
  // Zone 2 offers 300 Wh of waste heat: the source delivers 700, E = 700 (waste heat not counted).
  z.akt_QscH = 0;
  Zone& other = rc->Zones.At(2);
  other.Zahrnout = true;
  other.VyuzitiOdpTepla_out = 2;
  other.akt_VyuzitelneOdpadTeplo = 300;
  EXPECT_NEAR(Run(OneSource()), 700.0f, 0.01f);
  EXPECT_NEAR(z.akt_QH_distr, 1000.0f, 0.01f);
  EXPECT_EQ(other.akt_VyuzitelneOdpadTeplo, 0.0f);
  EXPECT_NEAR(z.QfuelH_odpad[0], 0.3f, 1e-6f);
}

TEST_F(HeatingDelivered, NoHeatingGivesZeroAndBadInputGivesNoNaN) {
  Zone& z = HeatedZone(0, 90, 88);
  z.akt_QscH = 500;
  EXPECT_EQ(Run(OneSource()), 0.0f);
  EXPECT_EQ(z.akt_QscH, 0.0f);
  EXPECT_EQ(z.QfuelH_total[0], 0.0f);
  // Efficiencies of 0, a heat pump without COP, warm air blown at exactly the external temperature
  // and below the room air: finite results, with the warm-air warning.
  z.akt_Potreba_Vytapeni = 1000;
  z.akt_Vypoctena_Ti_vzduch = 20;
  z.vyt_Zdroj[0].TypZdroje = 1;
  HeatingHourInputs in = OneSource();
  in.theta_e = 21;
  in.warm_air.enabled = true;
  in.warm_air.supply_temperature = 21;  // above the room air, but equal to θe: raised to 22
  in.warm_air.recirculated_percent = 150;
  const float e = Run(in);
  EXPECT_TRUE(std::isfinite(e));
  EXPECT_TRUE(std::isfinite(z.akt_VAhuAuxH));
  EXPECT_EQ(z.akt_VhumH_in, 0.0f);  // recirculation 150 % taken as 100 %
  in.warm_air.supply_temperature = 15;
  z.vyt_Distribuce[0] = 0;
  EXPECT_EQ(Run(in), 0.0f);
  ASSERT_FALSE(rc->report.Warnings().empty());
  EXPECT_EQ(rc->report.Warnings().back(),
            " Zadaná teplota vzduchu přiváděného teplovzdušným vytápěním je příliš nízká (zóna: 1, den: 10, čas: 7 h).");
}

// Warm-air heating of a 1000 Wh need at θi 20, θs 40, θe 0 °C (boiler 100 %): the air flow is
// V = 1000 · 3600 / (20 · 1211) = 148.637 m3/h and V/3600 · 1211 = 50 W/K. With no recirculation and
// no heat recovery M = 50 · (20/40 + 20/40) = 50 W/K, Qa = 40 · 50 = 2000 Wh, so X = 1000 Wh on top.
struct WarmAirCase {
  const char* what;
  uint8_t variant;
  float recirculated;      // [%]
  bool with_ventilation;
  float forced_flow;       // [m3/h]
  float recovery;          // PrumUcinnostZZT_vetrani [%]
  float eta_d;             // distribution of system 1 (record and zone) [%]
  float energy;            // E [Wh]
  float unit_flow, fresh, recirculated_flow;  // [m3/h]
};

TEST_F(HeatingDelivered, WarmAirHeatingAddsTheHeaterExtraHeatFromHandCalculations) {
  constexpr float v = 148.6375f;
  const WarmAirCase cases[] = {
      {"outdoor air only", 1, 0, false, 0, 0, 100, 2000, v, v, 0},
      // r 0.5: M = 50 · (0.5 + 0.25) = 37.5, Qa 1500, X 500
      {"half recirculated", 1, 50, false, 0, 0, 100, 1500, v, v / 2, v / 2},
      // recovery 50 %: the outdoor part counts half, as with r 0.5
      {"heat recovery", 1, 0, false, 0, 50, 100, 1500, v, v, 0},
      // with 100 m3/h of ventilation air r drops to (V − 100)/V, the fresh part is then the ventilation
      // air itself: M = 25, Qa 1000, X 0
      {"with ventilation", 1, 50, true, 100, 0, 100, 1000, v, 100, v - 100},
      // the ventilation moves more than the heater: the unit runs at 200, M = 25, X 0
      {"ventilation above the heater flow", 1, 0, true, 200, 0, 100, 1000, 200, v, 0},
      // distribution 80 %: X = 1000 / 0.8 = 1250, input (1000 + 1250) / 0.8 = 2812.5
      {"evaluated efficiencies", 1, 0, false, 0, 0, 80, 2812.5f, v, v, 0},
      // reference: X = 1000 / 0.792, input (1000 + 1262.626) / 0.792 = 2856.851
      {"reference", 2, 0, false, 0, 0, 100, 2856.851f, v, v, 0},
  };
  for (const WarmAirCase& c : cases) {
    SCOPED_TRACE(c.what);
    rc = Context();
    Zone& z = HeatedZone(1000, c.eta_d, 100);
    z.akt_Vypoctena_Ti_vzduch = 20;
    z.PrumUcinnostZZT_vetrani = c.recovery;
    z.vyt_Zdroj[0].Ucinnost = 100;
    z.vyt_Zdroj[0].Ucinnost_ref = 100;
    HeatingHourInputs in = OneSource(c.variant);
    in.warm_air.enabled = true;
    in.warm_air.supply_temperature = 40;
    in.warm_air.recirculated_percent = c.recirculated;
    in.warm_air.with_ventilation = c.with_ventilation;
    in.warm_air.ventilation_kind = 1;
    in.warm_air.forced_supply_flow = c.forced_flow;
    in.warm_air.distribution_eff_1 = c.eta_d;
    in.warm_air.emission_eff_1 = 100;
    EXPECT_NEAR(Run(in), c.energy, 0.05f);
    EXPECT_NEAR(z.akt_VAhuAuxH, c.unit_flow, 0.01f);
    EXPECT_NEAR(z.akt_VhumH_in, c.fresh, 0.01f);
    EXPECT_NEAR(z.akt_VhumH_rc, c.recirculated_flow, 0.01f);
    EXPECT_TRUE(rc->report.Warnings().empty());
  }
}

// Two tanks of 48 · 5 = 240 Wh a day (10 Wh an hour) on a zone whose system is the boiler Z1 alone:
// the first shares its loss by fixed shares (Z1 40 %, Z2 60 %), the second by the hour's shares (Z1
// 100 %). Z1 takes 4 + 10 = 14 Wh beside the need and draws them on its output; Z2, in no slot, takes
// 6 Wh but has 5 left: it delivers 5 and is short. E = 1000 + 14 + 5 with both at 100 %.
TEST_F(HeatingDelivered, TankLossesGoToTheirSourcesAndDrawOnTheOutputLeft) {
  Zone& z = HeatedZone(1000, 100, 100, 2);
  for (auto& s : z.vyt_Zdroj) s.Ucinnost = 100;
  outputs.Add("Z1", 1100);
  outputs.Add("Z2", 5);
  HeatingHourInputs in = OneSource();
  HeatingTank fixed{48, 5, false, {}, {}};
  fixed.names[0] = "Z1 ";
  fixed.shares[0] = 40;
  fixed.names[1] = "Z2";
  fixed.shares[1] = 60;
  in.tanks = {fixed, HeatingTank{48, 5, true, {}, {}}};
  EXPECT_NEAR(Run(in), 1019.0f, 0.01f);
  EXPECT_NEAR(z.vyt_Zdroj[0].akt_Qh_distr, 1014.0f, 0.01f);
  EXPECT_NEAR(z.vyt_Zdroj[1].akt_Qh_distr, 5.0f, 0.01f);
  EXPECT_FALSE(z.vyt_Zdroj[0].NedostatecnyVykon);
  EXPECT_TRUE(z.vyt_Zdroj[1].NedostatecnyVykon);
  // The tank step draws whatever the capacity setting; the percentage share without capacities does not.
  EXPECT_NEAR(*outputs.Output(OutputKind::Heating, "Z1"), 1086.0f, 0.01f);
  EXPECT_EQ(*outputs.Output(OutputKind::Heating, "Z2"), 0.0f);
  EXPECT_EQ(z.vyt_Zdroj[1].ProvozZaRok, 1);
}

TEST(HeatPumpCop, CurvePointsAndBounds) {
  const std::array<float, 6> curve{2.0f, 2.5f, 3.0f, 3.4f, 4.0f, 5.0f};
  const struct { float theta; float cop; } cases[] = {{-20, 2.0f}, {-15, 2.0f}, {-7, 2.5f}, {-11, 2.25f},
                                                      {0, 3.2f},   {15, 5.0f},  {20, 5.0f}};
  for (const auto& c : cases) EXPECT_NEAR(HeatPumpCop(true, 9, curve, c.theta), c.cop, 1e-5f) << c.theta;
  EXPECT_EQ(HeatPumpCop(false, 3.5f, curve, 0), 3.5f);
}

}  // namespace
}  // namespace calc
