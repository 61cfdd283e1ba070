// The daily loop over a year with the real per-use routines, on one zone of the evaluated building:
// a gas boiler covering a heating need (also limited by its output in the equipment file), and PV panels whose production serves the zone's lighting first.
// Expected values are worked by hand below; every written cell of the block must be a finite number.
#include "calc/energy/daily_loop_routines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calc/energy/daily_loop_routines_inputs.h"
#include "calc/energy/daily_loop_test_fixture.h"
#include "calc/energy/hot_water_need.h"
#include "calc/energy/lighting_delivered.h"
#include "calc/energy/primary_energy.h"
#include "common/records/equipment_record.h"
#include "common/records/record_file.h"

namespace calc {
namespace {

using common::records::ZoneRecord;

constexpr int kHeatingNeedColumn = 11;
constexpr int kHeatingColumn = 28;
constexpr int kPvUsedColumn = 25;
constexpr int kPvUnusedColumn = 23;
constexpr int kSystem1Share = 16;   // input block: share of heating system 1 [%]
constexpr int kSource11Share = 17;  // its first source [%]
constexpr int kPvDirectColumn = 67;
constexpr int kCollectorDirectColumn = 68;
constexpr int kHour = 10;  // day 1, 10:00

std::string GasName(int) { return "zemní plyn"; }
std::string GasHeading(int, common::FactorEdition) { return "zemní plyn"; }

float Number(const std::string& cell) {
  std::size_t used = 0;
  const float value = std::stof(cell, &used);
  return used == cell.size() ? value : NAN;
}

void WriteRecord(testing::DeliveredEnergyFixture& f, const ZoneRecord& record) {
  std::vector<ZoneRecord> records{record};
  ASSERT_TRUE(common::records::write_records<common::records::ZoneRecordLayout>(f.Prefix() + "DT2", records));
}

void RunEvaluatedYear(testing::DeliveredEnergyFixture& f) {
  auto routines = MakeDeliveredEnergyRoutines(CarrierNames{GasName, GasHeading}, 0);
  DeliveredEnergyCalculation(*f.rc, f.rc->hourly, 1, DailyLoopSettings{0, '.'}, *routines);
}

// Every cell written into the evaluated block parses as a finite number (captions row excluded).
void ExpectNoNonNumbers(testing::DeliveredEnergyFixture& f) {
  const int columns = f.Table(1).column_count();
  for (int n = 1; n <= 8760; ++n)
    for (int column = 0; column < columns; ++column) {
      const std::string text = f.Cell(1, 1, n, column);
      if (text.empty()) continue;
      ASSERT_TRUE(std::isfinite(Number(text))) << "hour " << n << " column " << column << ": " << text;
    }
}

// One heating system with a gas boiler "Kotel": η_dis 95 %, η_em 90 %, η_gen 92 %, factors 1.1 and 0.2.
void GasBoilerZone(testing::DeliveredEnergyFixture& f) {
  Zone& zone = f.rc->Zones.At(1);
  zone.Vytapeni = true;
  zone.vyt_PocetZdroju = 1;
  zone.vyt_Distribuce[0] = 95;
  zone.vyt_Sdileni[0] = 90;
  ZdrojVytapeni& boiler = zone.vyt_Zdroj[0];
  boiler.Nazev = "Kotel";
  boiler.TypZdroje = 0;
  boiler.Ucinnost = 92;
  boiler.Energonositel = 1;
  boiler.fNPE = 1.1f;
  boiler.fCO2 = 0.2f;
  ZoneRecord record;
  record.set_u8("SpotrebiceJenZisky", 1);
  record.set_text("vyt_Zdroj.Nazev", "Kotel", 0);
  WriteRecord(f, record);
  f.InputAllYear(1, kSystem1Share, 100);
  f.InputAllYear(1, kSource11Share, 100);
}

TEST(DailyLoopRoutines, GasBoilerFuelPrimaryEnergyAndCo2) {
  testing::DeliveredEnergyFixture f;
  GasBoilerZone(f);
  const Zone& zone = f.rc->Zones.At(1);
  f.Result(1, 1, kHour, kHeatingNeedColumn, 1000);

  RunEvaluatedYear(f);

  // Q_fuel = 1000 / (0.95 × 0.90) / 0.92 = 1271.3 Wh; primary energy × 1.1, CO2 × 0.2 g/Wh.
  const double fuel = 1000.0 / (0.95 * 0.90) / 0.92;
  EXPECT_NEAR(Number(f.Cell(1, 1, kHour, kHeatingColumn)), fuel, 0.01);
  EXPECT_NEAR(Number(f.Cell(1, 1, kHour, kTotalColumn)), fuel, 0.01);
  EXPECT_NEAR(Number(f.Cell(1, 1, kHour, kPrimaryEnergyColumn)), fuel * 1.1, 0.02);
  EXPECT_NEAR(Number(f.Cell(1, 1, kHour, kCo2Column)), fuel * 0.2, 0.01);
  EXPECT_EQ(f.Cell(1, 1, kHour + 30, kHeatingColumn), "0.000");  // outside the need and its neighbourhood
  EXPECT_NEAR(zone.QfuelH_total[0], fuel / 1000, 1e-4);
  EXPECT_EQ(f.rc->carriers.ZoneCarriers.at(0).Typ[0].Nazev, "zemní plyn");
  ExpectNoNonNumbers(f);
}

// With the sources' outputs taken into account, the boiler's 1 kW from the equipment file limits every
// hour anew: a need of 2000 Wh asks 2000 / 0.855 = 2339 Wh, the boiler gives 1000 Wh for 1000 / 0.92 Wh
// of gas in each of two hours, and is marked short of output.
TEST(DailyLoopRoutines, BoilerOutputFromTheEquipmentFileLimitsEachHour) {
  testing::DeliveredEnergyFixture f;
  GasBoilerZone(f);
  f.rc->options.WithSystemCapacities = true;
  common::records::EquipmentRecord boiler;
  boiler.set_text("Name", "Kotel");
  boiler.set_i16("DeviceKind", 0);
  boiler.set_i16("InUse", 1);
  boiler.set_i16("HeatSourceUse", 2);
  boiler.set_f32("RatedHeatingOutput", 1);
  boiler.set_f32("RatedDhwOutput", 1);
  std::vector<common::records::EquipmentRecord> equipment{boiler};
  ASSERT_TRUE(common::records::write_records<common::records::EquipmentRecordLayout>(f.Prefix() + "DT5", equipment));
  for (int n : {kHour, kHour + 1}) f.Result(1, 1, n, kHeatingNeedColumn, 2000);

  RunEvaluatedYear(f);

  for (int n : {kHour, kHour + 1}) EXPECT_NEAR(Number(f.Cell(1, 1, n, kHeatingColumn)), 1000 / 0.92, 0.01) << n;
  EXPECT_TRUE(f.rc->Zones.At(1).vyt_Zdroj[0].NedostatecnyVykon);
}

// Collectors entered as an hourly production of 800 Wh on 1 January: pipes of 24 m losing 10 Wh/(m·d)
// leave Qu = 800 - 24 × 10 / 24 = 790 Wh. The heat serves hot water and heating (use code 0) and the
// hour has a heating need, so the pumps (50 W, control code 1: × 0.83) run all hour: Qa = 41.5 Wh.
TEST(DailyLoopRoutines, CollectorsReadTheirCircuitFromTheZoneRecord) {
  testing::DeliveredEnergyFixture f;
  Zone& zone = f.rc->Zones.At(1);
  zone.sk_KolektoryZadany = true;
  zone.sk_PrimoZadanaProdukce = true;
  zone.sk_PouzitiKolektoru = 0;
  ZoneRecord record;
  record.set_u8("SpotrebiceJenZisky", 1);
  record.set_f32("sk_RozvodDelka", 24);
  record.set_f32("sk_RozvodZtrata", 10);
  record.set_f32("sk_PrikonCerpadel", 50);
  record.set_u8("sk_TypCerpadel", 1);
  record.set_u8("sk_PouzitiKolektoru", 0);
  WriteRecord(f, record);
  f.Input(1, kHour, kCollectorDirectColumn, 800);
  f.Result(1, 1, kHour, kHeatingNeedColumn, 300);

  RunEvaluatedYear(f);

  EXPECT_EQ(f.Cell(1, 1, kHour, 16), "800.000");
  EXPECT_NEAR(zone.QscIni[0], 0.8, 1e-6);
  EXPECT_NEAR(zone.Qsc[0], 0.79, 1e-6);
  EXPECT_NEAR(zone.QfuelAuxS[0] * 1000, 41.5, 1e-3);
  ExpectNoNonNumbers(f);
}

TEST(DailyLoopRoutines, PanelsServeTheZonesLightingFirst) {
  testing::DeliveredEnergyFixture f;
  Zone& zone = f.rc->Zones.At(1);
  zone.fv_PanelyZadany = true;
  zone.fv_PrimoZadanaProdukce = true;
  ZoneRecord record;
  record.set_u8("SpotrebiceJenZisky", 1);
  record.set_u8("fv_ZpusobVyuziti", 0);  // in the zone only
  record.set_text("fv_Ucel", "osvětlení", 0);
  WriteRecord(f, record);
  f.Input(1, kHour, kPvDirectColumn, 500);
  for (int n : {kHour, kHour + 1}) f.Result(1, 1, n, kLightingColumn, 200);

  RunEvaluatedYear(f);

  // Hour with 500 Wh of PV: the 200 Wh of lighting come from the panels (no primary energy), 300 Wh
  // stay unused. The next hour has no PV: the lighting is grid electricity, 200 × 2.6 and × 0.86.
  EXPECT_EQ(f.Cell(1, 1, kHour, 20), "500.000");
  EXPECT_EQ(f.Cell(1, 1, kHour, kPvUsedColumn), "200.000");
  EXPECT_EQ(f.Cell(1, 1, kHour, kPvUnusedColumn), "300.000");
  EXPECT_EQ(f.Cell(1, 1, kHour, kTotalColumn), "200.000");
  EXPECT_EQ(f.Cell(1, 1, kHour, kPrimaryEnergyColumn), "0.000");
  EXPECT_EQ(f.Cell(1, 1, kHour + 1, kPvUsedColumn), "0.000");
  EXPECT_EQ(f.Cell(1, 1, kHour + 1, kPrimaryEnergyColumn), "520.000");
  EXPECT_EQ(f.Cell(1, 1, kHour + 1, kCo2Column), "172.000");
  ExpectNoNonNumbers(f);
}

// Routines that read heating's, cooling's and air transport's inputs whole for every zone-hour, as they
// do when no pass hands them the records first.
class InputsReadEveryHour : public PerUseRoutines {
 public:
  using PerUseRoutines::PerUseRoutines;
  void BeginPass(DeliveredEnergyRun&, const std::vector<int>&, const std::vector<ZoneRecord>&) override {}
};

// Two heating systems, each with a boiler of its own, whose shares change from hour to hour.
void TwoSystemsWithChangingShares(testing::DeliveredEnergyFixture& f) {
  GasBoilerZone(f);
  Zone& zone = f.rc->Zones.At(1);
  zone.vyt_PocetZdroju = 2;
  zone.vyt_Distribuce[1] = 80;
  zone.vyt_Sdileni[1] = 85;
  ZdrojVytapeni& second = zone.vyt_Zdroj[1];
  second = zone.vyt_Zdroj[0];
  second.Nazev = "Kotel B";
  second.Ucinnost = 70;
  ZoneRecord record;
  record.set_u8("SpotrebiceJenZisky", 1);
  record.set_u8("vyt_PocetSoustav_idx", 1);
  record.set_text("vyt_Zdroj.Nazev", "Kotel", common::records::at_system(0, 0));
  record.set_text("vyt_Zdroj.Nazev", "Kotel B", common::records::at_system(1, 0));
  WriteRecord(f, record);
  for (int n = 1; n <= 8760; ++n) {
    const float first = n % 3 == 0 ? 100.0f : 30.0f;
    f.Input(1, n, kSystem1Share, first);
    f.Input(1, n, kSystem1Share + 4, 100.0f - first);
    f.Input(1, n, kSource11Share + 4, 100.0f);
  }
  for (int n = kHour; n < kHour + 40; n += 3) f.Result(1, 1, n, kHeatingNeedColumn, 100.0f * static_cast<float>(n));
}

TEST(DailyLoopRoutines, InputsHeldForThePassGiveTheYearOfInputsReadEveryHour) {
  testing::DeliveredEnergyFixture held, read;
  TwoSystemsWithChangingShares(held);
  TwoSystemsWithChangingShares(read);
  RunEvaluatedYear(held);
  InputsReadEveryHour every_hour(CarrierNames{GasName, GasHeading}, 0);
  DeliveredEnergyCalculation(*read.rc, read.rc->hourly, 1, DailyLoopSettings{0, '.'}, every_hour);
  ASSERT_NE(held.Cell(1, 1, kHour + 3, kHeatingColumn), "0.000");
  const int columns = held.Table(1).column_count();
  ASSERT_EQ(columns, read.Table(1).column_count());
  for (int n = 1; n <= 8760; ++n)
    for (int column = 0; column < columns; ++column)
      ASSERT_EQ(held.Cell(1, 1, n, column), read.Cell(1, 1, n, column)) << "hour " << n << " column " << column;
}

// The zone page stores source k of system s at element 3k + s and slot q of tank t at 5q + t; the
// pass takes every source and tank slot from there (a second source in system 1 included).
TEST(DeliveredEnergyInputs, SourcesAndTankSlotsAreReadInTheRecordsOrder) {
  using common::records::at_system;
  using common::records::at_tank;
  ZoneRecord r;
  r.set_u8("vyt_PocetSoustav_idx", 1);
  r.set_text("vyt_Zdroj.Nazev", "Kotel", at_system(0, 0));
  r.set_text("vyt_Zdroj.Nazev", "Čerpadlo", at_system(0, 1));
  r.set_text("vyt_Zdroj.Nazev", "Kotel 2", at_system(1, 0));
  r.set_u8("vyt_nadrz_Pocet", 2);
  r.set_text("vyt_nadrz_Zdroj", "Čerpadlo", at_tank(0, 1));
  r.set_f32("vyt_nadrz_PodilZdroje", 40, at_tank(0, 1));
  r.set_text("vyt_nadrz_Zdroj", "Kotel 2", at_tank(1, 0));
  r.set_text("chl_Zdroj.Nazev", "Chladič", at_system(0, 2));
  r.set_text("tv_Zdroj.Nazev", "Ohřívač", at_system(2, 1));
  r.set_u8("tv_nadrz_Pocet", 1);
  r.set_text("tv_nadrz_Zdroj", "Ohřívač", at_tank(0, 2));
  const ZoneSupplies supplies = ReadZoneSupplies(r);
  const auto& heating = supplies.heating;
  EXPECT_EQ(heating.systems, 2);
  EXPECT_EQ(heating.slots[0][0].name.substr(0, 5), "Kotel");
  EXPECT_EQ(heating.slots[0][1].name.substr(0, 10), "Čerpadlo");
  EXPECT_EQ(heating.slots[1][0].name.substr(0, 7), "Kotel 2");
  ASSERT_EQ(heating.tanks.size(), 2u);
  EXPECT_EQ(heating.tanks[0].names[1].substr(0, 10), "Čerpadlo");
  EXPECT_FLOAT_EQ(heating.tanks[0].shares[1], 40.0f);
  EXPECT_EQ(heating.tanks[1].names[0].substr(0, 7), "Kotel 2");
  EXPECT_EQ(supplies.cooling.slots[0][2].name.substr(0, 8), "Chladič");
  const HotWaterSystemsData water = ReadHotWaterSystems(r);
  EXPECT_EQ(water.slot_name[2][1], "Ohřívač");
  EXPECT_EQ(water.tank_source[0][2], "Ohřívač");
}

}  // namespace
}  // namespace calc
