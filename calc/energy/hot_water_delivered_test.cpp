// Hand-calculated zone-hours of hot water (day 1, hour 1, January). The common zone: hot water 55 °C,
// cold 10 °C, one system (share 100 %) with one source "Kotel" (boiler, 90 %, reference 88 %) in slot 1
// at 100 %, a 10 m distribution at 24 Wh/(m·d), a 200 l tank at 2 Wh/(l·d) covered by "Kotel".
//   drawn heat Qw = 45 × 0.1 × 1000 × 4180 / 3600 = 5225 Wh
//   evaluated: tank 200 × 2 / 24 = 16.667, pipes 10 × 24 / 24 = 10, heat 5251.667, fuel /0.9 = 5835.185
//   reference: tank 200 × 7 / 24 = 58.333, pipes 10 × 150 / 24 = 62.5, heat 5345.833, fuel /0.88 = 6074.811
//   collectors offering 3000 Wh for hot water only: sources cover 2251.667, fuel 2501.852, E = 5501.852
#include "calc/energy/hot_water_delivered.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calc/energy/daily_loop_test_fixture.h"
#include "calc/energy/hot_water_fuel.h"
#include "calc/energy/hot_water_sources.h"
#include "calc/energy/source_outputs.h"
#include "common/records/equipment_record.h"
#include "common/records/record_file.h"

