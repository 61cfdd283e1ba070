// Tests of the carrier tables: names merged without regard to case and blanks, the sums by use with the
// auxiliary energy that serves the use, the unheated spaces' share, the protocol table.
#include "calc/protocol/carrier_tables.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "calc/protocol/protocol_file.h"
#include "common/decimal_separator.h"
#include "calc/run/recording_progress_view.h"
#include "platform/text/cp1250.h"
#include "testsupport/temp_dir.h"

namespace calc {
namespace {

struct CarrierFixture : ::testing::Test {
  testsupport::TempDir dir;
  UiThread ui;
  RecordingProgressView view;
  std::unique_ptr<RunContext> rc;

  EN_standard& Carrier(int zone, const char* name) {
    auto& zc = rc->carriers.ZoneCarriers.at(static_cast<std::size_t>(zone - 1));
    EN_standard& e = zc.Typ[zc.Pocet++];
    e.Nazev = name;
    return e;
  }

  // The carrier tables of the variant written into its own protocol, read back as cp1250 bytes.
  std::string WrittenCarrierTables(int variant) {
    OpenProtocol(*rc, variant);
    WriteCarrierTables(*rc, variant);
    CloseProtocol(*rc, variant);
    std::ifstream in(*ProtocolPathOf(rc->options.TaskPrefix, variant), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }

  void SetUp() override {
    CommandLine line;
    line.TaskPrefix = (dir.path() / "Dum.").string();
    line.ZoneCount = 2;
    rc = std::make_unique<RunContext>(line, ui, view);
    rc->Zones.At(1).Zahrnout = true;
    rc->Zones.At(2).Zahrnout = true;
    EN_standard& gas = Carrier(1, "zemní plyn");
    gas.fNPE = 1;
    gas.ht_Qfuel[0] = 1000;
    gas.ht_NPrimE = 1000;
    gas.ht_CO2 = 200;
    gas.ax_QfuelH[0] = 10;
    gas.ax_NPrimE_H = 26;
    EN_standard& power = Carrier(1, "elektřina ze sítě");
    power.fNPE = 2.6f;
    power.lt_Qfuel[0] = 100;
    power.lt_NPrimE = 260;
    power.vt_Qfuel[0] = 50;
    power.vt_NPrimE = 130;
    EN_standard& gas2 = Carrier(2, "  ZEMNÍ plyn ");  // the same carrier: Czech capitals fold too
    gas2.wt_Qfuel[0] = 500;
    EN_standard& power2 = Carrier(2, " elektřina ZE sítě");
    power2.fNPE = 9;  // the first appearance's factor stays
    power2.lt_Qfuel[0] = 40;
    power2.lt_NPrimE = 104;
    rc->buildings.UnheatedZones[0].EnNos.Nazev = "elektřina ze sítě";
    rc->buildings.UnheatedZones[0].EnNos.vt_Qfuel[0] = 5;
    rc->buildings.UnheatedZones[0].EnNos.ax_Qfuel[0] = 7;
  }
};

TEST_F(CarrierFixture, ListAndSums) {
  const auto list = CollectCarrierList(*rc);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[1].Name, "elektřina ze sítě");
  EXPECT_FLOAT_EQ(list[1].fNPE, 2.6f);

