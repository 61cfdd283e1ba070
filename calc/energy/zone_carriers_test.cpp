// Hand-calculated cases of the zone-hour booking, the use of own and shared PV and CHP electricity,
// the export credit, primary energy and CO2, the generator and the shared collector heat. Every
// expected number is worked out in the comment beside it from the Wh values and the carriers' factors.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "calc/energy/chp_use.h"
#include "calc/energy/collector_sharing.h"
#include "calc/energy/export_electricity.h"
#include "calc/energy/primary_energy.h"
#include "calc/energy/pv_use.h"
#include "calc/energy/zone_carriers.h"
#include "calc/energy/zone_hour_hand_on.h"
#include "calc/run/recording_progress_view.h"

namespace calc {
namespace {

using common::records::ZoneRecord;

std::string ByCode(int code) { return code == 5 ? "elektřina ze sítě" : "nosič " + std::to_string(code); }
std::string Heading(int code, common::FactorEdition) { return code == 0 ? "ref. 1" : "ref. 2"; }

class DeliveredEnergyHour : public ::testing::Test {
 protected:
  UiThread ui;
  RecordingProgressView view;
  std::unique_ptr<RunContext> rc;
  BuildingHourPools pools;
  CarrierNameTable names{CarrierNames{ByCode, Heading}};

  void SetUp() override {
    CommandLine line;
    line.ZoneCount = 2;
    rc = std::make_unique<RunContext>(line, ui, view);
    for (int zone : {1, 2}) {
      rc->Zones.At(zone).Zahrnout = true;
      rc->hourly.ZoneCsv[static_cast<std::size_t>(zone - 1)] = std::make_unique<platform::csv::CsvTable>();
    }
  }
  Zone& Z(int zone) { return rc->Zones.At(zone); }
  Zone_EnergyCarriers& C(int zone) { return rc->carriers.ZoneCarriers.at(static_cast<std::size_t>(zone - 1)); }
  std::string Cell(int zone, int row, int column) {
    return rc->hourly.ZoneCsv[static_cast<std::size_t>(zone - 1)]->cell(row, column);
  }

  // Zone 1: a gas boiler (factors 1.1 / 0.2) heating with 1000 Wh of fuel, 300 Wh of lighting.
  void GasBoilerZone() {
    Zone& z = Z(1);
    z.Vytapeni = true;
    z.akt_Potreba_Vytapeni = 900;
    z.vyt_PocetZdroju = 1;
    z.vyt_Zdroj[0].Energonositel = 0;
    z.vyt_Zdroj[0].fNPE = 1.1f;
    z.vyt_Zdroj[0].fCO2 = 0.2f;
    z.vyt_Zdroj[0].fNPE_ref = 1.0f;
    z.vyt_Zdroj[0].fCO2_ref = 0.2f;
    z.vyt_Zdroj[0].akt_Qh_fuel = 1000;
    z.akt_QfuelL = 300;
  }

