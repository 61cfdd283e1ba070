// The zone's own PV and CHP electricity in one hour, called directly: the storage chains that take a
// PV surplus (battery and tank in either order) and where the rest goes, the auxiliary parts that follow
// a battery emptied by a shortfall, and the CHP twin without storage. Every expected number is worked
// out in the comment beside it.
#include <gtest/gtest.h>

#include <memory>

#include "calc/energy/own_electricity_use.h"
#include "calc/run/recording_progress_view.h"

namespace calc {
namespace {

using common::records::ZoneRecord;

class OwnElectricityUseHour : public ::testing::Test {
 protected:
  UiThread ui;
  RecordingProgressView view;
  std::unique_ptr<RunContext> rc;
  BuildingHourPools pools;

  void SetUp() override {
    CommandLine line;
    line.ZoneCount = 1;
    rc = std::make_unique<RunContext>(line, ui, view);
    Z().Zahrnout = true;
    Z().fv_PanelyZadany = true;
    C().Pocet = 1;
    C().Typ[0].KodEN = 5;  // electricity from the grid
    C().Typ[0].fNPE = 2.6f;
    C().Typ[0].fCO2 = 0.86f;
  }
  Zone& Z() { return rc->Zones.At(1); }
  Zone_EnergyCarriers& C() { return rc->carriers.ZoneCarriers.at(0); }

  // 100 Wh of auxiliary energy on the grid (40 for heating, 60 for cooling) and a battery of 1 kWh
  // holding `stored` Wh that loses 10 % in conversion, beside `pv` Wh of the zone's own PV.
  EN_standard& AuxiliaryOnTheGridBesideABattery(float pv, float stored) {
    C().aktivniFV_in = true;
    C().FV_Vyuziti = 2;
    EN_standard& grid = C().Typ[0];
    grid.akt_ax_Qfuel = 100;
    grid.akt_ax_QfuelH = 40;
    grid.akt_ax_QfuelC = 60;
    Zone& z = Z();
    z.akt_Qfv = pv;
    z.fv_TypAkumulace = 1;
    z.fv_KapacitaBateriiFV = 1000;
    z.fv_EnergieVBaterii = stored;
    z.fv_bat_ZtrataKonverzeDCAC = 10;
    return grid;
  }