namespace calc {
namespace {

using common::records::EquipmentRecord;
using common::records::ZoneRecord;

ZoneRecord HotWaterRecord(bool with_tank) {
  ZoneRecord r;
  r.set_f32("tv_TStudene", 10);
  r.set_f32("tv_TTeple", 55);
  r.set_f32("tv_DelkaRozvodu", with_tank ? 10.0f : 0.0f, 0);
  r.set_f32("tv_ZtrataRozvodu", 24, 0);
  r.set_text("tv_Zdroj.Nazev", "Kotel", 0);
  r.set_text("tv_Zdroj.Nazev", "Pomocný", common::records::at_system(0, 1));  // source 2 of system 1
  r.set_u8("tv_nadrz_Pocet", with_tank ? 1 : 0);
  r.set_f32("tv_nadrz_Objem", 200, 0);
  r.set_f32("tv_nadrz_MernaZtrata", 2, 0);
  r.set_text("tv_nadrz_Zdroj", "Kotel", 0);
  r.set_f32("tv_nadrz_PodilZdroje", 100, 0);
  r.set_f32("sk_PodilTV", 100, 0);
  return r;
}

ZdrojTV Boiler(const char* name) {
  ZdrojTV s;
  s.Nazev = name;
  s.Ucinnost = 90;
  s.Ucinnost_ref = 88;
  s.DistribuceVne = s.DistribuceVne_ref = 100;
  return s;
}

struct HotWaterZone : testing::DeliveredEnergyFixture {
  HotWaterZone() {
    Zone& z = rc->Zones.At(1);
    z.tv_ObjemTV = 1;
    z.tv_PocetZdroju = 1;
    z.tv_Zdroj[0] = Boiler("Kotel");
    Input(1, 1, 40, 100);  // system 1
    Input(1, 1, 41, 100);  // slot 1
  }
  void Equipment(const std::vector<std::pair<const char*, float>>& sources) {
    std::vector<EquipmentRecord> records;
    for (const auto& [name, kw] : sources) {
      EquipmentRecord r;
      r.set_text("Name", name);
      r.set_i16("HeatSourceUse", 1);
      r.set_f32("RatedDhwOutput", kw);
      records.push_back(r);
    }
    ASSERT_TRUE(common::records::write_records<common::records::EquipmentRecordLayout>(Prefix() + "DT5", records));
    CheckSourceCapacities(Prefix(), 0, false);
  }
  float Run(int variant, const ZoneRecord& r, float collector_heat = 0) {
    const float e = HotWaterDeliveredEnergy(*run, DeliveredZoneHour{variant, 1, 1, 1, 1}, r, collector_heat, 5);
    EXPECT_TRUE(std::isfinite(e));
    EXPECT_EQ(Cell(1, variant, 0, kHotWaterColumn), kHotWaterCaption);
    return e;
  }
};

TEST(HotWaterDelivered, StorageTankDistributionAndFuelByVariant) {
  struct Case { int variant; float heat; float energy; } cases[] = {
      {1, 5251.667f, 5835.185f},
      {2, 5345.833f, 6074.811f},  // the reference building's hot water at 88 %
      {3, 5345.833f, 6074.811f},
  };
  for (const auto& c : cases) {
    HotWaterZone f;
    f.Input(1, 1, 9, 0.1f);
    const float e = f.Run(c.variant, HotWaterRecord(true));
    const Zone& z = f.rc->Zones.At(1);
    EXPECT_NEAR(e, c.energy, 0.01) << c.variant;
    EXPECT_NEAR(z.tv_Zdroj[0].akt_Qw_distr, c.heat, 0.01) << c.variant;
    EXPECT_NEAR(z.tv_Zdroj[0].akt_Qw_fuel, c.energy, 0.01) << c.variant;
    EXPECT_NEAR(z.QfuelW_total[1], c.energy / 1000, 1e-5) << c.variant;
    EXPECT_NEAR(std::stof(f.Cell(1, c.variant, 1, kHotWaterColumn)), c.energy, 0.01) << c.variant;
  }
}

TEST(HotWaterDelivered, CollectorHeatComesFirst) {
  HotWaterZone f;
  f.Input(1, 1, 9, 0.1f);
  Zone& z = f.rc->Zones.At(1);
  z.sk_KolektoryZadany = true;
  z.sk_PouzitiKolektoru = 1;
  z.sk_MaxKapacitaZasobniku = 500;
  const float e = f.Run(1, HotWaterRecord(true), 3000);
  EXPECT_NEAR(z.akt_QscTV, 3000, 0.01);
  EXPECT_NEAR(z.tv_Zdroj[0].akt_Qw_distr, 2251.667f, 0.01);
  EXPECT_NEAR(e, 3000 + 2501.852f, 0.02);
  EXPECT_NEAR(z.QfuelW_solar[0], 3.0, 1e-5);
  EXPECT_EQ(z.sk_TeploVZasobniku, 0.0f);
}

TEST(HotWaterDelivered, CollectorSurplusGoesIntoTheStorage) {
  // Additional need 7.2 MJ = 2000 Wh; collectors 3000 Wh: the sources deliver nothing, 500 Wh stored,
  // 500 Wh unused, E = 2000 Wh.
  HotWaterZone f;
  f.Input(1, 1, 13, 7.2f);
  Zone& z = f.rc->Zones.At(1);
  z.sk_KolektoryZadany = true;
  z.sk_PouzitiKolektoru = 1;
  z.sk_MaxKapacitaZasobniku = 500;
  const float e = f.Run(1, HotWaterRecord(false), 3000);
  EXPECT_NEAR(e, 2000, 0.01);
  EXPECT_NEAR(z.akt_QscTV, 2000, 0.01);
  EXPECT_EQ(z.tv_Zdroj[0].akt_Qw_distr, 0.0f);
  EXPECT_NEAR(z.sk_TeploVZasobniku, 500, 0.01);
  EXPECT_NEAR(z.sk_NevyuzTeplo, 500, 0.01);
}

TEST(HotWaterDelivered, CollectorHeatBeyondTheHotWaterGoesToItsUseOrIntoTheStorage) {
  // Additional need 2000 Wh, collectors 3000 Wh, a storage of 500 Wh. With the whole heat offered to the
  // hot water, its surplus of 1000 Wh goes to the collectors' other use; with 60 % the hot water gets
  // 1800 Wh (the sources cover 200 Wh) and the other use the 1200 Wh beyond. Heat that the other use
  // cannot take in the hour (it is off) is stored, and what the storage cannot hold is unused.
  struct Case {
    int use;  // 0 hot water and heating, 1 hot water only, 2 hot water and cooling, 3 heating or cooling
    float share;
    bool heating, cooling;  // a need in the hour
    float to_heating, to_cooling, stored, unused;
  } cases[] = {
      {0, 100, true, false, 1000, 0, 0, 0},     {0, 100, false, false, 1000, 0, 500, 500},
      {2, 100, false, true, 0, 1000, 0, 0},     {2, 100, false, false, 0, 1000, 500, 500},
      {3, 100, true, false, 1000, 0, 0, 0},     {3, 100, false, true, 0, 1000, 0, 0},
      {3, 100, false, false, 0, 1000, 500, 500}, {0, 60, true, false, 1200, 0, 0, 0},
      {0, 60, false, false, 1200, 0, 500, 700}, {3, 60, false, false, 0, 1200, 500, 700},
      {1, 60, false, false, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    HotWaterZone f;
    f.Input(1, 1, 13, 7.2f);
    Zone& z = f.rc->Zones.At(1);
    z.sk_KolektoryZadany = true;
    z.sk_PouzitiKolektoru = static_cast<int16_t>(c.use);
    z.sk_MaxKapacitaZasobniku = 500;
    z.Vytapeni = z.Chlazeni = true;
    z.akt_Potreba_Vytapeni = c.heating ? 100.0f : 0.0f;
    z.akt_Potreba_Chlazeni = c.cooling ? 100.0f : 0.0f;
    ZoneRecord r = HotWaterRecord(false);
    r.set_f32("sk_PodilTV", c.share, 0);
    const float e = f.Run(1, r, 3000);
    const std::string at = "use " + std::to_string(c.use) + ", share " + std::to_string(c.share);
    const float hot_water = c.share == 100 ? 2000.0f : 1800.0f;
    EXPECT_NEAR(z.akt_QscTV, hot_water, 0.01) << at;
    EXPECT_NEAR(e, hot_water + (2000 - hot_water) / 0.9f, 0.01) << at;
    EXPECT_NEAR(z.akt_QscH, c.to_heating, 0.01) << at;
    EXPECT_NEAR(z.akt_QscC, c.to_cooling, 0.01) << at;
    EXPECT_NEAR(z.sk_TeploVZasobniku, c.stored, 0.01) << at;
    EXPECT_NEAR(z.sk_NevyuzTeplo, c.unused, 0.01) << at;
  }
}

TEST(HotWaterDelivered, NoHotWaterWritesZero) {
  HotWaterZone f;
  f.rc->Zones.At(1).tv_ObjemTV = 0;
  EXPECT_EQ(f.Run(1, HotWaterRecord(true)), 0.0f);
  EXPECT_EQ(f.Cell(1, 1, 1, kHotWaterColumn), "0.000");
}

TEST(HotWaterDelivered, InsufficientOutputIsLimitedAndWarned) {
  // Additional need 18 MJ = 5000 Wh, source output 2 kW: the source delivers 2000 Wh (fuel 2222.222).
  HotWaterZone f;
  f.rc->options.WithSystemCapacities = true;
  f.Input(1, 1, 13, 18.0f);
  f.Equipment({{"Kotel", 2}});
  const float e = f.Run(1, HotWaterRecord(false));
  EXPECT_NEAR(e, 2222.222f, 0.01);
  EXPECT_TRUE(f.rc->Zones.At(1).tv_Zdroj[0].NedostatecnyVykon);
  ASSERT_EQ(f.rc->report.Warnings().size(), 1u);
  EXPECT_EQ(f.rc->report.Warnings()[0], " Nedostatečný výkon zdrojů tepla na přípravu TV (zóna: 1, den: 1, čas: 1 h).");
}

// The fixture's zone with its first system shared between a main source ("Kotel") and an auxiliary one
// ("Pomocný"), the sources' outputs limiting them or not.
Zone& WithMainAndAuxiliarySource(HotWaterZone& f, bool capacities) {
  f.rc->options.WithSystemCapacities = capacities;
  Zone& z = f.rc->Zones.At(1);
  z.tv_TypPodiluZdroju[0] = 2;
  z.tv_PocetZdroju = 2;
  z.tv_Zdroj[1] = Boiler("Pomocný");
  return z;
}

TEST(HotWaterDelivered, MainAndAuxiliarySourcesPassTheRestOn) {
  // W = 10 000 Wh (36 MJ), main source 5 kW, auxiliary 3 kW: the main delivers 5000 Wh; the auxiliary
  // 3000 Wh and is short with capacities on, the remaining 5000 Wh without them.
  for (bool capacities : {true, false}) {
    HotWaterZone f;
    Zone& z = WithMainAndAuxiliarySource(f, capacities);
    f.Input(1, 1, 13, 36.0f);
    f.Equipment({{"Kotel", 5}, {"Pomocný", 3}});
    (void)f.Run(1, HotWaterRecord(false));
    EXPECT_NEAR(z.tv_Zdroj[0].akt_Qw_distr, 5000, 0.1) << capacities;
    EXPECT_NEAR(z.tv_Zdroj[1].akt_Qw_distr, capacities ? 3000 : 5000, 0.1) << capacities;
    EXPECT_EQ(z.tv_Zdroj[1].NedostatecnyVykon, capacities);
    EXPECT_FALSE(z.tv_Zdroj[0].NedostatecnyVykon);
  }
}

// A source outside the building with 80 % outside distribution (slot 1 naming it with that location).
// Percentage sharing, W = 5000 Wh (18 MJ): Δ = 5000 / 0.8 − 5000 = 1250 is added once, 6250 Wh delivered.
// Main and auxiliary sources with capacities, W = 10 000 Wh (36 MJ), main 5 kW outside, auxiliary 3 kW
// inside: the main compares 12 500 with 5000, passes on 7500 and keeps p = (5000 − 2500) / 10 000 = 25 %,
// its 2500 Wh take their own loss of 625 on booking (3125 Wh); the auxiliary, the last, takes 3000 Wh of
// the 7500 it was given and is short.
TEST(HotWaterDelivered, OutsideDistributionLossBookedOnTheFinalHeat) {
  struct Case {
    bool main_and_auxiliary;
    float extra_mj;
    float podil[2], need[2], delivered[2], no_limit[2], outside_loss[2];
  };
  const Case cases[] = {
      {false, 18, {100, 0}, {5000, 0}, {6250, 0}, {6250, 0}, {1250, 0}},
      {true, 36, {25, 75}, {2500, 7500}, {3125, 3000}, {3125, 7500}, {625, 0}},
  };
  for (const Case& c : cases) {
    HotWaterZone f;
    Zone& z = c.main_and_auxiliary ? WithMainAndAuxiliarySource(f, true) : f.rc->Zones.At(1);
    z.tv_Zdroj[0].Umisteni = 1;
    z.tv_Zdroj[0].DistribuceVne = 80;
    ZoneRecord r = HotWaterRecord(false);
    r.set_u8("tv_Zdroj.Umisteni", 1, 0);
    f.Input(1, 1, 13, c.extra_mj);
    f.Equipment({{"Kotel", 5}, {"Pomocný", 3}});
    (void)f.Run(1, r);
    for (std::size_t k = 0; k < 2; ++k) {
      const ZdrojTV& s = z.tv_Zdroj[k];
      const std::string where = std::string(c.main_and_auxiliary ? "main/auxiliary" : "percentage") + " source " +
                                std::to_string(k + 1);
      EXPECT_NEAR(s.akt_Podil, c.podil[k], 0.01) << where;
      EXPECT_NEAR(s.akt_Qw_nd, c.need[k], 0.1) << where;
      EXPECT_NEAR(s.akt_Qw_distr, c.delivered[k], 0.1) << where;
      EXPECT_NEAR(s.akt_Qw_distr_NoLimit, c.no_limit[k], 0.1) << where;
      EXPECT_NEAR(s.akt_ZtratyVne, c.outside_loss[k], 0.1) << where;
    }
    // The outside source's mean efficiency of the supply: its need over 80 % of what it delivered.
    EXPECT_NEAR(z.tv_Zdroj[0].akt_UcinnostDistribuce, 100, 0.01);
    EXPECT_EQ(z.tv_Zdroj[1].NedostatecnyVykon, c.main_and_auxiliary);
  }
}

TEST(HotWaterDelivered, SourceMissingFromTheEquipmentFileIsNotLimited) {
  HotWaterZone f;
  f.rc->options.WithSystemCapacities = true;
  f.rc->Zones.At(1).tv_TypPodiluZdroju[0] = 2;
  f.Input(1, 1, 13, 18.0f);
  f.Equipment({{"Jiný zdroj", 1}});
  EXPECT_NEAR(f.Run(1, HotWaterRecord(false)), 5555.556f, 0.01);
}

TEST(HotWaterDelivered, BadSharesStop) {
  HotWaterZone f;
  f.Input(1, 1, 13, 18.0f);
  f.Input(1, 1, 40, 60.2f);
  EXPECT_THROW((void)f.Run(1, HotWaterRecord(false)), FatalError);
  f.Input(1, 1, 40, 100.05f);
  f.Input(1, 1, 41, 99.0f);
  EXPECT_THROW((void)f.Run(1, HotWaterRecord(false)), FatalError);
}

// A zone drawing water in the year with the hot water not warmer than the cold: the hourly preparation
// wrote no system shares (the need is 0), and the stop names the temperatures, not the shares, also in
// an hour without a draw. A zone drawing no water in the year does not depend on them.
TEST(HotWaterDelivered, DrawnWaterNotWarmerThanTheColdStopsNamingTheTemperatures) {
  for (const float hot : {10.0f, 8.0f}) {
    HotWaterZone f;
    f.Input(1, 1, 40, 0);
    f.Input(1, 1, 41, 0);
    ZoneRecord r = HotWaterRecord(false);
    r.set_f32("tv_TTeple", hot);
    try {
      (void)f.Run(1, r);
      ADD_FAILURE() << hot;
    } catch (const FatalError& e) {
      EXPECT_NE(std::string(e.what()).find("V zóně č. 1 není teplota teplé vody (ve zdroji ohřevu) vyšší než průměrná "
                                           "teplota studené vody"),
                std::string::npos)
          << e.what();
    }
    f.rc->Zones.At(1).tv_ObjemTV = 0;
    f.Input(1, 1, 13, 18.0f);
    f.Input(1, 1, 40, 100);
    f.Input(1, 1, 41, 100);
    EXPECT_NEAR(f.Run(1, r), 5555.556f, 0.01) << hot;
  }
}

// A second system without a share in the hour: its slot shares are not checked.
TEST(HotWaterDelivered, SystemWithoutShareIsNotChecked) {
  HotWaterZone f;
  f.Input(1, 1, 13, 18.0f);
  ZoneRecord r = HotWaterRecord(false);
  r.set_u8("tv_PocetSoustav_idx", 1);
  r.set_text("tv_Zdroj.Nazev", "Kotel", common::records::at_system(1, 0));
  f.Input(1, 1, 44, 0);   // system 2: no share
  f.Input(1, 1, 45, 40);  // its slot 1: 40 % only
  EXPECT_NEAR(f.Run(1, r), 5555.556f, 0.01);
  f.Input(1, 1, 40, 60);
  f.Input(1, 1, 44, 40);
  EXPECT_THROW((void)f.Run(1, r), FatalError);
}

// Tank losses by variant (the reference rule: the reference loss within (0, 14), else 5 Wh/(l·d) above
// 400 l and 7 up to it) and a common distribution split by the systems' shares (150 Wh/(m·d) in the
// reference variants).
TEST(HotWaterNeed, TankAndCommonDistributionLossesByVariant) {
  HotWaterSystemsData d;
  d.tank_volume = {300, 500, 500, 200, 0};
  d.tank_loss = {2, 2, 2, 3, 0};
  d.tank_loss_ref = {0, 20, 1.2f, 14, 0};
  struct Tank { int tank, variant; float loss; } tanks[] = {
      {0, 1, 25}, {0, 2, 87.5f}, {1, 3, 104.1667f}, {2, 2, 25}, {3, 2, 58.3333f}, {3, 1, 25},
  };
  for (const Tank& t : tanks) EXPECT_NEAR(TankLossHour(d, t.tank, t.variant), t.loss, 1e-3) << t.tank << " " << t.variant;

  d.systems = 2;
  d.common_distribution = true;
  d.pipe_length = {20, 99, 0};
  d.pipe_loss = {100, 99, 0};
  struct Pipe { int system, variant; float share, loss; } pipes[] = {
      {0, 1, 70, 58.3333f}, {1, 1, 30, 25}, {0, 2, 70, 87.5f}, {1, 3, 30, 37.5f},
  };
  for (const Pipe& p : pipes) {
    const HotWaterSystemHour h = HotWaterSystemHourOf(d, p.system, p.share, 1000, 0, p.variant);
    EXPECT_NEAR(h.distribution, p.loss, 1e-3) << p.system << " " << p.variant;
    EXPECT_NEAR(h.deliver, p.share * 10 + p.loss, 1e-2);
  }
  // Nothing drawn and no additional need: no distribution loss.
  EXPECT_EQ(HotWaterSystemHourOf(d, 0, 70, 0, 0, 1).distribution, 0.0f);
}

// A main source needs the equipment file and a given hot-water output.
TEST(HotWaterDelivered, MainSourceWithoutFileOrOutputStops) {
  for (bool with_file : {false, true}) {
    HotWaterZone f;
    (void)WithMainAndAuxiliarySource(f, false);
    f.Input(1, 1, 13, 18.0f);
    if (with_file) f.Equipment({{"Kotel", 0}, {"Pomocný", 3}});
    try {
      (void)f.Run(1, HotWaterRecord(false));
      ADD_FAILURE() << with_file;
    } catch (const FatalError& e) {
      const std::string text = e.what();
      EXPECT_NE(text.find(with_file ? "Pro zdroj tepla \"Kotel\" není zadán tepelný výkon pro přípravu teplé vody, takže"
                                    : "chybí soubor s popisem technických zařízení v budově "),
                std::string::npos)
          << text;
    }
  }
}

// Which slots and tank entries a source takes part in: its name trimmed of blanks, and for a slot the
// location and changed mark as well; a slot naming no source is filled by none, not even by a source
// without a name.
TEST(HotWaterSourceLinks, NamesLocationsAndChangedMarks) {
  Zone zone;
  zone.tv_PocetZdroju = 3;
  zone.tv_Zdroj[0] = Boiler(" Kotel ");
  zone.tv_Zdroj[1] = Boiler("Kotel");
  zone.tv_Zdroj[1].Umisteni = 1;  // the same name outside the building
  zone.tv_Zdroj[2] = Boiler("");
  HotWaterSystemsData data;
  data.slot_name[0][0] = "Kotel";
  data.slot_name[1][2] = "Kotel";
  data.slot_location[1][2] = 1;
  data.tank_source[0][0] = "Kotel";
  data.tank_source[0][4] = "Kotel";
  const HotWaterSourceLinks links = HotWaterSourceLinksOf(zone, data);
  EXPECT_EQ(links.slot_named[0][0], 0b011);
  EXPECT_EQ(links.slot_filled[0][0], 0b001);
  EXPECT_EQ(links.slot_filled[1][2], 0b010);
  EXPECT_EQ(links.slot_named[0][1], 0b100);  // the empty slot names the source without a name ...
  EXPECT_EQ(links.slot_filled[0][1], 0);     // ... which does not fill it
  EXPECT_EQ(links.tank_entries[0][0], 0b10001);
  EXPECT_EQ(links.tank_entries[0][1], 0b10001);
  EXPECT_EQ(links.tank_entries[0][2], 0b111111111 & ~0b10001);
}

// The links the pass holds for its hours draw on the same equipment records, hour after hour, as the
// links found for each hour: the main source's output refilled every hour, the rest passed on.
TEST(HotWaterSourceLinks, HeldForThePassDrawAsFoundEachHour) {
  const auto two_hours = [](bool held) {
    HotWaterZone f;
    Zone& z = WithMainAndAuxiliarySource(f, true);
    f.Equipment({{"Jiný zdroj", 1}, {"Pomocný", 3}, {"Kotel", 5}});
    const ZoneRecord record = HotWaterRecord(false);
    if (held) {
      f.run->hotWaterSystems.assign(1, ReadHotWaterSystems(record));
      f.run->hotWaterLinks.assign(1, HotWaterSourceLinksOf(z, *f.run->hotWaterSystems[0]));
    }
    std::vector<float> state;
    for (int hour = 1; hour <= 2; ++hour) {
      f.Input(1, hour, 13, hour == 1 ? 36.0f : 25.2f);  // 10 000 Wh, then 7 000 Wh
      f.Input(1, hour, 40, 100);
      f.Input(1, hour, 41, 100);
      CheckSourceCapacities(*f.rc, 0, true);
      state.push_back(HotWaterDeliveredEnergy(*f.run, DeliveredZoneHour{1, 1, 1, hour, 1}, record, 0, 5));
      state.push_back(z.tv_Zdroj[0].akt_Qw_distr);
      state.push_back(z.tv_Zdroj[1].akt_Qw_distr);
    }
    return state;
  };
  const std::vector<float> found = two_hours(false);
  EXPECT_EQ(two_hours(true), found);
  EXPECT_NEAR(found[1], 5000, 0.1);
  EXPECT_NEAR(found[2], 3000, 0.1);  // short of output in the first hour
  EXPECT_NEAR(found[4], 5000, 0.1);
  EXPECT_NEAR(found[5], 2000, 0.1);
}

TEST(HotWaterFuel, BySourceKind) {
  ZdrojTV pump;
  pump.TypZdroje = 1;
  pump.PouzitVykonKrivku = true;
  pump.COP_VK = {1, 2, 3, 4, 5, 6};
  pump.akt_Qw_distr = 3500;
  EXPECT_NEAR(HotWaterSourceFuel(pump, 1, 0).fuel, 1000, 0.01);  // COP 3.5 at 0 °C
  EXPECT_NEAR(HotWaterSourceFuel(pump, 1, 0).ambient, 2500, 0.01);
  ZdrojTV chp;
  chp.TypZdroje = 2;
  chp.Ucinnost = 50;
  chp.Ucinnost_EE = 30;
  chp.akt_Qw_distr = 1000;
  EXPECT_NEAR(HotWaterSourceFuel(chp, 1, 0).fuel, 1250, 0.01);
  EXPECT_NEAR(HotWaterSourceFuel(chp, 1, 0).electricity, 750, 0.01);
  // The curve holds its end values beyond -15 and 15 °C.
  EXPECT_NEAR(HotWaterSourceFuel(pump, 1, -20).fuel, 3500, 0.01);  // COP 1
  EXPECT_NEAR(HotWaterSourceFuel(pump, 1, 16).fuel, 3500.0f / 6, 0.01);
  // The reference variants burn every kind at the reference efficiency; an unknown kind burns nothing.
  pump.Ucinnost_ref = chp.Ucinnost_ref = 80;
  for (const ZdrojTV* source : {&pump, &chp})
    EXPECT_NEAR(HotWaterSourceFuel(*source, 2, 0).fuel, source->akt_Qw_distr / 0.8f, 0.01);
  EXPECT_EQ(HotWaterSourceFuel(pump, 2, 0).ambient, 0.0f);
  ZdrojTV other = chp;
  other.TypZdroje = 4;
  EXPECT_EQ(HotWaterSourceFuel(other, 1, 0).fuel, 0.0f);
  ZdrojTV broken;  // efficiency 0: no infinity
  broken.akt_Qw_distr = 1000;
  EXPECT_EQ(HotWaterSourceFuel(broken, 1, 0).fuel, 0.0f);
  EXPECT_EQ(HotWaterSourceFuel(broken, 2, 0).fuel, 0.0f);
}

// The zone's own PV hot-water tank covers what the collectors left before any source: 400 Wh of the
// 1000 Wh at 95 %, the electricity 421.05 Wh; a tank of another kind of storage gives nothing.
TEST(HotWaterFuel, OwnPvTankComesBeforeTheSources) {
  for (const uint8_t kind : {uint8_t{2}, uint8_t{1}}) {
    testing::DeliveredEnergyFixture f(1);
    Zone& zone = f.rc->Zones.At(1);
    zone.fv_TypAkumulace = kind;
    zone.fv_MaxKapacitaZasobniku = 5000;
    zone.fv_TeploVZasobniku = 400;
    zone.fv_UcinnostOhrevuTV = 95;
    const float e = SettleHotWaterSources(*f.run, DeliveredZoneHour{1, 1, 1, 1, 1}, 1000, 0, 0);
    const float electricity = kind == 2 ? 400.0f / 0.95f : 0.0f;
    EXPECT_NEAR(e, electricity, 0.01) << int(kind);
    EXPECT_NEAR(zone.QfuelW_fv[1], electricity / 1000, 1e-5);
    EXPECT_FLOAT_EQ(zone.fv_TeploVZasobniku, kind == 2 ? 0.0f : 400.0f);
    EXPECT_NEAR(zone.akt_QW_distr, kind == 2 ? electricity : 0.0f, 0.01);
  }
}

// The PV storage and waste heat of other zones, taken from the zones the pass listed at its start,
// as looking at every zone takes them: in number order until the rest is covered, the taker itself,
// excluded zones and zones that offer to heating only left out.
TEST(HotWaterFuel, SharingZonesListedOrWalkedGiveTheSame) {
  const auto settle = [](bool listed) {
    testing::DeliveredEnergyFixture f(5);
    auto set = [&](int z, uint8_t pv, float pv_heat, uint8_t waste_out, float waste) {
      Zone& zone = f.rc->Zones.At(z);
      zone.fv_ZpusobVyuziti = pv;
      zone.fv_TeploVZasobniku = pv_heat;
      zone.fv_UcinnostOhrevuTV = 80;
      zone.VyuzitiOdpTepla_out = waste_out;
      zone.akt_VyuzitelneOdpadTeplo = waste;
    };
    set(1, 3, 100, 1, 50);   // the taker: its own storage and waste heat are not "other zones"
    set(2, 4, 300, 2, 400);  // PV shared; waste heat for heating only
    set(3, 3, 900, 3, 700);  // both
    set(4, 3, 500, 1, 500);  // excluded
    f.rc->Zones.At(4).Zahrnout = false;
    set(5, 0, 800, 1, 900);  // PV in the zone only
    if (listed) f.run->sharing = SharingZonesOf(*f.rc);
    const float e = SettleHotWaterSources(*f.run, DeliveredZoneHour{1, 1, 1, 1, 1}, 2000, 0, 0);
    std::vector<float> state{e, f.rc->Zones.At(1).akt_QfuelW_fv, f.rc->Zones.At(1).akt_QW_distr};
    for (int z = 1; z <= 5; ++z) {
      state.push_back(f.rc->Zones.At(z).fv_TeploVZasobniku);
      state.push_back(f.rc->Zones.At(z).akt_VyuzitelneOdpadTeplo);
    }
    return state;
  };
  const std::vector<float> walked = settle(false);
  EXPECT_EQ(settle(true), walked);
  // PV heat of zones 2 and 3 (1,200 Wh, the electricity 1,500 Wh at 80 %), then waste heat of zone 3
  // (700 Wh) and 100 Wh of zone 5's; zone 1's, zone 4's and zone 2's waste heat stay.
  EXPECT_FLOAT_EQ(walked[1], 1500.0f);
  EXPECT_EQ(std::vector<float>(walked.begin() + 3, walked.end()),
            (std::vector<float>{100, 50, 0, 400, 0, 0, 500, 500, 800, 800}));
}

}  // namespace
}  // namespace calc