  static ZoneRecord PvRecord(uint8_t mode, std::initializer_list<const char*> slots) {
    ZoneRecord r;
    r.set_u8("fv_ZpusobVyuziti", mode);
    r.set_u8("kvet_ZpusobVyuziti", mode);
    std::size_t i = 0;
    for (const char* s : slots) {
      r.set_text("fv_Ucel", s, i);
      r.set_text("kvet_Ucel", s, i++);
    }
    return r;
  }
};

TEST_F(DeliveredEnergyHour, GasBoilerAndLightingBookedByCarrierWithFactors) {
  GasBoilerZone();
  BookZoneHourCarriers(*rc, names, {1, 1, 1, 1, 1}, 0, ZoneRecord{});
  const Zone_EnergyCarriers& c = C(1);
  ASSERT_EQ(c.Pocet, 2);  // gas first (heating is booked before lighting), then grid electricity
  EXPECT_FLOAT_EQ(c.Typ[0].akt_ht_Qfuel, 1000);
  EXPECT_FLOAT_EQ(c.Typ[0].akt_ht_NPrimE, 1100);  // 1000 × 1.1
  EXPECT_FLOAT_EQ(c.Typ[0].akt_ht_CO2, 200);      // 1000 × 0.2
  EXPECT_EQ(c.Typ[1].Nazev, "elektřina ze sítě");
  EXPECT_FLOAT_EQ(c.Typ[1].akt_lt_NPrimE, 780);  // 300 × 2.6
  EXPECT_FLOAT_EQ(c.Typ[1].akt_lt_CO2, 258);     // 300 × 0.86
  EXPECT_EQ(c.FV_Vyuziti, 100);                  // no panels, nothing stored

  // The reference building: the _ref factors and the reference heading as the name.
  BookZoneHourCarriers(*rc, names, {2, 2, 1, 1, 1}, 0, ZoneRecord{});
  const Zone_EnergyCarriers& r = C(2);
  ASSERT_EQ(r.Pocet, 0);  // zone 2 has nothing active
  EXPECT_FLOAT_EQ(C(2).Typ[0].akt_ht_Qfuel, 0);
}

// Which purposes an hour books: a source or device counts only while its purpose is active, and a
// purpose that is not active adds no entry. Each case sets one purpose up on its own.
TEST_F(DeliveredEnergyHour, OnlyActivePurposesRegisterTheirCarriers) {
  struct Case {
    const char* what;
    std::function<void(Zone&, ZoneRecord&)> set;
    float hot_water_energy;
    int entries;  // Pocet after the hour
  };
  const auto ventilation = [](int16_t kind, float natural) {
    return [kind, natural](Zone& z, ZoneRecord& r) {
      r.set_i16("TypVetrani", kind);
      r.set_f32("ProcentoPrirozVetrani", natural);
      z.vent_PocetZarizeni = 1;
      z.vent_Zarizeni[0].Energonositel = 5;
      z.vent_Zarizeni[0].akt_QF_fuel = 50;
    };
  };
  const Case cases[] = {
      {"heated, no need and none nearby", [](Zone& z, ZoneRecord&) {
         z.Vytapeni = true;
         z.vyt_PocetZdroju = 1;
         z.vyt_Zdroj[0].akt_Qh_fuel = 10;
       }, 0, 0},
      {"a heating need", [](Zone& z, ZoneRecord&) {
         z.Vytapeni = true;
         z.akt_Potreba_Vytapeni = 1;
         z.vyt_PocetZdroju = 1;
       }, 0, 1},
      {"natural ventilation", ventilation(0, 0), 0, 0},
      {"both kinds, all of it natural", ventilation(2, 100), 0, 0},
      {"both kinds, half natural", ventilation(2, 50), 0, 1},
      {"mechanical ventilation", ventilation(1, 100), 0, 1},
      {"hot-water sources, no draw, no losses", [](Zone& z, ZoneRecord&) { z.tv_PocetZdroju = 1; }, 0, 0},
      {"hot-water losses without a draw", [](Zone& z, ZoneRecord&) { z.tv_PocetZdroju = 1; }, 5, 1},
      {"dehumidified without need", [](Zone& z, ZoneRecord&) {
         z.Odvlhcovani = true;
         z.dehum_PocetZarizeni = 1;
       }, 0, 0},
      {"dehumidification need", [](Zone& z, ZoneRecord&) {
         z.Odvlhcovani = true;
         z.akt_Potreba_Odvlhcovani = 1;
         z.dehum_PocetZarizeni = 1;
       }, 0, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    SetUp();
    ZoneRecord record;
    k.set(Z(1), record);
    BookZoneHourCarriers(*rc, names, {1, 1, 1, 1, 1}, k.hot_water_energy, record);
    EXPECT_EQ(C(1).Pocet, k.entries);
    EXPECT_EQ(C(1).KVET_Vyuziti, 100);  // no cogeneration electricity in the hour
  }
}

// The entries a pass holds for a zone from its earlier hours book as a search of every entry does, while
// carriers come into use hour by hour: lighting first (grid electricity), then heating by two sources of
// one carrier named with and without blanks, and a third source of its own.
TEST_F(DeliveredEnergyHour, EntriesHeldForThePassBookAsSearchedEachHour) {
  const auto three_hours = [this](ZoneCarrierEntries* held) {
    SetUp();
    Zone& z = Z(1);
    z.akt_QfuelL = 300;
    z.vyt_PocetZdroju = 3;
    const char* names_of_own[] = {" bioplyn", "bioplyn", "dřevo"};
    for (std::size_t k = 0; k < 3; ++k) {
      z.vyt_Zdroj[k].Energonositel = 13;
      z.vyt_Zdroj[k].VlastniEN = names_of_own[k];
      z.vyt_Zdroj[k].fNPE = 0.1f * static_cast<float>(k + 1);
      z.vyt_Zdroj[k].akt_Qh_fuel = 100.0f * static_cast<float>(k + 1);
    }
    std::vector<std::string> booked;
    for (int hour = 1; hour <= 3; ++hour) {
      z.Vytapeni = hour >= 2;
      z.akt_Potreba_Vytapeni = hour >= 2 ? 500 : 0;
      BookZoneHourCarriers(*rc, names, {1, 1, 1, hour, 1}, 0, ZoneRecord{}, nullptr, held);
      const Zone_EnergyCarriers& c = C(1);
      for (int i = 0; i < c.Pocet; ++i) {
        const EN_standard& e = c.Typ[static_cast<std::size_t>(i)];
        booked.push_back(std::to_string(hour) + " " + e.Nazev + " " + std::to_string(e.akt_ht_Qfuel) + " " +
                         std::to_string(e.akt_ht_NPrimE) + " " + std::to_string(e.akt_lt_Qfuel));
      }
    }
    return booked;
  };
  const std::vector<std::string> searched = three_hours(nullptr);
  ZoneCarrierEntries held;
  EXPECT_EQ(three_hours(&held), searched);
  ASSERT_EQ(searched.size(), 7u);  // hour 1: grid electricity; hours 2 and 3: it, biogas (two sources), wood
  EXPECT_EQ(searched[5], "3 bioplyn 300.000000 30.000000 0.000000");  // 300 × 0.1, the factor of its first source
  EXPECT_EQ(searched[6], "3 dřevo 300.000000 90.000000 0.000000");
  EXPECT_EQ(held.heating[0], held.heating[1]);
}

// Two sources of one carrier with other factors: a district-heating code twice with another CO2 factor,
// and one own carrier's name twice with another primary factor. The carrier is booked once with the
// first source's factors, and the user is told once per source, by name, whether
// the pass holds the entries or searches them every hour, and when the zone-hours run beside other
// zones' (the notice then waits in the hour's hand-on and reaches the run's list only when handed on);
// equal factors and the reference variants say nothing.
TEST_F(DeliveredEnergyHour, SameCarrierWithOtherFactorsIsToldOnceNamingBoth) {
  struct Case {
    uint8_t code;
    const char* own_name;
    float npe2, co2_2;
    std::size_t notices;
  };
  const Case cases[] = {{8, "", 1.0f, 0.3f, 1}, {13, "bioplyn", 0.5f, 0.1f, 1}, {8, "", 1.0f, 0.1f, 0}};
  for (const Case& k : cases)
    for (const int mode : {0, 1, 2}) {
      const bool hold = mode != 0, beside_other_zones = mode == 2;
      SetUp();
      Zone& z = Z(1);
      z.Nazev = "byty";
      z.Vytapeni = true;
      z.akt_Potreba_Vytapeni = 500;
      z.vyt_PocetZdroju = 2;
      const char* source_names[] = {"předávací stanice A", "předávací stanice B"};
      for (std::size_t p = 0; p < 2; ++p) {
        ZdrojVytapeni& s = z.vyt_Zdroj[p];
        s.Nazev = source_names[p];
        s.Energonositel = s.Energonositel_ref = k.code;
        s.VlastniEN = k.own_name;
        s.fNPE = p == 0 ? 1.0f : k.npe2;
        s.fCO2 = p == 0 ? 0.1f : k.co2_2;
        s.akt_Qh_fuel = 100;
      }
      ZoneCarrierEntries held;
      std::size_t handed_on_warnings = 0;
      for (uint8_t variant : {1, 3})
        for (int hour = 1; hour <= 3; ++hour) {
          const ZoneHour at{variant, 1, 1, hour, 1};
          if (!beside_other_zones) {
            BookZoneHourCarriers(*rc, names, at, 0, ZoneRecord{}, nullptr, hold ? &held : nullptr);
            continue;
          }
          ZoneHourHandOn hand_on;
          const std::size_t listed = rc->idleSystemNotices.size();
          {
            const HoldZoneHourHandOn holding(hand_on);
            BookZoneHourCarriers(*rc, names, at, 0, ZoneRecord{}, nullptr, &held);
          }
          EXPECT_EQ(rc->idleSystemNotices.size(), listed) << "the run's list written beside other zones";
          handed_on_warnings += hand_on.warnings.size();
          HandOnZoneHour(*rc, hand_on);
        }
      SCOPED_TRACE(std::to_string(k.code) + (beside_other_zones ? " beside other zones" : hold ? " held" : " searched"));
      if (beside_other_zones) {
        EXPECT_EQ(handed_on_warnings, k.notices);
      }
      ASSERT_EQ(C(1).Pocet, 1);
      EXPECT_FLOAT_EQ(C(1).Typ[0].akt_ht_CO2, 20);  // 200 Wh × 0.1, the first source's factor
      ASSERT_EQ(rc->idleSystemNotices.size(), k.notices);
      if (k.notices == 0) continue;
      const std::string& n = rc->idleSystemNotices[0];
      EXPECT_NE(n.find("V zóně č. 1 (byty)"), std::string::npos) << n;
      EXPECT_NE(n.find("\"předávací stanice A\" (fNPE 1, fCO2 0,1 kg/kWh)"), std::string::npos) << n;
      EXPECT_NE(n.find("\"předávací stanice B\" (" + std::string(k.code == 8 ? "fNPE 1, fCO2 0,3" : "fNPE 0,5, fCO2 0,1") +
                       " kg/kWh)"),
                std::string::npos)
          << n;
      EXPECT_NE(n.find("nebyly použity"), std::string::npos) << n;
    }
}

// Warm-air heating with a gas boiler: 134 Wh of fans and 20 Wh of pumps make the hour's 154 Wh of heating
// auxiliary energy, all of it on grid electricity. Whatever carrier the zone record names for the air device
// (gas, the record's zero; an own carrier; electricity itself), and whatever carrier a ventilation device
// moving part of the warm air has, no other entry gets the fans' kWh, so each
// entry's auxiliary parts add up to its auxiliary energy and the by-use figures to the carrier's total.
TEST_F(DeliveredEnergyHour, WarmAirFansBookOnlyOnElectricityWhateverTheRecordNames) {
  struct Case {
    uint8_t code;
    const char* own;
  };
  for (const Case k : {Case{0, ""}, Case{13, "vlastní"}, Case{5, ""}}) {
    SCOPED_TRACE(static_cast<int>(k.code));
    SetUp();
    GasBoilerZone();
    Zone& z = Z(1);
    z.akt_QfuelF_vytap = 134;
    z.akt_QfuelAuxH = 154;
    z.akt_QfuelA = 154;
    ZoneRecord r;
    r.set_i16("TypVetrani", 1);
    r.set_u8("vyt_TypSoustavy", 1);
    r.set_u8("vyt_TypSoustavyVetrani", 0);
    r.set_u8("vyt_VZT_Energonositel", k.code);
    r.set_text("vyt_VZT_VlastniEN", k.own);
    r.set_f32("vyt_VZT_fNPE", 2.6f);
    r.set_f32("vyt_VZT_fCO2", 0.86f);
    // A ventilation device of the record's carrier moving 20 Wh of the heating's extra air (within the 154).
    z.vent_PocetZarizeni = 1;
    ZarizeniVZT& device = z.vent_Zarizeni[0];
    device.Energonositel = k.code;
    device.VlastniEN = k.own;
    device.fNPE = k.code == 5 ? 2.6f : 1.1f;
    device.fCO2 = k.code == 5 ? 0.86f : 0.2f;
    device.akt_QF_fuel = 40;
    device.akt_QH_fuel = 20;
    BookZoneHourCarriers(*rc, names, {1, 1, 1, 1, 1}, 0, r);
    const Zone_EnergyCarriers& c = C(1);
    // Gas, then the device's own carrier when it names one, then grid electricity.
    ASSERT_EQ(c.Pocet, k.code == 13 ? 3 : 2);
    const EN_standard& gas = c.Typ[0];
    const EN_standard& grid = c.Typ[static_cast<std::size_t>(c.Pocet - 1)];
    const EN_standard& device_entry = c.Typ[k.code == 5 ? 1 : static_cast<std::size_t>(c.Pocet - 2)];
    EXPECT_FLOAT_EQ(device_entry.akt_vt_Qfuel, 40);  // the ventilation itself stays on the device's carrier
    if (k.code != 5) {
      EXPECT_FLOAT_EQ(device_entry.akt_ax_QfuelH, 0);
      EXPECT_FLOAT_EQ(device_entry.akt_ax_CO2, 0);
    }
    EXPECT_EQ(grid.KodEN, 5);
    EXPECT_FLOAT_EQ(gas.akt_ht_Qfuel, 1000);
    EXPECT_FLOAT_EQ(gas.akt_ax_QfuelH, 0);
    EXPECT_FLOAT_EQ(gas.akt_ax_NPrimE_H, 0);
    EXPECT_FLOAT_EQ(gas.akt_ax_CO2, 0);
    EXPECT_FLOAT_EQ(grid.akt_ax_Qfuel, 154);
    EXPECT_FLOAT_EQ(grid.akt_ax_QfuelH, 154);
    EXPECT_FLOAT_EQ(grid.akt_ax_CO2, 154 * 0.86f);
  }
}

TEST_F(DeliveredEnergyHour, OwnPvUsedInTheZoneFirstThenOfferedForExport) {
  GasBoilerZone();
  Zone& z = Z(1);
  z.fv_PanelyZadany = true;
  z.akt_Qfv = 800;
  // Mode 2: in the zone first, surplus to the network. Slots: lighting, then heating.
  const ZoneRecord record = PvRecord(2, {"osvětlení", " Vytápění "});
  ZoneHourProducedEnergyUse(*rc, pools, names, {1, 1, 1, 1, 1}, 0, record);
  const Zone_EnergyCarriers& c = C(1);
  // Lighting 300 Wh on the grid entry covered in full, R = 500; heating has no grid use, so the largest
  // heating entry (gas, 1000 Wh) gives up 500 Wh and keeps 500 Wh (primary energy 550, CO2 100).
  EXPECT_FLOAT_EQ(c.FV_in.akt_lt_Qfuel, 300);
  EXPECT_FLOAT_EQ(c.Typ[1].akt_lt_Qfuel, 0);
  EXPECT_FLOAT_EQ(c.Typ[1].akt_lt_NPrimE, 0);
  EXPECT_FLOAT_EQ(c.FV_in.akt_ht_Qfuel, 500);
  EXPECT_FLOAT_EQ(c.FV_in.akt_ht_QfuelRest, 500);
  EXPECT_FLOAT_EQ(c.Typ[0].akt_ht_Qfuel, 500);
  EXPECT_FLOAT_EQ(c.Typ[0].akt_ht_NPrimE, 550);
  EXPECT_FLOAT_EQ(c.Typ[0].akt_ht_CO2, 100);
  EXPECT_FLOAT_EQ(z.akt_QfvProExport, 0);  // nothing left

  // Next hour: 2000 Wh of PV; 300 + 1000 used, 700 Wh offered, the limit 2 × 500 Wh = 1000 lets it all out.
  z.akt_Qfv = 2000;
  ZoneHourProducedEnergyUse(*rc, pools, names, {1, 1, 1, 2, 1}, 0, record);
  EXPECT_FLOAT_EQ(z.akt_QfvProExport, 700);
  std::array<ZoneExportHour, 1> zones{{{true, c.FV_Vyuziti, c.aktivniFV_out, z.akt_Qfv, z.akt_QfvProExport, 0}}};
  // limit 500 Wh: export capped
  BuildingHourPvExport(rc->carriers.PvExport, zones, 1, 500, true, common::FactorEdition::kDecree2020);
  EXPECT_FLOAT_EQ(zones[0].final_export, 500);
  z.akt_Qfv_FinExport = zones[0].final_export;

  // Primary energy: the carriers hold nothing after full cover; the credit is 500 × -2.6 = -1300 Wh and
  // 500 × -1.012 = -506 g.
  const ZoneHourEmissions h = PrimaryEnergyAndEmissions(*rc, 1, 1, 1, 2, 1, '.');
  EXPECT_NEAR(h.npe, -1300, 1e-3);
  EXPECT_NEAR(h.co2, -506, 1e-3);
  EXPECT_EQ(Cell(1, 8763 + 2, kExportColumn), "500.000");
  EXPECT_EQ(Cell(1, 8763 + 2, kPrimaryEnergyColumn), "-1300.000");
  EXPECT_NEAR(z.Qfv_FinExport[1], 0.5f, 1e-6);
}

// The zone's own PV use with storage: a battery covering what the production left open, the
// proportional rule, and a tank that takes the surplus without heating when its efficiency is 0.
TEST_F(DeliveredEnergyHour, OwnPvShortfallsGoToTheBatteryAndSurplusToTheTank) {
  GasBoilerZone();
  Zone& z = Z(1);
  z.fv_PanelyZadany = true;
  ZoneRecord record = PvRecord(2, {"osvětlení", "vytápění"});
  const Zone_EnergyCarriers& c = C(1);
  z.akt_Qfv = 800;  // the zone starts using its PV electricity
  ZoneHourProducedEnergyUse(*rc, pools, names, {1, 1, 1, 1, 1}, 0, record);
  ASSERT_TRUE(c.aktivniFV_in);

  // No production, 500 Wh in the battery, 10 % loss on discharge. Lighting (300 Wh, grid) takes
  // 1.1 × 300 = 330 Wh from it (170 left); heating (1000 Wh gas) empties it: 0.9 × 170 = 153 Wh
  // delivered, 847 Wh stay on gas (primary energy 847 × 1.1) and are drawn as the network share.
  z.fv_TypAkumulace = 1;
  z.fv_KapacitaBateriiFV = 1000;
  z.fv_EnergieVBaterii = 500;
  z.fv_bat_ZtrataKonverzeDCAC = 10;
  z.akt_Qfv = 0;
  ZoneHourProducedEnergyUse(*rc, pools, names, {1, 1, 1, 2, 1}, 0, record);
  EXPECT_FLOAT_EQ(c.FV_in.akt_lt_Qfuel, 300);
  EXPECT_FLOAT_EQ(c.Typ[1].akt_lt_Qfuel, 0);
  EXPECT_FLOAT_EQ(c.FV_in.akt_ht_Qfuel, 153);
  EXPECT_FLOAT_EQ(c.Typ[0].akt_ht_Qfuel, 847);
  EXPECT_NEAR(c.Typ[0].akt_ht_NPrimE, 931.7f, 1e-2);
  EXPECT_FLOAT_EQ(c.FV_in.akt_ht_QfuelRest, 847);
  EXPECT_FLOAT_EQ(z.fv_OdberZeSite, 847);
  EXPECT_FLOAT_EQ(z.fv_EnergieVBaterii, 0);
  EXPECT_FLOAT_EQ(z.akt_QfvProExport, 0);

  // In proportion to the consumptions: 650 Wh over 1300 Wh gives each use half of itself, whatever the
  // earlier one took; without storage the other halves are drawn from the network.
  z.fv_TypAkumulace = 0;
  z.akt_Qfv = 650;
  record.set_i16("fv_Rozdeleni", 1);
  ZoneHourProducedEnergyUse(*rc, pools, names, {1, 1, 1, 3, 1}, 0, record);
  EXPECT_FLOAT_EQ(c.FV_in.akt_lt_Qfuel, 150);
  EXPECT_FLOAT_EQ(c.Typ[1].akt_lt_Qfuel, 150);
  EXPECT_FLOAT_EQ(c.FV_in.akt_ht_Qfuel, 500);
  EXPECT_FLOAT_EQ(c.Typ[0].akt_ht_Qfuel, 500);
  EXPECT_FLOAT_EQ(z.fv_OdberZeSite, 650);
  EXPECT_FLOAT_EQ(z.akt_QfvProExport, 0);

  // 2000 Wh in order of the slots: 1300 Wh used, 700 Wh over. A tank heated at 0 % efficiency that is
  // not full swallows the surplus: nothing is offered for export and its heat stays 100 Wh.
  record.set_i16("fv_Rozdeleni", 0);
  z.fv_TypAkumulace = 2;
  z.fv_UcinnostOhrevuTV = 0;
  z.fv_MaxKapacitaZasobniku = 1000;
  z.fv_TeploVZasobniku = 100;
  z.akt_Qfv = 2000;
  ZoneHourProducedEnergyUse(*rc, pools, names, {1, 1, 1, 4, 1}, 0, record);
  EXPECT_FLOAT_EQ(c.FV_in.akt_ht_Qfuel, 1000);
  EXPECT_FLOAT_EQ(z.fv_TeploVZasobniku, 100);
  EXPECT_FLOAT_EQ(z.akt_QfvProExport, 0);
  EXPECT_FLOAT_EQ(z.fv_OdberZeSite, 0);
}

TEST_F(DeliveredEnergyHour, PrimaryEnergyIsTheSumOverCarriersWithCaptions) {
  Zone_EnergyCarriers& c = C(1);
  c.Pocet = 2;
  c.Typ[0].akt_ht_Qfuel = 1000;
  c.Typ[0].akt_ht_NPrimE = 1100;
  c.Typ[0].akt_ht_CO2 = 200;
  c.Typ[1].akt_lt_Qfuel = 200;
  c.Typ[1].akt_lt_NPrimE = 520;
  c.Typ[1].akt_lt_CO2 = 172;
  const ZoneHourEmissions h = PrimaryEnergyAndEmissions(*rc, 2, 1, 1, 1, 1, ',');
  EXPECT_FLOAT_EQ(h.npe, 1620);  // 1100 + 520
  EXPECT_FLOAT_EQ(h.co2, 372);   // 200 + 172
  EXPECT_EQ(Cell(1, 17526, kPrimaryEnergyColumn), kPrimaryEnergyCaption);
  EXPECT_EQ(Cell(1, 17527, kPrimaryEnergyColumn), "1620,000");
  EXPECT_EQ(Cell(1, 17527, kCo2Column), "372,000");
  EXPECT_EQ(Cell(1, 17527, kExportColumn), "");  // reference variants write no export
  EXPECT_FLOAT_EQ(c.Typ[0].ht_Qfuel[0], 1.0f);
  EXPECT_FLOAT_EQ(c.Typ[0].ht_Qfuel[1], 1.0f);
  EXPECT_FLOAT_EQ(c.Typ[0].ht_NPrimE, 1.1f);
  EXPECT_FLOAT_EQ(c.Typ[0].ht_CO2, 0.2f);
}

// A year of unequal hours on carriers with constant factors: the year's primary energy and CO2 must
// come out as the year's delivered energy (the sum of its months) times the factors, as a reader checks
// the protocol's carrier table by hand (E,pN = Q,fuel x f,pN to its 0.1 kWh). Sizes as in a block of
// flats: some 60 MWh of gas a year.
TEST_F(DeliveredEnergyHour, YearPrimaryEnergyAndCo2AreTheDeliveredEnergyTimesTheFactors) {
  Zone_EnergyCarriers& c = C(1);
  c.Pocet = 2;
  EN_standard& gas = c.Typ[0];
  EN_standard& grid = c.Typ[1];
  gas.fNPE = 1.0f, gas.fCO2 = 0.2f;
  grid.fNPE = 2.1f, grid.fCO2 = 0.86f;
  EN_export& pv = rc->carriers.PvExport;
  NameExport(pv, kPvExportName, common::FactorEdition::kDecree2020);
  constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int h = 0;
  for (int month = 1; month <= 12; ++month)
    for (int day = 1; day <= kDays[month - 1]; ++day)
      for (int hour = 1; hour <= 24; ++hour, ++h) {
        const float heat = 7100.0f + 4300.0f * std::sin(h * 0.37f) + 123.4f * static_cast<float>(h % 7);
        const float light = 900.0f + 610.0f * std::cos(h * 0.11f);
        const float fans = 310.0f + 47.3f * static_cast<float>(h % 13);
        gas.akt_ht_Qfuel = heat, gas.akt_ht_NPrimE = heat * gas.fNPE, gas.akt_ht_CO2 = heat * gas.fCO2;
        grid.akt_lt_Qfuel = light, grid.akt_lt_NPrimE = light * grid.fNPE, grid.akt_lt_CO2 = light * grid.fCO2;
        grid.akt_ax_Qfuel = grid.akt_ax_QfuelH = fans;
        grid.akt_ax_NPrimE = grid.akt_ax_NPrimE_H = fans * grid.fNPE;
        grid.akt_ax_CO2 = fans * grid.fCO2;
        static_cast<void>(PrimaryEnergyAndEmissions(*rc, 2, 1, day, hour, month, '.'));
        std::array<ZoneExportHour, 1> zones{{{true, 2, true, 0, 1500.0f + 900.0f * std::sin(h * 0.05f), 0}}};
        BuildingHourPvExport(pv, zones, month, 0, false, common::FactorEdition::kDecree2020);
      }
  ASSERT_EQ(h, 8760);
  struct Sum {
    const char* what;
    const Monthly13& delivered;
    float factor;
    double year;
  } sums[] = {
      {"gas heating E,pN", gas.ht_Qfuel, gas.fNPE, gas.ht_NPrimE},
      {"gas heating CO2", gas.ht_Qfuel, gas.fCO2, gas.ht_CO2},
      {"grid lighting E,pN", grid.lt_Qfuel, grid.fNPE, grid.lt_NPrimE},
      {"grid lighting CO2", grid.lt_Qfuel, grid.fCO2, grid.lt_CO2},
      {"grid auxiliary E,pN", grid.ax_Qfuel, grid.fNPE, grid.ax_NPrimE},
      {"grid auxiliary CO2", grid.ax_Qfuel, grid.fCO2, grid.ax_CO2},
      {"grid auxiliary of heating E,pN", grid.ax_QfuelH, grid.fNPE, grid.ax_NPrimE_H},
      {"PV export E,pN", pv.SkutExport, pv.fNPE, pv.NPrimE},
      {"PV export CO2", pv.SkutExport, pv.fCO2, pv.CO2},
  };
  for (const Sum& s : sums) {
    SCOPED_TRACE(s.what);
    EXPECT_GT(std::abs(s.year), 4000.0);  // large enough for single-precision drift to show
    EXPECT_NEAR(s.year, static_cast<double>(YearOfMonths(s.delivered)) * s.factor, 0.05);
  }
}

// A year of equal hours of gas heating at f,pN 1,00: each month's delivered energy is its hours times
// the hour's energy, and the year is the year's primary energy, as the protocol's carrier row shows
// Q,fuel and E,pN side by side. Summed in single precision a month of 744 such hours drifted by some
// hundredths of a kWh and the year by a tenth.
TEST_F(DeliveredEnergyHour, DeliveredEnergyOfEqualHoursSumsWithoutDrift) {
  Zone_EnergyCarriers& c = C(1);
  c.Pocet = 1;
  EN_standard& gas = c.Typ[0];
  gas.fNPE = 1.0f, gas.fCO2 = 0.2f;
  constexpr float kHour = 7123.4f;  // Wh
  constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int month = 1; month <= 12; ++month)
    for (int day = 1; day <= kDays[month - 1]; ++day)
      for (int hour = 1; hour <= 24; ++hour) {
        gas.akt_ht_Qfuel = kHour, gas.akt_ht_NPrimE = kHour * gas.fNPE, gas.akt_ht_CO2 = kHour * gas.fCO2;
        static_cast<void>(PrimaryEnergyAndEmissions(*rc, 2, 1, day, hour, month, '.'));
      }
  const double kwh = static_cast<double>(kHour / 1000);
  for (int month = 1; month <= 12; ++month) {
    SCOPED_TRACE(month);
    EXPECT_NEAR(gas.ht_Qfuel.Sum(M(month)), kwh * 24 * kDays[month - 1], 1e-6);
  }
  EXPECT_NEAR(YearOfMonths(gas.ht_Qfuel), kwh * 8760, 1e-5);
  EXPECT_NEAR(gas.ht_Qfuel.Sum(0), kwh * 8760, 1e-5);
  EXPECT_NEAR(YearOfMonths(gas.ht_Qfuel), gas.ht_NPrimE, 1e-4);
}

// A zone that buys nothing: what it has comes from its produced carriers and the export credit, and
// only in the evaluated building; the credit needs the zone's export flag, not only an exported amount.
TEST_F(DeliveredEnergyHour, ProducedCarriersAndExportCreditCountOnlyInTheEvaluatedBuilding) {
  Zone_EnergyCarriers& c = C(1);
  Zone& z = Z(1);
  c.Pocet = 0;
  c.aktivniSolEn = true;
  c.SolEn.akt_wt_Qfuel = 400;  // solar heat: factors 0, summed but adding no primary energy
  c.aktivniKVET_in = true;
  c.KVET_in.akt_ht_Qfuel = 500;
  c.KVET_in.akt_ht_NPrimE = 300;
  c.KVET_in.akt_ht_CO2 = 100;
  c.KVET_in.akt_ax_Qfuel = 50;
  c.KVET_in.akt_ax_QfuelF = 50;
  z.akt_Qfv_FinExport = 1000;
  rc->carriers.PvExport.fNPE = -2.6f;
  rc->carriers.PvExport.fCO2 = -1.012f;
  struct Case {
    uint8_t variant;
    bool exports;
    float npe, co2, summed;  // the hour's values; kWh added to each summed field
  } cases[] = {
      {1, false, 300, 100, 1},                  // export without the flag earns no credit
      {1, true, 300 - 2600, 100 - 1012, 1},     // 1000 Wh x -2.6 and x -1.012
      {2, true, 0, 0, 0},                       // reference: no produced carrier, no credit, no export sums
      {3, true, 0, 0, 0},
  };
  int hour = 1;
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "variant " << int{k.variant} << " exports " << k.exports);
    c.aktivniFV_out = k.exports;
    const float solar = c.SolEn.wt_Qfuel[0], chp = c.KVET_in.ht_Qfuel[1], aux = c.KVET_in.ax_QfuelF[1];
    const float chp_npe = c.KVET_in.ht_NPrimE, exported = z.Qfv_FinExport[0];
    const ZoneHourEmissions h = PrimaryEnergyAndEmissions(*rc, k.variant, 1, 1, ++hour, 1, '.');
    EXPECT_NEAR(h.npe, k.npe, 1e-3);
    EXPECT_NEAR(h.co2, k.co2, 1e-3);
    EXPECT_NEAR(c.SolEn.wt_Qfuel[0], solar + 0.4f * k.summed, 1e-6);
    EXPECT_NEAR(c.KVET_in.ht_Qfuel[1], chp + 0.5f * k.summed, 1e-6);
    EXPECT_NEAR(c.KVET_in.ax_QfuelF[1], aux + 0.05f * k.summed, 1e-6);
    EXPECT_NEAR(c.KVET_in.ht_NPrimE, chp_npe + 0.3f * k.summed, 1e-6);
    EXPECT_NEAR(z.Qfv_FinExport[0], exported + 1.0f * k.summed, 1e-6);
  }
  EXPECT_EQ(Cell(1, 8763 + 2, kExportColumn), "1000.000");  // the exported amount is written either way
  EXPECT_EQ(Cell(1, 8763 + 2, kPrimaryEnergyColumn), "300.000");
  EXPECT_EQ(Cell(1, 26289 + 5, kPrimaryEnergyColumn), "0.000");
}