  static ZoneRecord Record(const char* pv_slot, const char* chp_slot1, const char* chp_slot2 = "") {
    ZoneRecord r;
    r.set_text("fv_Ucel", pv_slot, 0);
    r.set_text("kvet_Ucel", chp_slot1, 0);
    r.set_text("kvet_Ucel", chp_slot2, 1);
    return r;
  }
};

// 1200 Wh of PV, 200 Wh of lighting on the grid: 1000 Wh over. The battery holds 100 Wh and loses 5 % on
// conversion and 5 % on charging (m = 0.1); the tank holds 100 Wh and is heated at 80 %.
TEST_F(OwnElectricityUseHour, APvSurplusFillsTheStoragesInTheirOrderAndTheRestGoesByTheUseMode) {
  struct Case {
    uint8_t kind, mode;
    float battery_capacity, tank_capacity;
    float battery, tank, rest;  // expected: stored energy, stored heat, what is left after storage
  };
  const Case cases[] = {
      // Battery only: 0.9 × 1000 + 100 ≥ 500, so it is filled by 400 Wh that cost 1.1 × 400 = 440 Wh.
      {1, 2, 500, 300, 500, 100, 560},
      // Battery then tank: 560 Wh left heat 0.8 × 560 + 100 = 548 ≥ 300: 200 Wh of heat take 250 Wh.
      {3, 2, 500, 300, 500, 300, 310},
      // ... a tank not filled takes the whole rest.
      {3, 2, 500, 1000, 500, 548, 0},
      // Tank then battery: the tank takes 250 Wh (750 left), the battery gains 0.9 × 750 and is not full.
      {4, 2, 2000, 300, 775, 300, 0},
      // A tank not filled keeps the battery from charging.
      {4, 2, 500, 1000, 100, 900, 0},
      {2, 2, 500, 300, 100, 300, 750},
      // The rest left over without use (mode 0), or handed to the building pool (mode 3).
      {1, 0, 500, 300, 500, 100, 560},
      {3, 3, 500, 300, 500, 300, 310},
  };
  const ZoneRecord record = Record("osvětlení", "");
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << "kind " << int(k.kind) << ", mode " << int(k.mode) << ", capacities "
                                    << k.battery_capacity << " / " << k.tank_capacity);
    pools = {};
    C().aktivniFV_in = true;
    C().FV_Vyuziti = k.mode;
    C().Typ[0].akt_lt_Qfuel = 200;
    Zone& z = Z();
    z.akt_Qfv = 1200;
    z.fv_TypAkumulace = k.kind;
    z.fv_KapacitaBateriiFV = k.battery_capacity;
    z.fv_EnergieVBaterii = 100;
    z.fv_bat_ZtrataKonverzeACDC = 5;
    z.fv_bat_ZtrataDobijeni = 5;
    z.fv_MaxKapacitaZasobniku = k.tank_capacity;
    z.fv_TeploVZasobniku = 100;
    z.fv_UcinnostOhrevuTV = 80;
    UseOwnPVElectricity(*rc, pools, 1, 0, record);
    EXPECT_FLOAT_EQ(C().FV_in.akt_lt_Qfuel, 200);
    EXPECT_FLOAT_EQ(C().Typ[0].akt_lt_Qfuel, 0);
    EXPECT_NEAR(z.fv_EnergieVBaterii, k.battery, 1e-3);
    EXPECT_NEAR(z.fv_TeploVZasobniku, k.tank, 1e-3);
    EXPECT_NEAR(z.akt_QfvProExport, k.mode == 2 ? k.rest : 0, 1e-3);
    EXPECT_NEAR(z.fv_NevyuzEnergie, k.mode == 0 ? k.rest : 0, 1e-3);
    EXPECT_NEAR(pools.BuildingPvSurplus, k.mode == 3 ? k.rest : 0, 1e-3);
  }
}

// 100 Wh of auxiliary energy on the grid (40 for heating, 60 for cooling), 40 Wh of PV: 60 Wh stay on
// the grid in the same split (24 / 36) and FV_in gets 16 / 24. A battery of 22 Wh losing 10 % is
// emptied: it delivers 19.8 Wh, which FV_in's parts take as 40 : 60 and the grid's parts give up in the
// same ratio, so both sides' parts still add up to their totals.
TEST_F(OwnElectricityUseHour, ABatteryEmptiedOnAuxiliaryEnergyMovesItsPartsAlong) {
  EN_standard& grid = AuxiliaryOnTheGridBesideABattery(40, 22);
  const Zone& z = Z();
  UseOwnPVElectricity(*rc, pools, 1, 0, Record("pomocné energie a větrání", ""));
  const OwnElectricityUse& pv = C().FV_in;
  EXPECT_NEAR(pv.akt_ax_Qfuel, 59.8f, 1e-4);
  EXPECT_NEAR(pv.akt_ax_QfuelH, 23.92f, 1e-4);  // 16 + 19.8 × 16 / 40
  EXPECT_NEAR(pv.akt_ax_QfuelC, 35.88f, 1e-4);  // 24 + 19.8 × 24 / 40
  EXPECT_NEAR(grid.akt_ax_Qfuel, 40.2f, 1e-4);
  EXPECT_NEAR(grid.akt_ax_QfuelH, 16.08f, 1e-4);  // 24 − 24 × 19.8 / 60
  EXPECT_NEAR(grid.akt_ax_QfuelC, 24.12f, 1e-4);
  EXPECT_NEAR(grid.akt_ax_NPrimE, 40.2f * 2.6f, 1e-3);
  EXPECT_NEAR(grid.akt_ax_NPrimE_C, 24.12f * 2.6f, 1e-3);
  EXPECT_NEAR(grid.akt_ax_CO2, 40.2f * 0.86f, 1e-3);
  EXPECT_NEAR(pv.akt_ax_QfuelRest, 40.2f, 1e-4);
  EXPECT_NEAR(z.fv_OdberZeSite, 40.2f, 1e-4);  // 60 − 19.8
  EXPECT_FLOAT_EQ(z.fv_EnergieVBaterii, 0);
  EXPECT_FLOAT_EQ(z.akt_QfvProExport, 0);
}