  WriteCarrierTables(*rc, 3);  // no protocol for variant 3
  const Building& b = rc->buildings.ReferenceBuildingABC;
  EXPECT_EQ(b.PocetEN, 1);
  EXPECT_EQ(b.NameEN[0], "zemní plyn");
  EXPECT_FLOAT_EQ(b.QfEN[0][0], 1500);  // heating of zone 1, hot water of zone 2
  EXPECT_FLOAT_EQ(b.QfEN_heating[0], 1010);  // with the auxiliary energy of heating
  EXPECT_FLOAT_EQ(b.QpnEN_heating[0], 1026);
  EXPECT_FLOAT_EQ(b.Qpn_H, 1000);
  EXPECT_FLOAT_EQ(b.Qpn_H_tot, 1026);
  EXPECT_FLOAT_EQ(b.CO2_H, 0.2f);
  // Electricity: lighting 140 of the zones, ventilation 50 + 5, the space's auxiliary 7 as "other".
  EXPECT_FLOAT_EQ(b.QfEN[1][0], 202);
  EXPECT_FLOAT_EQ(b.QfEN_lighting[1], 140);
  EXPECT_FLOAT_EQ(b.QfEN_ventil[1], 55);
  EXPECT_FLOAT_EQ(b.QfEN_other[1], 7);
  EXPECT_FLOAT_EQ(b.QpnEN[1], 494);
  EXPECT_FLOAT_EQ(b.QfEN_water[0], 500);
}

// The evaluated and the reference building carry their total non-renewable primary energy: the building
// section, the results file and the certificate read it. The second reference building's total is its
// own summary's (reduced by the zones' class values), so its tables leave it alone.
TEST_F(CarrierFixture, TotalPrimaryEnergyOfTheProtocolVariants) {
  rc->buildings.ReferenceBuildingABC.CelkPrimEnergie = 77;
  WriteCarrierTables(*rc, 3);
  EXPECT_FLOAT_EQ(rc->buildings.ReferenceBuildingABC.CelkPrimEnergie, 77);
  for (int variant : {1, 2}) {
    WriteCarrierTables(*rc, variant);
    const Building& b = rc->buildings.OfVariant(variant);
    EXPECT_FLOAT_EQ(b.CelkPrimEnergie, b.QpnEN[0] + b.QpnEN[1] + b.QpnEN[2]) << variant;
    EXPECT_GT(b.CelkPrimEnergie, 0) << variant;
  }
}

// An unheated space's carrier bears a name of its own, which no zone's carrier has: it is listed after
// the zones' carriers, so the space's lighting, other energy and generator losses (its delivered energy
// in the building sums) carry their primary energy and CO2 in every variant. A space without energy
// adds no row.
TEST_F(CarrierFixture, UnheatedSpaceCarrierOfItsOwnNameIsListed) {
  UnheatedZone& space = rc->buildings.UnheatedZones[1];
  space.EnNos.Nazev = "zemní plyn (nevyt. prostory)";
  space.EnNos.fNPE = 1.1f;
  space.EnNos.fCO2 = 0.2f;
  space.EnNos.lt_Qfuel[0] = 70;
  space.EnNos.lt_NPrimE = 77;
  space.EnNos.ax_Qfuel[0] = 1000;
  space.EnNos.ax_NPrimE = 1100;
  space.EnNos.ax_CO2 = 200;
  space.EnNos.gen_Qfuel[0] = 30;
  space.EnNos.gen_NPrimE = 33;
  rc->buildings.UnheatedZones[2].EnNos.Nazev = "elektřina (nevytáp. prostory)";  // no energy
  const auto list = CollectCarrierList(*rc);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[2].Name, "zemní plyn (nevyt. prostory)");
  EXPECT_FLOAT_EQ(list[2].fNPE, 1.1f);
  for (int variant : {1, 2, 3}) {
    WriteCarrierTables(*rc, variant);
    const Building& b = rc->buildings.OfVariant(variant);
    ASSERT_EQ(b.PocetEN, 2) << variant;
    const float generator = variant == 1 ? 30.0f : 0.0f;
    EXPECT_FLOAT_EQ(b.QfEN[2][0], 1070 + generator) << variant;
    EXPECT_FLOAT_EQ(b.QfEN_lighting[2], 70) << variant;
    EXPECT_FLOAT_EQ(b.QpnEN[2], 1177 + 1.1f * generator) << variant;
    EXPECT_NEAR(b.QcEN[2], 0.2, 1e-6) << variant;
    if (variant != 3) {
      EXPECT_FLOAT_EQ(b.CelkPrimEnergie, b.QpnEN[0] + b.QpnEN[1] + b.QpnEN[2]) << variant;
    }
  }
}

// A generator's fuel beyond its electricity is delivered energy of its fuel's carrier (with the other
// purposes), in that carrier's primary energy and emissions and in the building's generator figures:
// only in the evaluated building, the reference building's systems have no generator.
TEST_F(CarrierFixture, GeneratorFuelCountsInItsCarrierOfTheEvaluatedBuilding) {
  const auto summary = [&](int variant) {
    WriteCarrierTables(*rc, variant);
    return rc->buildings.OfVariant(variant);
  };
  const Building before = summary(1);
  const Building reference_before = summary(3);
  EN_standard& gas = rc->carriers.ZoneCarriers[0].Typ[0];
  gas.gen_Qfuel[0] = 300;
  gas.gen_Qfuel[1] = 300;
  gas.gen_NPrimE = 330;
  gas.gen_CO2 = 66;  // kg
  const Building after = summary(1);
  ASSERT_EQ(after.NameEN[0], "zemní plyn");
  EXPECT_FLOAT_EQ(after.QfEN[0][0] - before.QfEN[0][0], 300);
  EXPECT_FLOAT_EQ(after.QfEN[0][1] - before.QfEN[0][1], 300);
  EXPECT_FLOAT_EQ(after.QfEN_other[0] - before.QfEN_other[0], 300);
  EXPECT_FLOAT_EQ(after.QpnEN[0] - before.QpnEN[0], 330);
  EXPECT_FLOAT_EQ(after.QpnEN_other[0] - before.QpnEN_other[0], 330);
  EXPECT_NEAR(after.QcEN[0] - before.QcEN[0], 0.066, 1e-6);
  EXPECT_FLOAT_EQ(after.Qpn_G, 330);
  EXPECT_NEAR(after.CO2_G, 0.066, 1e-6);
  EXPECT_FLOAT_EQ(after.QfEN[1][0], before.QfEN[1][0]) << "the electricity carrier is left alone";
  EXPECT_FLOAT_EQ(after.CelkPrimEnergie - before.CelkPrimEnergie, 330);
  const Building reference = summary(3);
  EXPECT_FLOAT_EQ(reference.QfEN[0][0], reference_before.QfEN[0][0]);
  EXPECT_FLOAT_EQ(reference.QpnEN[0], reference_before.QpnEN[0]);
  EXPECT_FLOAT_EQ(reference.Qpn_G, 0);
}

TEST_F(CarrierFixture, ProtocolTableAndEmptyList) {
  rc->carriers.ZoneCarriers[1].Typ[0].Nazev = "palivo {B}\\1";  // an own carrier's name, typed by the user
  const std::string bytes = WrittenCarrierTables(1);
  EXPECT_NE(bytes.find("\\tab palivo \\{B\\}\\\\1 \\tab"), std::string::npos) << bytes;

  for (int z = 1; z <= 2; ++z) rc->carriers.ZoneCarriers.at(static_cast<std::size_t>(z - 1)).Pocet = 0;
  rc->buildings.UnheatedZones[0] = {};  // the space's carrier alone would be listed
  WriteCarrierTables(*rc, 1);  // no protocol open: nothing written, the record still filled
  EXPECT_EQ(rc->buildings.EvaluatedBuilding.PocetEN, -1);
}

// Each column as written makes "Celkem" as written, the rows rounded as one set; a carrier of the factor
// 1,00 writes one figure for its delivered and its primary energy, the other rows making the rest.
TEST_F(CarrierFixture, ColumnsAsWrittenMakeTheirTotal) {
  rc->carriers.ZoneCarriers[0].Typ[0].ht_Qfuel[0] = 1000.25f;  // gas 1510,25 delivered, 1510,25 primary
  rc->carriers.ZoneCarriers[0].Typ[0].ht_NPrimE = 1000.25f;
  rc->carriers.ZoneCarriers[0].Typ[0].ax_NPrimE = 10;
  rc->carriers.ZoneCarriers[1].Typ[0].wt_Qfuel[0] = 510;
  rc->carriers.ZoneCarriers[1].Typ[0].wt_NPrimE = 500;
  rc->carriers.ZoneCarriers[0].Typ[1].lt_Qfuel[0] = 100.25f;   // power 202,25 delivered, 494,275 primary
  rc->carriers.ZoneCarriers[0].Typ[1].lt_NPrimE = 260.275f;
  std::string table = platform::text::utf8_from_cp1250(WrittenCarrierTables(1));
  for (char& c : table)
    if (c == common::UserDecimalSeparator()) c = ',';
  // On its own each row would read 1510,3 + 202,3 against 1712,5; the primary energy alone would take
  // the power's larger remainder up (1510,2 + 494,3), the gas then reading two ways.
  for (const char* row : {"zemní plyn \\tab 1,00 \\tab 0,000 \\tab 1510,3 \\tab 1510,3 ",
                          "elektřina ze sítě \\tab 2,60 \\tab 0,000 \\tab 202,2 \\tab 494,2 ",
                          "Celkem \\tab  \\tab  \\tab 1712,5 \\tab 2004,5 "})
    EXPECT_NE(table.find(row), std::string::npos) << row << "\n" << table;
}

// The photovoltaic and the cogeneration electricity the building's uses take are part of the building's
// delivered energy (the grid electricity is net of them), and the exported electricity is credited in its
// primary energy: each is a carrier of the evaluated building's list with a row of its own, so that
// "Celkem" is the building's delivered energy and its primary energy, the same total the zones' hourly
// primary energy gives. A building without them (every reference building) has no such row.
TEST_F(CarrierFixture, EvaluatedListHoldsOwnAndExportedElectricity) {
  const auto table_of = [&](int variant) { return platform::text::utf8_from_cp1250(WrittenCarrierTables(variant)); };
  const auto in_user_form = [](std::string text) {  // the protocol writes the user's decimal separator
    for (char& c : text)
      if (c == ',') c = common::UserDecimalSeparator();
    return text;
  };
  struct Case {
    float pv, chp, exported;  // kWh used in the building; kWh sent to the network (factor -2,1)
    const char* total;        // carriers 1000 + 202 + 500, the electricity made; E,pN 1494 + CHP - credit
    float primary;
  };
  const Case cases[] = {{117.5f, 0.0f, 0.0f, "Celkem \\tab  \\tab  \\tab 1819,5 \\tab 1494,0 \\tab 0,200", 1494},
                        {0.0f, 250.0f, 0.0f, "Celkem \\tab  \\tab  \\tab 1952,0 \\tab 1694,0 \\tab 0,250", 1694},
                        {117.5f, 250.0f, 100.0f, "Celkem \\tab  \\tab  \\tab 2069,5 \\tab 1484,0 \\tab 0,149", 1484}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.total);
    Building& b = rc->buildings.EvaluatedBuilding;
    auto& zone1 = rc->carriers.ZoneCarriers[0];
    auto& zone2 = rc->carriers.ZoneCarriers[1];
    zone1.FV_in.lt_Qfuel[0] = c.pv;
    b.sum_Qel_FV_UsedIn[0] = c.pv;
    zone2.KVET_in.ht_Qfuel[0] = c.chp;
    zone2.KVET_in.ht_NPrimE = 0.8f * c.chp;
    zone2.KVET_in.ht_CO2 = 0.2f * c.chp;
    b.sum_Qel_CHP_UsedIn[0] = c.chp;
    EN_export& pv = rc->carriers.PvExport;
    pv = EN_export{};
    if (c.exported > 0) {
      NameExport(pv, kPvExportName, common::FactorEdition::kAmended2024);
      pv.Aktivni = true;
      pv.SkutExport[0] = c.exported;
      pv.NPrimE = c.exported * pv.fNPE;
      pv.CO2 = c.exported * pv.fCO2;
    }
    const std::string evaluated = table_of(1);
    const std::string pv_row = in_user_form("elektřina z FV užitá v budově \\tab 0,00 \\tab 0,000 \\tab 117,5 \\tab 0,0 \\tab 0,000");
    const std::string chp_row = in_user_form("elektřina z KVET užitá v budově \\tab  \\tab  \\tab 250,0 \\tab 200,0 \\tab 0,050");
    const std::string export_row = in_user_form("elektřina z FV exportovaná \\tab -2,10 \\tab -1,012 \\tab 0,0 \\tab -210,0 \\tab -0,101");
    EXPECT_EQ(evaluated.find(pv_row) != std::string::npos, c.pv != 0.0f) << evaluated;
    EXPECT_EQ(evaluated.find(chp_row) != std::string::npos, c.chp != 0.0f) << evaluated;
    EXPECT_EQ(evaluated.find(export_row) != std::string::npos, c.exported != 0.0f) << evaluated;
    EXPECT_NE(evaluated.find(in_user_form(c.total)), std::string::npos) << evaluated;
    EXPECT_FLOAT_EQ(b.CelkPrimEnergie, c.primary);
    EXPECT_FLOAT_EQ(ExportedElectricityPrimaryEnergy(rc->carriers), -2.1f * c.exported);
  }
  const std::string reference = table_of(2);
  EXPECT_EQ(reference.find("užitá v budově"), std::string::npos);
  EXPECT_EQ(reference.find("exportovaná"), std::string::npos);
  EXPECT_NE(reference.find(in_user_form("Celkem \\tab  \\tab  \\tab 1702,0 ")), std::string::npos) << reference;
}