TEST_F(DeliveredEnergyHour, SharedBatteriesCoverLightingOfAZoneWithoutPanels) {
  // Surplus 0, loss 10 %: lighting 500 Wh on grid electricity in zone 2.
  struct Case {
    float battery, left, covered, grid_draw;
  } cases[] = {
      {1000, 450, 500, 0},  // needs 500 × 1.1 = 550, 450 remain
      {300, 0, 270, 230},   // gives 300 × 0.9 = 270, the carrier keeps 230 drawn from the grid
  };
  for (const Case& k : cases) {
    Z(1).fv_PanelyZadany = true;
    Zone_EnergyCarriers& c = C(2);
    c = Zone_EnergyCarriers{};
    c.Pocet = 1;
    c.Typ[0].KodEN = 5;
    c.Typ[0].fNPE = 2.6f;
    c.Typ[0].akt_lt_Qfuel = 500;
    pools = BuildingHourPools{};
    pools.shared.pv.purposes[0] = "osvětlení";
    pools.SharedBatteryEnergy = k.battery;
    ZoneHourPVElectricityUse(*rc, pools, 10);
    EXPECT_FLOAT_EQ(pools.SharedBatteryEnergy, k.left) << k.battery;
    EXPECT_FLOAT_EQ(c.FV_in.akt_lt_Qfuel, k.covered) << k.battery;
    EXPECT_FLOAT_EQ(c.Typ[0].akt_lt_Qfuel, 500 - k.covered) << k.battery;
    EXPECT_FLOAT_EQ(c.Typ[0].akt_lt_NPrimE, (500 - k.covered) * 2.6f) << k.battery;
    EXPECT_FLOAT_EQ(Z(2).fv_OdberZeSite, k.grid_draw) << k.battery;
  }
}