// At night the battery alone covers the 100 Wh of auxiliary energy (40 for heating, 60 for cooling): FV_in
// has no parts of its own to grow by and takes the grid's split. Emptied (22 Wh, 10 % loss) it delivers
// 19.8 Wh: 7.92 / 11.88 on FV_in, 32.08 / 48.12 left on the grid; sufficing (500 Wh) it delivers all 100
// as 40 / 60. Either way each side's parts add up to its total.
TEST_F(OwnElectricityUseHour, ABatteryAloneAtNightGivesAuxiliaryEnergyItsParts) {
  const struct {
    float stored, delivered, heating;
  } cases[] = {{22, 19.8f, 7.92f}, {500, 100, 40}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.stored);
    C().FV_in = {};
    EN_standard& grid = AuxiliaryOnTheGridBesideABattery(0, k.stored);
    UseOwnPVElectricity(*rc, pools, 1, 0, Record("pomocné energie a větrání", ""));
    const OwnElectricityUse& pv = C().FV_in;
    EXPECT_NEAR(pv.akt_ax_Qfuel, k.delivered, 1e-4);
    EXPECT_NEAR(pv.akt_ax_QfuelH, k.heating, 1e-4);
    EXPECT_NEAR(pv.akt_ax_QfuelH + pv.akt_ax_QfuelC, pv.akt_ax_Qfuel, 1e-4);
    EXPECT_NEAR(grid.akt_ax_Qfuel, 100 - k.delivered, 1e-4);
    EXPECT_NEAR(grid.akt_ax_QfuelH, 40 - k.heating, 1e-4);
    EXPECT_NEAR(grid.akt_ax_QfuelH + grid.akt_ax_QfuelC, grid.akt_ax_Qfuel, 1e-4);
  }
}

// 500 Wh of CHP electricity (factor 3 on KVET_in) take 200 Wh of lighting and 100 Wh of hot water from
// the grid; the hot water on KVET_in is set, not added to. The 200 Wh left are offered for export in
// mode 2, pooled in modes 3 and 4 and not recorded in modes 0 and 1; an hour without production offers
// nothing.
TEST_F(OwnElectricityUseHour, ChpElectricityCoversItsSlotsAndItsRestFollowsTheUseMode) {
  const ZoneRecord record = Record("", "osvětlení", "přípravu teplé vody");
  for (uint8_t mode : {0, 1, 2, 3, 4}) {
    SCOPED_TRACE(int(mode));
    pools = {};
    C().aktivniKVET_in = true;
    C().KVET_Vyuziti = mode;
    C().KVET_in.fNPE = 3;
    C().KVET_in.akt_wt_Qfuel = 50;
    C().Typ[0].akt_lt_Qfuel = 200;
    C().Typ[0].akt_wt_Qfuel = 100;
    Zone& z = Z();
    z.akt_QelCHP = 500;
    z.akt_QelCHPproExport = 999;
    UseOwnCHPElectricity(*rc, pools, 1, record);
    EXPECT_FLOAT_EQ(C().KVET_in.akt_lt_Qfuel, 200);
    EXPECT_FLOAT_EQ(C().KVET_in.akt_lt_NPrimE, 600);
    EXPECT_FLOAT_EQ(C().KVET_in.akt_wt_Qfuel, 100);
    EXPECT_FLOAT_EQ(C().Typ[0].akt_lt_Qfuel, 0);
    EXPECT_FLOAT_EQ(C().Typ[0].akt_wt_NPrimE, 0);
    EXPECT_FLOAT_EQ(z.akt_QelCHPproExport, mode == 2 ? 200 : 0);
    EXPECT_FLOAT_EQ(pools.BuildingChpSurplus, mode >= 3 ? 200 : 0);

    z.akt_QelCHP = 0;
    z.akt_QelCHPproExport = 999;
    UseOwnCHPElectricity(*rc, pools, 1, record);
    EXPECT_FLOAT_EQ(z.akt_QelCHPproExport, 0);
  }
}

}  // namespace
}  // namespace calc
