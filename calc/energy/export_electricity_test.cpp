// export_electricity_test.cpp: the export limit of decree 264/2020 and the PV-then-CHP export of an
// hour, worked by hand.
#include "calc/energy/export_electricity.h"

#include <gtest/gtest.h>

#include <string>
#include "calc/model/hourly_file_access.h"
#include <vector>

#include "calc/energy/daily_loop.h"
#include "calc/energy/daily_loop_test_fixture.h"
#include "calc/model/energy_carriers.h"

namespace calc {
namespace {

TEST(ExportElectricity, LimitIsTwiceTheHoursDeliveredEnergy) {
  // Zones 1500 and 500 Wh; one unheated space with 4380 + 2190 + 2190 kWh a year = 1000 Wh per hour:
  // 2 × 2000 + 2 × 1000 = 6000 Wh.
  const std::vector<float> zones = {1500, 500};
  const std::vector<UnheatedSpaceDelivered> spaces = {{4380, 2190, 2190}};
  EXPECT_NEAR(HourlyExportLimit(zones, spaces), 6000, 1e-2);
  EXPECT_EQ(HourlyExportLimit({}, {}), 0);
}

std::vector<ZoneExportHour> PvZones() {
  // Zone A exports its surplus (mode 2: 3000 of 5000 Wh), zone B exports all (mode 1: 1000 Wh), zone C
  // may not export.
  return {{true, 2, true, 5000, 3000, 0}, {true, 1, true, 1000, 1000, 0}, {true, 0, false, 800, 0, 0}};
}

TEST(ExportElectricity, LimitedPvExportIsSharedAndLeavesNothingForChp) {
  EN_export pv, chp;
  auto zones = PvZones();
  // Possible 4000 Wh, limit 2000: counted 2000, each zone half of its export-ready electricity.
  BuildingHourPvExport(pv, zones, 5, 2000, true, common::FactorEdition::kDecree2020);
  EXPECT_EQ(pv.Nazev, kPvExportName);
  EXPECT_FLOAT_EQ(pv.akt_MaxMoznyExport, 4000);
  EXPECT_FLOAT_EQ(pv.akt_SkutExport, 2000);
  EXPECT_FLOAT_EQ(zones[0].final_export, 1500);
  EXPECT_FLOAT_EQ(zones[1].final_export, 500);
  EXPECT_FLOAT_EQ(zones[2].final_export, 0);
  EXPECT_FLOAT_EQ(pv.SkutExport[5], 2);
  EXPECT_FLOAT_EQ(pv.SkutExport[0], 2);
  EXPECT_FLOAT_EQ(pv.MaxMoznyExport[0], 4);
  EXPECT_FLOAT_EQ(pv.NPrimE, -5.2f);   // 2 kWh × −2.6
  EXPECT_FLOAT_EQ(pv.CO2, -2.024f);    // 2 kWh × −1.012
  std::vector<ZoneExportHour> chp_zones = {{true, 1, true, 700, 700, 0}};
  BuildingHourChpExport(chp, pv, chp_zones, 5, 2000, true, common::FactorEdition::kDecree2020);
  EXPECT_FLOAT_EQ(chp.akt_MaxMoznyExport, 700);
  EXPECT_FLOAT_EQ(chp.akt_SkutExport, 0);
  EXPECT_FLOAT_EQ(chp_zones[0].final_export, 0);
}

TEST(ExportElectricity, WithoutTheLimitAllPossibleExportCounts) {
  EN_export pv, chp;
  auto zones = PvZones();
  BuildingHourPvExport(pv, zones, 1, 10, false, common::FactorEdition::kDecree2020);
  EXPECT_FLOAT_EQ(pv.akt_SkutExport, 4000);
  EXPECT_FLOAT_EQ(zones[0].final_export, 3000);
  std::vector<ZoneExportHour> chp_zones = {{true, 4, true, 900, 600, 0}};
  BuildingHourChpExport(chp, pv, chp_zones, 1, 10, false, common::FactorEdition::kDecree2020);
  EXPECT_FLOAT_EQ(chp.akt_SkutExport, 600);
  EXPECT_EQ(chp.Nazev, kChpExportName);
  // With the limit, CHP gets what PV left: limit 4500 − 4000 = 500 of 600.
  EN_export chp2;
  BuildingHourChpExport(chp2, pv, chp_zones, 1, 4500, true, common::FactorEdition::kDecree2020);
  EXPECT_FLOAT_EQ(chp2.akt_SkutExport, 500);
  EXPECT_FLOAT_EQ(chp_zones[0].final_export, 500);
}

TEST(ExportElectricity, NoExportReadyZoneLeavesTheRecordUntouched) {
  EN_export pv;
  pv.SkutExport[0] = 7;
  std::vector<ZoneExportHour> zones = {{true, 0, false, 800, 0, 55}, {false, 1, true, 900, 900, 55}};
  BuildingHourPvExport(pv, zones, 3, 1000, true, common::FactorEdition::kDecree2020);
  EXPECT_TRUE(pv.Nazev.empty());
  EXPECT_EQ(pv.fNPE, 0);
  EXPECT_EQ(pv.SkutExport[0], 7);
  EXPECT_EQ(zones[0].final_export, 0);
  EXPECT_EQ(zones[1].final_export, 0);
}

std::string FuelByCode(int code) { return code == 2 ? "zemní plyn" : "?"; }

// A zone running on its generator at 50 %: a grid-electricity need of 1000 Wh (600 lighting, 400
// heating) stays booked under the uses, 1000 Wh of generation losses become generator fuel, the entry
// takes the generator's factors and fuel name (its code only after the last hour), and columns 36 and
// 39 of the zone-hour's row grow by the fuel. A generator zone without a grid entry is left as it was.
TEST(ExportElectricity, GeneratorFuelReplacesGridElectricity) {
  testing::DeliveredEnergyFixture f(2);
  RunContext& rc = *f.rc;
  for (int z : {1, 2}) {
    Zone& zone = rc.Zones.At(z);
    zone.ZdrojElektriny = 1;
    zone.Elektrocentrala.Ucinnost = 50;
    zone.Elektrocentrala.Energonositel = 2;
    zone.Elektrocentrala.fNPE = 1.0f;
    zone.Elektrocentrala.fCO2 = 0.2f;
  }
  Zone_EnergyCarriers& c1 = rc.carriers.ZoneCarriers.at(0);
  c1.Pocet = 1;
  EN_standard& b = c1.Typ[0];
  b.KodEN = kGridElectricityCode;
  b.Nazev = "elektřina ze sítě";
  b.fNPE = 2.6f;
  b.fCO2 = 0.86f;
  b.akt_lt_Qfuel = 600;
  b.akt_ht_Qfuel = 400;
  b.akt_lt_NPrimE = 600 * 2.6f;
  b.akt_ht_CO2 = 400 * 0.86f;
  // The last hour of the year: its own row grows, the first hour's row stays as it was.
  const int n = 8760;
  f.Result(1, 1, n, 36, 10);
  f.Result(1, 1, n, kTotalColumn, 1500);
  f.Result(1, 1, 1, 36, 7);
  f.Result(1, 1, 1, kTotalColumn, 700);
  ASSERT_FLOAT_EQ(ZoneHourGeneratorElectricity(rc, FuelByCode, 365, 24, 12, '.'), 1000);
  EXPECT_FLOAT_EQ(b.akt_gen_Qfuel, 1000);
  EXPECT_FLOAT_EQ(b.akt_lt_Qfuel + b.akt_ht_Qfuel, 1000);
  EXPECT_NEAR(b.akt_lt_NPrimE, 600, 1e-3);  // rescaled to the generator's factor 1.0
  EXPECT_NEAR(b.akt_ht_CO2, 80, 1e-3);      // 400 × 0.2
  EXPECT_FLOAT_EQ(b.akt_gen_NPrimE, 1000);
  EXPECT_FLOAT_EQ(b.akt_gen_CO2, 200);
  EXPECT_EQ(b.KodEN, 100);
  EXPECT_EQ(b.Nazev, "zemní plyn");
  EXPECT_FLOAT_EQ(b.fNPE, 1.0f);
  EXPECT_FLOAT_EQ(b.fCO2, 0.2f);
  EXPECT_FLOAT_EQ(rc.Zones.At(1).QfuelG_total[12], 1);
  EXPECT_FLOAT_EQ(rc.Zones.At(1).Qfuel[0], 1);
  EXPECT_EQ(f.Cell(1, 1, n, 36), "1010.000");
  EXPECT_EQ(f.Cell(1, 1, n, kTotalColumn), "2500.000");
  EXPECT_FLOAT_EQ(std::stof(f.Cell(1, 1, 1, 36)), 7);
  EXPECT_FLOAT_EQ(std::stof(f.Cell(1, 1, 1, kTotalColumn)), 700);
  EXPECT_EQ(rc.carriers.ZoneCarriers.at(1).Pocet, 0);
  EXPECT_EQ(rc.Zones.At(2).QfuelG_total[0], 0);
  EXPECT_EQ(f.Cell(2, 1, n, 36), "");
}

}  // namespace
}  // namespace calc