TEST_F(DeliveredEnergyHour, SharedPvSurplusRemainderGoesToExportOrUnused) {
  // Surplus 800: lighting 300 and heating 400 on the same grid entry of zone 2 are covered, 100 left.
  for (uint8_t mode : {4, 3}) {
    Z(1).fv_PanelyZadany = true;
    Z(1).akt_QfvProExport = 0;
    Z(1).fv_NevyuzEnergie = 0;
    C(1).FV_Vyuziti = mode;
    Zone_EnergyCarriers& c = C(2);
    c = Zone_EnergyCarriers{};
    c.Pocet = 1;
    c.Typ[0].KodEN = 5;
    c.Typ[0].akt_lt_Qfuel = 300;
    c.Typ[0].akt_ht_Qfuel = 400;
    pools = BuildingHourPools{};
    pools.shared.pv.purposes = {"osvětlení", "vytápění", "", "", ""};
    pools.BuildingPvSurplus = 800;
    ZoneHourPVElectricityUse(*rc, pools, 10);
    EXPECT_FLOAT_EQ(c.FV_in.akt_lt_Qfuel + c.FV_in.akt_ht_Qfuel, 700);
    EXPECT_FLOAT_EQ(mode == 4 ? Z(1).akt_QfvProExport : Z(1).fv_NevyuzEnergie, 100) << int(mode);
  }
}