// The heat a heat pump takes from the surroundings and a collector from the sun is delivered energy of
// the factors 0: rows of the evaluated building's table, so that the rows make its delivered energy.
TEST_F(CarrierFixture, EvaluatedListHoldsAmbientAndSolarHeat) {
  auto& zone1 = rc->carriers.ZoneCarriers[0];
  auto& zone2 = rc->carriers.ZoneCarriers[1];
  zone1.aktivniOkolEn = true;
  zone1.OkolEn.wt_Qfuel[0] = 300;
  zone2.aktivniSolEn = true;
  zone2.SolEn.ht_Qfuel[0] = 60;
  zone2.SolEn.cl_Qfuel[0] = 20;
  const std::string bytes = WrittenCarrierTables(1);
  std::string expected[] = {"energie okolního prostředí \\tab 0,00 \\tab 0,000 \\tab 300,0 \\tab 0,0 \\tab 0,000",
                            "solární energie \\tab 0,00 \\tab 0,000 \\tab 80,0 \\tab 0,0 \\tab 0,000",
                            "Celkem \\tab  \\tab  \\tab 2082,0 \\tab 1494,0 "};  // 1702 + 300 + 80
  const std::string table = platform::text::utf8_from_cp1250(bytes);
  for (std::string& row : expected) {
    for (char& c : row)
      if (c == ',') c = common::UserDecimalSeparator();
    EXPECT_NE(table.find(row), std::string::npos) << row << "\n" << table;
  }
  const Building& b = rc->buildings.EvaluatedBuilding;
  ASSERT_EQ(b.PocetEN, 3);
  EXPECT_EQ(b.NameEN[2], "energie okolního prostředí");
  EXPECT_FLOAT_EQ(b.QfEN_water[2], 300);
  EXPECT_FLOAT_EQ(b.QfEN_heating[3], 60);
  EXPECT_FLOAT_EQ(b.QfEN_cooling[3], 20);
  EXPECT_FLOAT_EQ(b.CelkPrimEnergie, 1494);
}

}  // namespace
}  // namespace calc
