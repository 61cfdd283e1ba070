// CHP electricity of a zone-hour and the compensation energy, against hand calculations. A unit with
// thermal efficiency 50 % and electrical efficiency 30 % that delivered 800 Wh of heat burned 1000 Wh
// for heat and 600 Wh for electricity: it yields (1000 + 600) × 0.30 = 480 Wh of electricity.
#include "calc/energy/chp_production.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calc/energy/daily_loop_test_fixture.h"

namespace calc {
namespace {

constexpr uint8_t kCogeneration = 2;

ZdrojVytapeni HeatingUnit(float heat_fuel, float electricity_fuel, float npe) {
  ZdrojVytapeni s;
  s.TypZdroje = kCogeneration;
  s.akt_Qh_fuel = heat_fuel;
  s.akt_Qel = electricity_fuel;
  s.Ucinnost_EE = 30;
  s.fNPE = npe;
  s.fCO2 = 0.2f;
  return s;
}

struct ChpZone : testing::DeliveredEnergyFixture {
  ZoneRecord r;
  Zone& zone() { return rc->Zones.At(1); }
  EN_KVET_v_zone& own_use() { return rc->carriers.ZoneCarriers.at(0).KVET_in; }
  // Production, then the compensation; returns {P, F, K}.
  std::array<float, 3> Run(int variant) {
    const DeliveredZoneHour at{variant, 1, 1, 1, 1};
    const ChpCall call = CHPElectricityProduction(*run, at, r);
    float f = call.fuel_share;
    const float k = CHPCompensationEnergy(*run, at, r, f);
    EXPECT_EQ(f, k);
    for (float v : {call.electricity, call.fuel_share, k}) EXPECT_TRUE(std::isfinite(v));
    return {call.electricity, call.fuel_share, k};
  }
};

TEST(ChpProduction, UnitsOfHeatingCoolingAndHotWater) {
  struct Case {
    const char* what;
    bool heating_unit, hot_water_unit, chiller_unit;
    float chiller_eff_el;  // electrical efficiency of the chiller's heat source
    float own_use;         // CHP electricity the zone's purposes used
    float p, f, k, npe;    // expected P, F, K and the zone's fNPE of the hour
  };
  const Case cases[] = {
      {"heating unit, electricity used except 120 Wh", true, false, false, 0, 480, 480, 600, 120, 3.0f},
      // + a hot-water unit with 400 + 200 Wh at 30 %: P 480 + 180; fNPE (600 × 3 + 200 × 1) / 800
      {"two units weighted by their fuel shares", true, true, false, 0, 0, 660, 800, 800, 2.5f},
      // a chiller's heat source without electrical efficiency is no cogeneration unit
      {"chiller source without electricity", false, false, true, 0, 0, 0, 0, 0, 7.0f},
      // with 25 %: (400 + 200) × 0.25 = 150, F 200, fNPE of the chiller's source
      {"chiller driven by a unit", false, false, true, 25, 50, 150, 200, 150, 1.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ChpZone t;
    Zone& z = t.zone();
    z.akt_kvet_fNPE_zona = 7.0f;  // kept when no unit ran
    if (c.heating_unit) {
      z.vyt_PocetZdroju = 1;
      z.vyt_Zdroj[0] = HeatingUnit(1000, 600, 3);
    }
    if (c.hot_water_unit) {
      z.tv_PocetZdroju = 1;
      z.tv_Zdroj[0].TypZdroje = kCogeneration;
      z.tv_Zdroj[0].akt_Qw_fuel = 400;
      z.tv_Zdroj[0].akt_Qel = 200;
      z.tv_Zdroj[0].Ucinnost_EE = 30;
      z.tv_Zdroj[0].fNPE = 1;
    }
    if (c.chiller_unit) {
      z.chl_PocetZdroju = 1;
      ZdrojChlazeni& s = z.chl_Zdroj[0];
      s.TypZdroje = 9;
      s.ExterniZdrojTepla = 1;
      s.ZdrojTepla.TypZdroje = kCogeneration;
      s.ZdrojTepla.Ucinnost_EE = c.chiller_eff_el;
      s.ZdrojTepla.akt_Q_fuel = 400;
      s.ZdrojTepla.akt_Qel = 200;
      s.ZdrojTepla.fNPE = 1.5f;
    }
    t.own_use().akt_ht_Qfuel = c.own_use * 0.75f;
    t.own_use().akt_lt_Qfuel = c.own_use * 0.25f;
    const auto [p, f, k] = t.Run(1);
    EXPECT_NEAR(p, c.p, 1e-3);
    EXPECT_NEAR(f, c.f, 1e-3);
    EXPECT_NEAR(k, c.k, 1e-3);
    EXPECT_NEAR(z.akt_kvet_fNPE_zona, c.npe, 1e-6);
    EXPECT_NEAR(z.akt_QelCHP, c.p, 1e-3);
    EXPECT_NEAR(z.QelCHP[1], c.p / 1000, 1e-6);
    EXPECT_NEAR(z.pom_Qel, c.f / 1000, 1e-6);
    EXPECT_EQ(t.Cell(1, 1, 0, kChpProductionColumn), kChpProductionCaption);
    EXPECT_EQ(t.Cell(1, 1, 0, kChpCompensationColumn), kChpCompensationCaption);
  }
}

TEST(ChpProduction, ReferenceVariantsAndZonesWithoutUnitsGiveZero) {
  for (int variant : {1, 2, 3}) {
    SCOPED_TRACE(variant);
    ChpZone t;
    if (variant != 1) {
      t.zone().vyt_PocetZdroju = 1;
      t.zone().vyt_Zdroj[0] = HeatingUnit(1000, 600, 3);
      t.own_use().akt_ht_Qfuel = 100;
    }
    const auto [p, f, k] = t.Run(variant);
    EXPECT_EQ(p, 0.0f);
    EXPECT_EQ(f, 0.0f);
    EXPECT_EQ(k, 0.0f);
    EXPECT_EQ(t.zone().QelCHP[0], 0.0f);
    EXPECT_EQ(t.zone().pom_Qel, 0.0f);
    EXPECT_EQ(t.Cell(1, variant, 1, kChpProductionColumn), "0.000");
    EXPECT_EQ(t.Cell(1, variant, 1, kChpCompensationColumn), "0.000");
  }
}

}  // namespace
}  // namespace calc