TEST_F(DeliveredEnergyHour, ProportionalSharingHalvesEachUseAndTheBatteriesGiveUpTheSameFraction) {
  // Zone 1 shares its surplus of 250 Wh and its battery of 500 Wh (loss 0). Zone 2 uses on grid
  // electricity lighting 300, heating 400 and hot water 200, its PV entry already holding 200 Wh of hot
  // water. "VYTÁPĚNÍ" names nothing (only a..z fold), so 500 Wh are replaceable: lighting and hot water
  // get 250 / 500 of themselves from the surplus (150, 100), the rest from the batteries in slot order
  // (150 + 100), which keep 250 of 500, every sharing battery the same half.
  Z(1).fv_PanelyZadany = true;
  Z(1).fv_ZpusobVyuziti = 4;
  Z(1).fv_TypAkumulace = 1;
  Z(1).fv_EnergieVBaterii = 500;
  C(1).FV_Vyuziti = 4;
  Zone_EnergyCarriers& c = C(2);
  c.Pocet = 1;
  c.Typ[0].KodEN = 5;
  c.Typ[0].akt_lt_Qfuel = 300;
  c.Typ[0].akt_ht_Qfuel = 400;
  c.Typ[0].akt_wt_Qfuel = 200;
  c.FV_in.akt_wt_Qfuel = 200;
  pools.shared.pv.purposes = {" Osvětlení ", "VYTÁPĚNÍ", "přípravu teplé vody", "", "něco jiného"};
  pools.PvProportional = 1;
  pools.BuildingPvSurplus = 250;
  pools.SharedBatteryEnergy = 500;
  ZoneHourPVElectricityUse(*rc, pools, 0);
  EXPECT_FLOAT_EQ(c.FV_in.akt_lt_Qfuel, 300);
  EXPECT_FLOAT_EQ(c.FV_in.akt_ht_Qfuel, 0);
  EXPECT_FLOAT_EQ(c.Typ[0].akt_ht_Qfuel, 400);
  EXPECT_FLOAT_EQ(c.FV_in.akt_wt_Qfuel, 400);  // 200 + 100 from the surplus + 100 from the batteries
  EXPECT_FLOAT_EQ(c.Typ[0].akt_lt_Qfuel + c.Typ[0].akt_wt_Qfuel, 0);
  EXPECT_FLOAT_EQ(Z(2).fv_OdberZeSite, 0);
  EXPECT_FLOAT_EQ(pools.SharedBatteryEnergy, 250);
  EXPECT_FLOAT_EQ(Z(1).fv_EnergieVBaterii, 250);
  EXPECT_FLOAT_EQ(pools.BuildingPvSurplus, 0);
  EXPECT_FLOAT_EQ(Z(1).akt_QfvProExport, 0);
}

