// export_electricity_test.cpp: the export limit of decree 264/2020 and the PV-then-CHP export of an
// hour, worked by hand.
#include "calc/energy/export_electricity.h"

#include <gtest/gtest.h>

#include <vector>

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

}  // namespace
}  // namespace calc
