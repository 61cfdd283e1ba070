// Tests of loading the zones: a two-zone task written with the task builder (one zone included, with
// its hourly file), hand-calculated derived values, and the stops on bad input.
#include "calc/zones/zone_loading.h"

#include <gtest/gtest.h>

#include <fstream>

#include "calc/run/fatal_error.h"
#include "calc/run/output_deletion.h"
#include "calc/zones/zone_test_support.h"
#include "common/records/zone_record.h"
#include "testsupport/hourly_zone_file.h"
#include "testsupport/task_builder.h"
#include "testsupport/temp_dir.h"

namespace calc {
namespace {

using common::records::at_system;
using common::records::new_zone_record;
using common::records::ZoneRecord;

class NoSolarFiles : public ZoneSolarFiles {
 public:
  bool NoSolarCollectorData(int) const override { return true; }
  float TotalCollectorSurface(int) const override { return 0; }
  int TotalCollectorCount(int) const override { return 0; }
  bool NoPhotovoltaicData(int) const override { return true; }
  float PVSurfaceWeightedValue(int) const override { return 0; }
  int TotalPVCount(int) const override { return 0; }
  float TotalPVSurface(int) const override { return 0; }
};

// Hourly file: heating set point 8 degC in the first 744 hours (January) and 20 after, cooling 26,
// 0.01 m3 of hot water and 0.36 MJ of further hot-water energy every hour.
void WriteHourlyFile(const std::string& prefix, int zone) {
  testsupport::WriteHourlyZoneFile(HourlyZoneFilePath(prefix, zone), [](int hour, int column) -> std::string {
    switch (column) {
      case 1: return hour <= 744 ? "8" : "20";
      case 2: return "26";
      case 9: return "0,01";
      case 13: return "0.36";
      default: return "";
    }
  });
}

struct Task {
  testsupport::TempDir dir;
  testsupport::TaskBuilder builder{dir.path(), "Dum"};
  ZoneRecord first = new_zone_record();
  ZoneRecord second = new_zone_record();
  Task() {
    for (std::size_t m = 0; m < 12; ++m) builder.task().set_f32("Te", m == 0 ? 12.0f : 0.0f, m);
    first.set_text("Nazev", "  Byt  ");
    first.set_f32("Tim", 12.0f);
    first.set_f32("V", 1000.0f);
    first.set_f32("ProcentoVzduchu", 80.0f);
    first.set_f32("EnVztPlocha", 100.0f);
    first.set_f32("CistaPodlPlocha", 40.0f);
    first.set_f32("VypoctenyPocetOsob", 0.0f);
    first.set_f32("PlochaNaOsobu", 15.0f);
    first.set_f32("tv_TStudene", 10.0f);
    first.set_f32("tv_TTeple", 55.0f);
    first.set_f32("tv_ObjemTV", 87.6f, 0);
    first.set_text("vyt_Zdroj.Nazev", "Kotel", at_system(0, 0));
    first.set_f32("vyt_PodilZdroje", 100.0f, at_system(0, 0));
    first.set_f32("vyt_Zdroj.Ucinnost", 90.0f, at_system(0, 0));
    first.set_text("tv_Zdroj.Nazev", "Kotel", at_system(0, 0));
    first.set_f32("tv_PodilZdroje", 100.0f, at_system(0, 0));
    first.set_f32("tv_Zdroj.Ucinnost", 85.0f, at_system(0, 0));
    first.set_u8("tv_nadrz_Pocet", 2);
    first.set_f32("tv_nadrz_Objem", 500.0f, 0);
    first.set_f32("tv_nadrz_Objem", 300.0f, 1);
    first.set_f32("tv_nadrz_MernaZtrata", 2.4f, 0);
    first.set_f32("tv_nadrz_MernaZtrata_ref", 0.0f, 0);
    first.set_f32("tv_nadrz_MernaZtrata_ref", 14.0f, 1);
    second.set_u8("Zahrnout", 0);  // its hourly file is missing, which is no error
  }
  std::string Write() {
    builder.add(first);
    builder.add(second);
    builder.write();
    return builder.base().string();
  }
};

// The task written with the first zone's hourly file, its task record read and its zones loaded, as a
// run does before it calculates.
struct LoadedTask {
  explicit LoadedTask(Task& task) : prefix(task.Write()), run((WriteHourlyFile(prefix, 1), prefix), 2) {
    LoadTaskRecord(prefix, run.rc->task);
    LoadZones(*run.rc, equipment, NoSolarFiles{});
  }
  std::string prefix;
  testing::TestRun run;
  testing::FakeEquipment equipment;
};

TEST(LoadZonesTest, FillsTheZonesOfATwoZoneTask) {
  Task task;
  LoadedTask loaded(task);
  testing::TestRun& run = loaded.run;
  const Zone& z = run.rc->Zones.At(1);
  EXPECT_TRUE(z.Zahrnout);
  EXPECT_FALSE(run.rc->Zones.At(2).Zahrnout);
  EXPECT_EQ(z.Nazev, "Byt");
  EXPECT_EQ(z.e1, 1.75f);           // 16 / |12 - 4| = 2, limited
  EXPECT_FLOAT_EQ(z.VypoctenyPocetOsob, 2.7f);  // 40 / 15 = 2.666.. rounded up to one decimal
  EXPECT_FLOAT_EQ(z.V, 800.0f);     // 80 % of 1000 m3
  EXPECT_FLOAT_EQ(z.VnitrniKapacita_ref, 40.0f * 165.0f / 1000.0f);
  EXPECT_TRUE(run.rc->rounding.Upward);
  // Ground temperature: January max(8, 10, 12) = 12 degC, other months max(20, 10, 0) = 20 degC.
  EXPECT_FLOAT_EQ(z.prumTi_Hg[1], 12.0f);
  EXPECT_FLOAT_EQ(z.prumTi_Hg[2], 20.0f);
  // Hour 8760 reads the row of hour 1: set point 8 in December (external 0) gives 10 degC.
  EXPECT_NEAR(z.prumTi_Hg[0], (744 * 12.0 + 8015 * 20.0 + 10.0) / 8760.0, 1e-4);
  EXPECT_EQ(z.chlaz_Ti_poz, 50.0f);  // not cooled
  EXPECT_EQ(z.chlaz_Ti[3], z.vyt_Ti[3]);
  // Hot water: 0.01 m3 x 1000 x 4180 J/(kg K) x 45 K / 3.6 MJ/kWh = 0.5225 kWh an hour; 0.36 MJ = 0.1 kWh.
  EXPECT_NEAR(z.QW_need[1], 744 * 0.5225, 1e-2);
  EXPECT_NEAR(z.QW_need[0], 8760 * 0.5225, 5e-2);
  EXPECT_NEAR(z.QW_cirk[0], 876.0, 1e-2);
  // Systems: one heating system, one heat source; hot-water tanks 500 l (ref 5) and 300 l (ref 7).
  EXPECT_EQ(z.vyt_PocetSoustav, 1);
  EXPECT_EQ(z.vyt_PocetZdroju, 1);
  EXPECT_EQ(z.vyt_Distribuce_ref[0], 90.0f);
  EXPECT_EQ(z.tv_PocetZdroju, 1);
  EXPECT_FLOAT_EQ(z.tv_nadrz_hodinZtrata, 500.0f * 2.4f / 24.0f);
  EXPECT_FLOAT_EQ(z.tv_nadrz_hodinZtrata_ref, (500.0f * 5 + 300.0f * 7) / 24.0f);
  EXPECT_EQ(z.sk_TypAkumulace, 2);
  EXPECT_EQ(run.rc->supply.MeanBatteryDischargeLoss, 10.0f);
  EXPECT_EQ(run.rc->supply.SurplusMonthlyShares[5], 100.0f);
}

TEST(LoadZonesTest, SystemArraysArePackedAndAZoneWithoutConditioningTakesTheFixedSetPoints) {
  // Two heating systems, the first without a year share: one system, index 0 the second one.
  Task packed;
  packed.first.set_u8("vyt_PocetSoustav_idx", 1);
  packed.first.set_f32("vyt_PodilSoustavy", 0.0f, at_system(0, 0));
  packed.first.set_f32("vyt_PodilSoustavy", 100.0f, at_system(1, 0));
  packed.first.set_f32("vyt_Distribuce", 80.0f, 1);
  packed.first.set_f32("vyt_Sdileni", 95.0f, 1);
  packed.first.set_text("vyt_Zdroj.Nazev", "Kotel", at_system(1, 0));
  packed.first.set_f32("vyt_PodilZdroje", 100.0f, at_system(1, 0));
  packed.first.set_f32("vyt_Zdroj.Ucinnost", 90.0f, at_system(1, 0));
  // Neither heated nor cooled.
  Task plain;
  plain.first.set_u8("Vytapeni", 0);
  plain.first.set_u8("Chlazeni", 0);
  for (Task* task : {&packed, &plain}) {
    LoadedTask loaded(*task);
    testing::TestRun& run = loaded.run;
    const Zone& z = run.rc->Zones.At(1);
    if (task == &packed) {
      EXPECT_EQ(z.vyt_PocetSoustav, 1);
      EXPECT_EQ(z.vyt_PodilSoustavy[0], 100.0f);
      EXPECT_EQ(z.vyt_Distribuce[0], 80.0f);
      EXPECT_EQ(z.vyt_Sdileni[0], 95.0f);
      EXPECT_EQ(z.vyt_Distribuce_ref[0], 90.0f);
      EXPECT_EQ(z.vyt_Sdileni_ref[0], 88.0f);
      EXPECT_EQ(z.vyt_PackedSystem, (std::array<int8_t, 3>{-1, 0, -1}));
      continue;
    }
    EXPECT_FALSE(z.Vytapeni);
    EXPECT_EQ(z.vyt_PocetSoustav, 0);
    for (std::size_t m = 0; m < 13; ++m) {
      EXPECT_EQ(z.vyt_Ti[m], 15.0f) << m;
      EXPECT_EQ(z.chlaz_Ti[m], 20.0f) << m;
    }
    EXPECT_EQ(z.chlaz_Ti_poz, 50.0f);
  }
}

// The zones' hourly tables are loaded side by side, but a run still stops on the fault of the first
// zone in order, whatever a later zone's table holds (the cases with a second zone included).
TEST(LoadZonesTest, BadInputStopsWithTheMessages) {
  enum class Second { excluded, without_file };
  struct Case {
    const char* what;
    void (*change)(ZoneRecord&);
    bool hourly_file;
    std::string message;
    Second second = Second::excluded;
  };
  const Case cases[] = {
      {"missing hourly file", [](ZoneRecord&) {}, false,
       "Soubor s hodinovými provozními daty pro zónu č. 1 je buď poškozen, nebo neexistuje - výpočet nelze provést."},
      {"zero floor area", [](ZoneRecord& r) { r.set_f32("CistaPodlPlocha", 0.0f); }, true,
       "Chyba v zadání energeticky vztažné plochy a/nebo celkové podlahové plochy na formuláři pro popis zóny č. 1."},
      {"zero volume", [](ZoneRecord& r) { r.set_f32("V", 0.0f); }, true, "Chyba v objemu vzduchu v zóně č. 1."},
      {"zero emission efficiency", [](ZoneRecord& r) { r.set_f32("vyt_Sdileni", 0.0f, 0); }, true,
       "Pro otopnou soustavu č. 1 v zóně č. 1 je zadána nulová účinnost distribuce nebo sdílení energie.\r\n\r\n"
       "Výpočet nelze provést, opravte prosím zadání."},
      // Systems 1 and 3 have a year share, system 2 none: the stop names the record's system 3, not the
      // packed index.
      {"zero distribution efficiency of system 3",
       [](ZoneRecord& r) {
         r.set_u8("vyt_PocetSoustav_idx", 2);
         r.set_f32("vyt_PodilSoustavy", 60.0f, at_system(0, 0));
         r.set_f32("vyt_PodilSoustavy", 0.0f, at_system(1, 0));
         r.set_f32("vyt_PodilSoustavy", 40.0f, at_system(2, 0));
         r.set_f32("vyt_Distribuce", 0.0f, 2);
       },
       true,
       "Pro otopnou soustavu č. 3 v zóně č. 1 je zadána nulová účinnost distribuce nebo sdílení energie.\r\n\r\n"
       "Výpočet nelze provést, opravte prosím zadání."},
      {"generator without efficiency", [](ZoneRecord& r) { r.set_i16("ZdrojElektriny", 1); }, true,
       "Pro elektrocentrálu v zóně č. 1 je zadána nulová účinnost výroby elektřiny.\r\n\r\n"
       "Výpočet nelze provést, opravte prosím zadání."},
      {"first zone's setting before a missing second file", [](ZoneRecord& r) { r.set_f32("vyt_Sdileni", 0.0f, 0); },
       true,
       "Pro otopnou soustavu č. 1 v zóně č. 1 je zadána nulová účinnost distribuce nebo sdílení energie.\r\n\r\n"
       "Výpočet nelze provést, opravte prosím zadání.",
       Second::without_file},
      {"both files missing", [](ZoneRecord&) {}, false,
       "Soubor s hodinovými provozními daty pro zónu č. 1 je buď poškozen, nebo neexistuje - výpočet nelze provést.",
       Second::without_file},
      {"second file missing", [](ZoneRecord&) {}, true,
       "Soubor s hodinovými provozními daty pro zónu č. 2 je buď poškozen, nebo neexistuje - výpočet nelze provést.",
       Second::without_file},
  };
  for (const Case& c : cases) {
    Task task;
    if (c.second != Second::excluded) task.second = task.first;  // included, as the first
    c.change(task.first);
    const std::string prefix = task.Write();
    if (c.hourly_file) WriteHourlyFile(prefix, 1);
    testing::TestRun run(prefix, 2);
    LoadTaskRecord(prefix, run.rc->task);
    testing::FakeEquipment equipment;
    try {
      LoadZones(*run.rc, equipment, NoSolarFiles{});
      ADD_FAILURE() << c.what << ": no stop";
    } catch (const FatalError& e) {
      EXPECT_EQ(e.what(), c.message) << c.what;
    }
  }
}

// Zone 1 gives its collector surplus to the others and has batteries; zone 2's collectors come from an
// empty collector file, so it takes the shared use, and its batteries weigh in the mean discharge loss.
TEST(LoadZonesTest, CollectorsAndPhotovoltaicsOfTwoZones) {
  Task task;
  ZoneRecord& r = task.first;
  r.set_u8("sk_Vypocet", 1);
  r.set_f32("sk_Produkce", 100.0f, 6);
  r.set_u8("sk_PouzitiKolektoru", 3);
  r.set_i16("sk_PouzitPrebytkyKolektoru", 1);
  for (std::size_t m = 0; m < 12; ++m) r.set_f32("sk_PodilTV", 51.0f + static_cast<float>(m), m);
  r.set_i16("sk_TypAkumulace", 1);  // a separate solar tank
  r.set_f32("sk_TepKapacitaZasobniku", 2.0f);
  r.set_f32("sk_ObjemSolZasobniku", 300.0f);
  r.set_f32("sk_ZtrataSolZasobniku", 2.5f);
  r.set_f32("sk_RozvodDelka", 12.0f);
  r.set_f32("sk_RozvodZtrata", 0.8f);
  r.set_u8("fv_Vypocet", 1);
  r.set_f32("fv_Produkce", 10.0f, 3);
  r.set_i16("fv_TypAkumulace", 3);
  r.set_i16("fv_bat_Pocet", 2);
  r.set_f32("fv_bat_Kapacita", 100.0f);
  r.set_f32("fv_bat_Napeti", 12.0f);
  r.set_f32("fv_bat_HloubkaVybiti", 50.0f);  // 2 x 100 Ah x 12 V x 50 % = 1200 Wh
  r.set_f32("fv_bat_ZtrataKonverzeDCAC", 4.0f);
  r.set_f32("fv_TepKapacitaZasobniku", 3.0f);
  r.set_f32("fv_ObjemZasobnikuProFV", 200.0f);
  task.second = task.first;
  task.second.set_u8("sk_Vypocet", 2);  // no collector file
  task.second.set_i16("sk_PouzitPrebytkyKolektoru", 0);
  task.second.set_u8("sk_PouzitiKolektoru", 1);  // not read: the zone has no collectors
  task.second.set_i16("fv_TypAkumulace", 1);
  task.second.set_i16("fv_bat_Pocet", 1);  // 600 Wh
  task.second.set_f32("fv_bat_ZtrataKonverzeDCAC", 10.0f);
  const std::string prefix = task.Write();
  WriteHourlyFile(prefix, 1);
  WriteHourlyFile(prefix, 2);
  testing::TestRun run(prefix, 2);
  LoadTaskRecord(prefix, run.rc->task);
  testing::FakeEquipment equipment;
  LoadZones(*run.rc, equipment, NoSolarFiles{});
  const SupplyTaskValues& supply = run.rc->supply;
  EXPECT_TRUE(supply.CollectorSurplusShared);
  EXPECT_EQ(supply.SharedCollectorUse, 3);
  EXPECT_EQ(supply.SurplusMonthlyShares[0], 51.0f);
  EXPECT_EQ(supply.SurplusMonthlyShares[11], 62.0f);
  EXPECT_FLOAT_EQ(supply.MeanBatteryDischargeLoss, (4.0f * 1200 + 10.0f * 600) / 1800);

  const Zone& a = run.rc->Zones.At(1);
  EXPECT_TRUE(a.sk_KolektoryZadany);
  EXPECT_TRUE(a.sk_PrimoZadanaProdukce);
  EXPECT_EQ(a.sk_UcinnostKolektoru, 50.0f);
  EXPECT_EQ(a.sk_MaxKapacitaZasobniku, 2000.0f);
  EXPECT_EQ(a.sk_TypAkumulace, 1);
  EXPECT_EQ(a.sk_ObjemNadrze, 300.0f);  // its tank loses 300 l x 2.5 Wh/(l.d) / 24 every hour
  EXPECT_EQ(a.sk_ZtrataNadrze, 2.5f);
  EXPECT_EQ(a.sk_DelkaRozvodu, 12.0f);
  EXPECT_EQ(a.sk_ZtrataRozvodu, 0.8f);
  EXPECT_TRUE(a.KontrolaVykonuVytNaKonci);
  EXPECT_TRUE(a.KontrolaVykonuChlazNaKonci);
  EXPECT_TRUE(a.fv_PrimoZadanaProdukce);
  EXPECT_EQ(a.fv_UcinnostFV, 15.0f);
  EXPECT_FLOAT_EQ(a.fv_KapacitaBateriiFV, 1200.0f);
  EXPECT_EQ(a.fv_MaxKapacitaZasobniku, 3000.0f);
  EXPECT_EQ(a.fv_ObjemZasobnikuProFV, 200.0f);
  EXPECT_EQ(a.fv_TypAkumulace, 3);

  const Zone& b = run.rc->Zones.At(2);
  EXPECT_FALSE(b.sk_KolektoryZadany);
  EXPECT_EQ(b.sk_UcinnostKolektoru, 0.0f);
  EXPECT_EQ(b.sk_PouzitiKolektoru, 3);  // the shared use
  EXPECT_EQ(b.sk_PouzitPrebytkyKolektoru, 1);
  EXPECT_EQ(b.sk_TypAkumulace, 2);
  EXPECT_EQ(b.sk_MaxKapacitaZasobniku, 0.0f);
  EXPECT_EQ(b.sk_ObjemNadrze, 0.0f);  // no collectors, no solar tank
  EXPECT_FALSE(b.KontrolaVykonuVytNaKonci);
  EXPECT_FLOAT_EQ(b.fv_KapacitaBateriiFV, 600.0f);
  EXPECT_EQ(b.fv_MaxKapacitaZasobniku, 0.0f);  // batteries only
}

// The persons are rounded up to a tenth; a count that is already in tenths stays, although its Single
// lies a little above it (2.4 is held as 2.4000001).
TEST(LoadZonesTest, PersonsRoundedUpToATenth) {
  struct Case {
    float persons;
    float floor_area;
    float area_per_person;
    float expected;
  };
  const Case cases[] = {{2.41f, 40, 15, 2.5f}, {2.4f, 40, 15, 2.4f}, {0.3f, 40, 15, 0.3f}, {3.0f, 40, 15, 3.0f},
                        {0, 40, 15, 2.7f},     {0, 36, 15, 2.4f},    {0, 40.5f, 15, 2.7f}, {0, 40, 0, 0}};
  for (const Case& c : cases) {
    Task task;
    task.first.set_f32("VypoctenyPocetOsob", c.persons);
    task.first.set_f32("CistaPodlPlocha", c.floor_area);
    task.first.set_f32("PlochaNaOsobu", c.area_per_person);
    LoadedTask loaded(task);
    testing::TestRun& run = loaded.run;
    EXPECT_FLOAT_EQ(run.rc->Zones.At(1).VypoctenyPocetOsob, c.expected)
        << c.persons << " persons, " << c.floor_area << " m2 at " << c.area_per_person;
  }
}

// A zone of the format "2020" stored no maintenance factor: the zone computes with the one its page
// shows (2 x the constant illuminance factor - 1), not with the bytes where the factor now lies.
TEST(LoadZonesTest, MaintenanceFactorOfAnOlderZoneIsThePagesOne) {
  for (const char* version : {"2020", "2022"}) {
    Task task;
    task.first.set_text("Verze", version);
    task.first.set_f32("osv_CinitelKonstOsv", 0.95f);
    task.first.set_f32("osv_CinitelUdrzby", 0.6f);
    LoadedTask loaded(task);
    testing::TestRun& run = loaded.run;
    EXPECT_NEAR(run.rc->Zones.At(1).osv_CinitelUdrzby, std::string_view(version) == "2020" ? 0.9f : 0.6f, 1e-6f)
        << version;
  }
}

TEST(LoadZonesTest, RequirementFactorE1) {
  const std::pair<float, float> cases[] = {{20, 1.0f}, {12, 1.75f}, {30, 0.75f}, {4, 1.75f}, {-1, 1.0f}, {26, 0.75f}, {23, 16.0f / 19}};
  for (auto [tim, e1] : cases) EXPECT_FLOAT_EQ(RequirementFactorE1(tim), e1) << tim;
  EXPECT_EQ(MonthOfDay(59), 2);
  EXPECT_EQ(MonthOfDay(60), 3);
  EXPECT_EQ(MonthOfDay(365), 12);
}

}  // namespace
}  // namespace calc