TEST_F(DeliveredEnergyHour, SharedElectricityCarriesTheAuxiliaryPartsAlong) {
  // Auxiliary energy 100 Wh (heating part 60, fans 40): the surplus of 30 covers 30 %, the battery's
  // 35 Wh (loss 0) half of the remaining 70; 35 stay on the grid.
  Z(1).fv_PanelyZadany = true;
  Z(1).fv_ZpusobVyuziti = 3;
  Z(1).fv_TypAkumulace = 1;
  Z(1).fv_EnergieVBaterii = 35;
  Zone_EnergyCarriers& c = C(2);
  c.Pocet = 1;
  c.Typ[0].KodEN = 5;
  c.Typ[0].fNPE = 2;
  c.Typ[0].akt_ax_Qfuel = 100;
  c.Typ[0].akt_ax_QfuelH = 60;
  c.Typ[0].akt_ax_QfuelF = 40;
  pools.shared.pv.purposes[0] = "pomocné energie a větrání";
  pools.BuildingPvSurplus = 30;
  pools.SharedBatteryEnergy = 35;
  ZoneHourPVElectricityUse(*rc, pools, 0);
  EXPECT_FLOAT_EQ(c.FV_in.akt_ax_Qfuel, 65);
  EXPECT_FLOAT_EQ(c.FV_in.akt_ax_QfuelH, 39);  // 18 from the surplus, grown by 35 / 30
  EXPECT_FLOAT_EQ(c.FV_in.akt_ax_QfuelF, 26);
  EXPECT_FLOAT_EQ(c.Typ[0].akt_ax_Qfuel, 35);
  EXPECT_FLOAT_EQ(c.Typ[0].akt_ax_QfuelH, 21);  // 42 less half
  EXPECT_FLOAT_EQ(c.Typ[0].akt_ax_QfuelF, 14);
  EXPECT_FLOAT_EQ(c.Typ[0].akt_ax_NPrimE_H, 42);
  EXPECT_FLOAT_EQ(c.FV_in.akt_ax_QfuelRest, 35);
  EXPECT_FLOAT_EQ(Z(2).fv_OdberZeSite, 35);
  EXPECT_FLOAT_EQ(Z(1).fv_EnergieVBaterii, 0);
}

