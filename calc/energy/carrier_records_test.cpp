// carrier_records_test.cpp: hourly values into months and year, the hourly reset, carrier registration
// (last match, names for code 13, the 41-entry bound) and the reset of the export records.
#include "calc/energy/carrier_records.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/model/energy_carriers.h"
#include "calc/run/fatal_error.h"

namespace calc {
namespace {

TEST(CarrierRecords, HourlyWhGoesToMonthAndYearAsKwh) {
  Monthly13 values{};
  AddHourToMonthly(values, 3, 1000.0f);  // 1000 Wh = exactly 1 kWh in March and in the year
  AddHourToMonthly(values, 12, 250.0f);
  EXPECT_FLOAT_EQ(values[3], 1.0f);
  EXPECT_FLOAT_EQ(values[12], 0.25f);
  EXPECT_FLOAT_EQ(values[0], 1.25f);
  EXPECT_FLOAT_EQ(values[1], 0.0f);
  AddHourToMonthly(values, 0, 500.0f);  // no month: the year only
  EXPECT_FLOAT_EQ(values[0], 1.75f);
}

TEST(CarrierRecords, ResetClearsCurrentHourOnlyInEveryEntryInUse) {
  Zone_EnergyCarriers c;
  c.Pocet = 2;
  c.Typ[0].Nazev = "zemní plyn";
  c.Typ[0].fNPE = 1.0f;
  c.Typ[0].akt_ht_Qfuel = 5;
  c.Typ[0].ht_Qfuel[0] = 7;
  c.Typ[1].akt_gen_CO2 = 3;  // the last entry in use
  c.FV_in.akt_ax_QfuelRest = 2;
  c.aktivniFV_in = true;
  c.KVET_in.akt_rh_CO2 = 2;
  c.aktivniKVET_in = true;
  c.SolEn.akt_wt_Qfuel = 2;
  c.aktivniSolEn = true;
  c.FV_Vyuziti = 3;
  ResetCurrentHourValues(c);
  EXPECT_EQ(c.Typ[0].akt_ht_Qfuel, 0);
  EXPECT_EQ(c.Typ[1].akt_gen_CO2, 0);
  EXPECT_EQ(c.FV_in.akt_ax_QfuelRest, 0);
  EXPECT_EQ(c.KVET_in.akt_rh_CO2, 0);
  EXPECT_EQ(c.SolEn.akt_wt_Qfuel, 0);
  EXPECT_EQ(c.Typ[0].ht_Qfuel[0], 7);
  EXPECT_EQ(c.Typ[0].Nazev, "zemní plyn");
  EXPECT_EQ(c.Typ[0].fNPE, 1.0f);
  EXPECT_EQ(c.Pocet, 2);
  EXPECT_TRUE(c.aktivniSolEn);
  EXPECT_EQ(c.FV_Vyuziti, 3);
}

TEST(CarrierRecords, RegistrationFindsTheLastMatchOrAddsOne) {
  Zone_EnergyCarriers c;
  EXPECT_EQ(RegisterCarrier(c, 1, {0, "zemní plyn", 1.0f, 0.2f}, true), 0);
  EXPECT_EQ(RegisterCarrier(c, 1, {13, " bioplyn\t", 0.5f, 0.1f}, true), 1);
  EXPECT_EQ(c.Typ[1].Nazev, "bioplyn");  // trimmed of blanks and control characters
  EXPECT_EQ(RegisterCarrier(c, 1, {13, "Bioplyn", 0.5f, 0.1f}, true), 2);  // names compared case-sensitively
  EXPECT_EQ(RegisterCarrier(c, 1, {13, "bioplyn  ", 9.0f, 9.0f}, true), 1);
  EXPECT_EQ(c.Typ[1].fNPE, 0.5f);  // an existing entry keeps its factors
  EXPECT_EQ(RegisterCarrier(c, 1, {13, "jiný", 0, 0}, false), 2);  // reference variants: code only, last match
  EXPECT_EQ(c.Pocet, 3);
  // Grid electricity without an earlier entry: the default factors.
  const int grid = RegisterGridElectricity(c, 1, "elektřina ze sítě", common::FactorEdition::kDecree2020);
  EXPECT_EQ(grid, 3);
  EXPECT_EQ(c.Typ[3].fNPE, 2.6f);
  EXPECT_EQ(c.Typ[3].fCO2, 0.86f);
  EXPECT_EQ(FindGridElectricityCarrier(c), 3);
  // From 1 September 2024 a new grid entry takes the amended factor.
  Zone_EnergyCarriers amended;
  const int grid_2024 = RegisterGridElectricity(amended, 1, "elektřina ze sítě", common::FactorEdition::kAmended2024);
  EXPECT_EQ(amended.Typ[static_cast<std::size_t>(grid_2024)].fNPE, 2.1f);
  // A carrier without factors stays a carrier with factors 0: no primary energy, nothing undefined.
  const int bare = RegisterCarrier(c, 1, {11, "ostatní", 0, 0}, true);
  EXPECT_EQ(c.Typ[static_cast<std::size_t>(bare)].fNPE, 0.0f);
}

TEST(CarrierRecords, A42ndCarrierStopsTheRunAndKeepsTheEntries) {
  Zone_EnergyCarriers c;
  for (int i = 0; i < kMaxZoneCarriers; ++i)
    ASSERT_EQ(RegisterCarrier(c, 7, {13, "palivo " + std::to_string(i), 1, 0}, true), i);
  try {
    (void)RegisterCarrier(c, 7, {13, "palivo navíc", 1, 0}, true);
    FAIL() << "no fatal error";
  } catch (const FatalError& e) {
    EXPECT_NE(std::string(e.what()).find("Zóna 7"), std::string::npos);
  }
  EXPECT_EQ(c.Pocet, kMaxZoneCarriers);
  EXPECT_EQ(c.Typ[40].Nazev, "palivo 40");
}

TEST(CarrierRecords, ExportRecordsResetBeforeAVariant) {
  CarrierData d;
  d.PvExport.Nazev = kPvExportName;
  d.PvExport.Aktivni = true;
  d.PvExport.SkutExport[0] = 5;
  d.ChpExport.NPrimE = -3;
  d.ChpUnusedElectricity.akt_MaxMoznyExport = 4;
  ResetExportRecords(d);
  EXPECT_TRUE(d.PvExport.Nazev.empty());
  EXPECT_FALSE(d.PvExport.Aktivni);
  EXPECT_EQ(d.PvExport.SkutExport[0], 0);
  EXPECT_EQ(d.ChpExport.NPrimE, 0);
  EXPECT_EQ(d.ChpUnusedElectricity.akt_MaxMoznyExport, 0);
}

}  // namespace
}  // namespace calc