TEST_F(DeliveredEnergyHour, SharedChpCarriesFuelFactorsOrTheDefaults) {
  // Zone 2 without CHP: hot water 100 Wh on gas fully covered; the hour burned no CHP fuel: 1.0 / 0.2.
  Zone_EnergyCarriers& c = C(2);
  c.Pocet = 1;
  c.Typ[0].KodEN = 0;
  c.Typ[0].fNPE = 1.1f;
  c.Typ[0].akt_wt_Qfuel = 100;
  pools.shared.chp.purposes[0] = "přípravu teplé vody";
  pools.BuildingChpSurplus = 250;
  Z(1).akt_QelCHP = 500;
  ZoneHourCHPElectricityUse(*rc, pools);
  EXPECT_FLOAT_EQ(c.KVET_in.akt_wt_Qfuel, 100);
  EXPECT_FLOAT_EQ(c.KVET_in.akt_wt_NPrimE, 100);  // 100 × 1.0
  EXPECT_FLOAT_EQ(c.Typ[0].akt_wt_Qfuel, 0);
  EXPECT_FLOAT_EQ(c.Typ[0].akt_wt_NPrimE, 0);
  EXPECT_FLOAT_EQ(pools.BuildingChpSurplus, 150);  // no zone in mode 4 takes the rest

  pools.HourChpFuel = 10, pools.HourChpFuelNpe = 11, pools.HourChpFuelCo2 = 2;
  pools.ChpFuelTotal = 100, pools.ChpFuelNpeTotal = 120, pools.ChpFuelCo2Total = 25;
  const ChpElectricityFactors f = SharedChpFactors(pools);
  EXPECT_FLOAT_EQ(f.fNPE, 1.2f);   // 120 / 100, weighted over the run
  EXPECT_FLOAT_EQ(f.fCO2, 0.25f);  // 25 / 100
}

// Zone 2 without CHP receives 150 Wh for lighting 200 Wh and hot water 100 Wh on gas: by the slots
// lighting takes all 150; in proportion each use gets 150 / 300 of itself (100 and 50).
TEST_F(DeliveredEnergyHour, SharedChpBySlotsOrInProportionToTheConsumptions) {
  struct Case {
    uint8_t proportional;
    float lighting, hot_water;
  };
  for (const Case& k : {Case{0, 150, 0}, Case{1, 100, 50}}) {
    Zone_EnergyCarriers& c = C(2);
    c = Zone_EnergyCarriers{};
    c.Pocet = 1;
    c.Typ[0].KodEN = 0;
    c.Typ[0].akt_lt_Qfuel = 200;
    c.Typ[0].akt_wt_Qfuel = 100;
    pools = BuildingHourPools{};
    pools.shared.chp.purposes[0] = "osvětlení";
    pools.shared.chp.purposes[1] = "přípravu teplé vody";
    pools.ChpProportional = k.proportional;
    pools.BuildingChpSurplus = 150;
    Z(1).akt_QelCHP = 500;
    ZoneHourCHPElectricityUse(*rc, pools);
    EXPECT_FLOAT_EQ(c.KVET_in.akt_lt_Qfuel, k.lighting) << int(k.proportional);
    EXPECT_FLOAT_EQ(c.KVET_in.akt_wt_Qfuel, k.hot_water) << int(k.proportional);
    EXPECT_FLOAT_EQ(c.Typ[0].akt_lt_Qfuel, 200 - k.lighting) << int(k.proportional);
    EXPECT_FLOAT_EQ(c.KVET_in.akt_lt_QfuelRest, 200 - k.lighting) << int(k.proportional);
    EXPECT_FLOAT_EQ(pools.BuildingChpSurplus, 0) << int(k.proportional);
  }
}

// What no receiving zone took goes to the export of the first producing zone in use mode 4 only, on top
// of what that zone offers already; a producing zone receives nothing itself.
TEST_F(DeliveredEnergyHour, SharedChpRemainderGoesToTheFirstProducingZoneInMode4) {
  struct Case {
    uint8_t mode1, mode2;
    float export1, export2, left;
  };
  for (const Case& k : {Case{4, 4, 140, 40, 0}, Case{3, 4, 40, 140, 0}, Case{3, 3, 40, 40, 100}}) {
    pools = BuildingHourPools{};
    for (int zone : {1, 2}) {
      Z(zone).akt_QelCHP = 500;
      Z(zone).akt_QelCHPproExport = 40;
    }
    C(1).KVET_Vyuziti = k.mode1;
    C(2).KVET_Vyuziti = k.mode2;
    pools.BuildingChpSurplus = 100;
    ZoneHourCHPElectricityUse(*rc, pools);
    EXPECT_FLOAT_EQ(Z(1).akt_QelCHPproExport, k.export1) << int(k.mode1) << int(k.mode2);
    EXPECT_FLOAT_EQ(Z(2).akt_QelCHPproExport, k.export2) << int(k.mode1) << int(k.mode2);
    EXPECT_FLOAT_EQ(pools.BuildingChpSurplus, k.left) << int(k.mode1) << int(k.mode2);
    EXPECT_FALSE(C(1).aktivniKVET_in || C(2).aktivniKVET_in);
  }
}

TEST_F(DeliveredEnergyHour, GeneratorBooksItsLossesAsFuelWithItsFactors) {
  // Efficiency 50 %: 1000 Wh of grid electricity needs 1000 Wh more fuel; diesel-like factors 1.2 / 0.3.
  Zone& z = Z(1);
  z.ZdrojElektriny = 1;
  z.Elektrocentrala.Ucinnost = 50;
  z.Elektrocentrala.Energonositel = 13;
  z.Elektrocentrala.VlastniEN = "nafta";
  z.Elektrocentrala.fNPE = 1.2f;
  z.Elektrocentrala.fCO2 = 0.3f;
  Zone_EnergyCarriers& c = C(1);
  c.Pocet = 1;
  c.Typ[0].KodEN = 5;
  c.Typ[0].fNPE = 2.6f;
  c.Typ[0].fCO2 = 0.86f;
  c.Typ[0].akt_lt_Qfuel = 1000;
  c.Typ[0].akt_lt_NPrimE = 2600;
  c.Typ[0].akt_lt_CO2 = 860;
  EXPECT_FLOAT_EQ(ZoneHourGeneratorElectricity(*rc, ByCode, 1, 1, 1, '.'), 1000);
  EXPECT_FLOAT_EQ(c.Typ[0].akt_gen_Qfuel, 1000);
  EXPECT_FLOAT_EQ(c.Typ[0].akt_lt_NPrimE, 1200);  // 2600 × 1.2 / 2.6
  EXPECT_FLOAT_EQ(c.Typ[0].akt_lt_CO2, 300);      // 860 × 0.3 / 0.86
  EXPECT_FLOAT_EQ(c.Typ[0].akt_gen_NPrimE, 1200);
  EXPECT_EQ(c.Typ[0].Nazev, "nafta");
  EXPECT_FLOAT_EQ(z.QfuelG_total[0], 1.0f);
  // An efficiency of 0 books no losses and no NaN.
  z.Elektrocentrala.Ucinnost = 0;
  EXPECT_FLOAT_EQ(ZoneHourGeneratorElectricity(*rc, ByCode, 1, 2, 1, '.'), 0);
  EXPECT_FALSE(std::isnan(c.Typ[0].akt_lt_NPrimE));
}

// The generator makes only the grid electricity the zone's own PV left: 300 Wh of lighting, 100 Wh of it
// from the panels, leave 200 Wh, which a generator of 50 % makes from 200 Wh more fuel.
TEST_F(DeliveredEnergyHour, GeneratorMakesWhatTheOwnPvLeft) {
  GasBoilerZone();
  Zone& z = Z(1);
  z.fv_PanelyZadany = true;
  z.akt_Qfv = 100;
  z.ZdrojElektriny = 1;
  z.Elektrocentrala.Ucinnost = 50;
  z.Elektrocentrala.fNPE = 1.2f;
  z.Elektrocentrala.fCO2 = 0.3f;
  ZoneHourProducedEnergyUse(*rc, pools, names, {1, 1, 1, 1, 1}, 0, PvRecord(2, {"osvětlení"}));
  ASSERT_FLOAT_EQ(C(1).FV_in.akt_lt_Qfuel, 100);
  EXPECT_FLOAT_EQ(ZoneHourGeneratorElectricity(*rc, ByCode, 1, 1, 1, '.'), 200);
}

TEST_F(DeliveredEnergyHour, CollectorSurplusIsDrawnAndBookedBackOnContributors) {
  // Zone 1 offers 300 Wh surplus and 200 Wh stored; zone 2 uses 400 Wh: the store gives 100 Wh.
  Zone& a = Z(1);
  a.sk_PouzitPrebytkyKolektoru = 1;
  a.sk_KolektoryZadany = true;
  a.sk_NevyuzTeplo = 300;
  a.sk_TeploVZasobniku = 200;
  Zone& b = Z(2);
  b.sk_PouzitPrebytkyKolektoru = 1;
  b.akt_QscTV = 400;
  BuildingHourPools pools_sc;
  ShareCollectorSurplus(*rc, pools_sc, 1);
  ShareCollectorSurplus(*rc, pools_sc, 2);
  EXPECT_FLOAT_EQ(pools_sc.CollectorPoolSurplusHeat, 0);
  EXPECT_FLOAT_EQ(pools_sc.CollectorPoolStoredHeat, 100);
  EXPECT_FLOAT_EQ(a.sk_NevyuzTeplo, 0);
  EXPECT_FLOAT_EQ(a.sk_TeploVZasobniku, 100);  // 200 × 100 / 200
}

// Zone 1 offers 300 Wh surplus and 200 Wh stored; zone 2 (without collectors) draws its use.
TEST_F(DeliveredEnergyHour, CollectorPoolsAndContributorsFollowTheDrawnHeat) {
  struct Case {
    float used;
    int takesPart;  // zone 2's sharing flag
    float surplus, stored;  // the pools after zone 2
    float offeredSurplus, offeredStored;  // zone 1's values after zone 2
  };
  const Case cases[] = {
      {300, 1, 0, 200, 0, 200},      // exactly the surplus: the store untouched
      {100, 1, 200, 200, 200, 200},  // a third of the surplus: zone 1 keeps two thirds
      {600, 1, 0, 0, 0, 0},          // beyond surplus and store: everything used up
      {100, 0, 300, 200, 300, 200},  // a zone that does not take part neither draws nor books back
  };
  for (const Case& c : cases) {
    Zone& a = Z(1);
    a.sk_PouzitPrebytkyKolektoru = 1;
    a.sk_KolektoryZadany = true;
    a.sk_NevyuzTeplo = 300;
    a.sk_TeploVZasobniku = 200;
    Zone& b = Z(2);
    b.sk_PouzitPrebytkyKolektoru = static_cast<uint8_t>(c.takesPart);
    b.sk_KolektoryZadany = false;
    b.akt_QscTV = c.used / 2;
    b.akt_QscH = c.used / 4;
    b.akt_QscC = c.used / 4;
    BuildingHourPools hour;
    ShareCollectorSurplus(*rc, hour, 1);
    ShareCollectorSurplus(*rc, hour, 2);
    EXPECT_FLOAT_EQ(hour.CollectorPoolSurplusHeat, c.surplus) << c.used;
    EXPECT_FLOAT_EQ(hour.CollectorPoolStoredHeat, c.stored) << c.used;
    EXPECT_FLOAT_EQ(a.sk_NevyuzTeplo, c.offeredSurplus) << c.used;
    EXPECT_FLOAT_EQ(a.sk_TeploVZasobniku, c.offeredStored) << c.used;
  }
  // A drawing zone numbered before the contributor finds the pools empty; the contributor's values
  // then go into the pools unchanged.
  Zone& drawer = Z(1);
  drawer.sk_KolektoryZadany = false;
  drawer.akt_QscTV = 100;
  drawer.akt_QscH = drawer.akt_QscC = 0;
  Zone& contributor = Z(2);
  contributor.sk_PouzitPrebytkyKolektoru = 1;
  contributor.sk_KolektoryZadany = true;
  contributor.sk_NevyuzTeplo = 300;
  contributor.sk_TeploVZasobniku = 200;
  BuildingHourPools hour;
  ShareCollectorSurplus(*rc, hour, 1);
  EXPECT_FLOAT_EQ(hour.CollectorPoolSurplusHeat, 0);
  EXPECT_FLOAT_EQ(hour.CollectorPoolStoredHeat, 0);
  ShareCollectorSurplus(*rc, hour, 2);
  EXPECT_FLOAT_EQ(hour.CollectorPoolSurplusHeat, 300);
  EXPECT_FLOAT_EQ(hour.CollectorPoolStoredHeat, 200);
  EXPECT_FLOAT_EQ(contributor.sk_NevyuzTeplo, 300);
}

}  // namespace
}  // namespace calc
