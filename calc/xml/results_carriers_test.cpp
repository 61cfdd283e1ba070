// Tests of EnergyCarriers, PrimaryEnergy and CO2_Emissions: a carrier's factors from its own energies,
// by the export records, by the default factors of its name and without any factor; names compared
// without regard to case and blanks; the building totals per area; the export and other remainders with
// their thresholds and signs; a building without carriers.
#include "calc/xml/results_carriers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calc/xml/result_numbers.h"
#include "calc/xml/results_run_fixture.h"
#include "calc/xml/results_serializer.h"
#include "platform/xml/xml_document.h"

namespace calc {
namespace {

using platform::xml::Document;
using platform::xml::Node;

// One included zone of 100 m2 energy reference area and 80 m2 net floor area, no carriers.
struct CarrierResultsFixture : ResultsRunFixture {
  // MakeRun has to come first, since the lines after it change the run it creates. PocetEN is set
  // to -1 because it is the highest index, and 0 would already mean one carrier.
  void SetUp() override {
    MakeRun(1, false);
    rc->Zones.At(1).EnVztPlocha = 100;
    rc->Zones.At(1).CistaPodlPlocha = 80;
    building().PocetEN = -1;
  }

  Building& building() { return rc->buildings.EvaluatedBuilding; }

  // Carrier r named, with delivered energy, primary energy [kWh] and CO2 [t] of the year.
  void Carrier(int r, const char* name, float delivered, float primary, float co2) {
    Building& b = building();
    // Taking the maximum lets carriers be entered in any order without lowering the count. A
    // skipped index would still be counted and written.
    b.PocetEN = std::max(b.PocetEN, r);
    const auto i = static_cast<std::size_t>(r);
    b.NameEN[i] = name;
    // This sets the annual value alone. Months and purposes stay as they are, so a test that needs
    // them fills them in itself.
    b.QfEN[i][0] = delivered;
    b.QpnEN[i] = primary;
    b.QcEN[i] = co2;
  }

  // Each call appends to the same evl element. A test that needs a second result therefore writes
  // into a new document instead of calling this again.
  Node Written(char separator) {
    EXPECT_TRUE(WriteCarrierResults(evl, *rc, separator));
    return evl;
  }
};

std::vector<std::string> ChildNames(const Node& node) {
  std::vector<std::string> names;
  for (const Node& child : node.children()) names.push_back(child.name());
  return names;
}

std::string ValueAt(const Node& node, const std::string& path) { return node.select_single_node(path).text(); }

TEST_F(CarrierResultsFixture, CarrierWithItsOwnEnergiesInOrder) {
  // The expected factors follow from these numbers: 13000 / 5000 = 2.60 and 810 kg / 5000 kWh =
  // 0.1620.
  Carrier(0, "zemní plyn", 5000, 13000, 0.81f);
  Building& b = building();
  b.QfEN_heating[0] = 4000;
  b.QfEN_water[0] = 1000;
  // Index 1 is the first month. It is independent of the annual 5000 at index 0, since the writer
  // does not derive one from the other.
  b.QfEN[0][1] = 1200;
  b.QpnEN_heating[0] = 10400;
  Written('.');
  EXPECT_EQ(ChildNames(evl), (std::vector<std::string>{"EnergyCarriers", "PrimaryEnergy", "CO2_Emissions"}));
  EXPECT_EQ(ValueAt(evl, "EnergyCarriers/TotNumber"), "1");
  const Node carrier = evl.select_single_node("EnergyCarriers/EnergyCarrier1");
  EXPECT_EQ(ChildNames(carrier), (std::vector<std::string>{"Name", "PEFactor", "CO2Factor", "EnergyUse",
                                                           "MonthlyEnergyUse", "PrimaryEnergy", "CO2"}));
  EXPECT_EQ(ValueAt(carrier, "Name"), "zemní plyn");
  EXPECT_EQ(ValueAt(carrier, "PEFactor"), "2.60");
  EXPECT_EQ(ValueAt(carrier, "CO2Factor"), "0.1620");
  EXPECT_EQ(ChildNames(carrier.select_single_node("EnergyUse")),
            (std::vector<std::string>{"Qfuel_Total", "Qfuel_Heating", "Qfuel_Cooling", "Qfuel_Ventilation",
                                      "Qfuel_Humidity", "Qfuel_HotWater", "Qfuel_Lighting", "Qfuel_Other"}));
  EXPECT_EQ(ValueAt(carrier, "EnergyUse/Qfuel_Total"), "5");
  EXPECT_EQ(ValueAt(carrier, "EnergyUse/Qfuel_Heating"), "4");
  EXPECT_EQ(ValueAt(carrier, "EnergyUse/Qfuel_HotWater"), "1");
  EXPECT_EQ(ChildNames(carrier.select_single_node("MonthlyEnergyUse")).size(), 12u);
  EXPECT_EQ(ValueAt(carrier, "MonthlyEnergyUse/Month1"), "1.2");
  EXPECT_EQ(ChildNames(carrier.select_single_node("PrimaryEnergy")),
            (std::vector<std::string>{"Qprim_Total", "Qprim_Heating", "Qprim_Cooling", "Qprim_Ventilation",
                                      "Qprim_Humidity", "Qprim_HotWater", "Qprim_Lighting", "Qprim_Other"}));
  EXPECT_EQ(ValueAt(carrier, "PrimaryEnergy/Qprim_Total"), "13");
  EXPECT_EQ(ValueAt(carrier, "PrimaryEnergy/Qprim_Heating"), "10.4");
  // Emissions stay in tonnes and are written with full precision, so the digits of the Single 0.81
  // appear instead of 0.81.
  EXPECT_EQ(ValueAt(carrier, "CO2"), "0.810000002384186");

  // The new document shows that the separator also reaches the numbers with fixed decimals, and
  // that trailing zeros are kept.
  Document comma_doc;
  Node comma = *comma_doc.create_document_element("evlBuilding");
  ASSERT_TRUE(WriteCarrierResults(comma, *rc, ','));
  EXPECT_EQ(ValueAt(comma, "EnergyCarriers/EnergyCarrier1/PEFactor"), "2,60");
  EXPECT_EQ(ValueAt(comma, "EnergyCarriers/EnergyCarrier1/CO2Factor"), "0,1620");
}

TEST_F(CarrierResultsFixture, FactorsOfACarrierWithoutDeliveredEnergy) {
  rc->carriers.PvExport.fNPE = common::ExportedElectricityPrimaryFactor(common::FactorEdition::kDecree2020);
  rc->carriers.PvExport.fCO2 = common::kExportedElectricityCo2Factor;
  rc->carriers.ChpExport.fNPE = common::ExportedElectricityPrimaryFactor(common::FactorEdition::kDecree2020);
  rc->carriers.ChpExport.fCO2 = common::kExportedElectricityCo2Factor;
  // This amount is the divisor for the fourth case: 1000 / 400 = 2.5 and 100 kg / 400 = 0.25.
  rc->carriers.ChpExport.SkutExport[0] = 400;
  struct Case {
    const char* name;
    float primary, co2;  // of the carrier [kWh], [t]
    const char* pe_factor;
    const char* co2_factor;
  };
  // The energies are chosen to show when they are ignored. The first carrier has -100 kWh yet
  // takes its factors from the export record, and the third has 500 kWh yet shows zeros. Its
  // neighbour without any energy still gets the factors of the record.
  const std::vector<Case> cases{
      {"  ELEKTŘINA Z FV EXPORTOVANÁ ", -100, -0.1f, "-2.60", "-1.0120"},  // case and blanks
      {"elektřina z KVET exportovaná", 0, 0, "-2.60", "-1.0120"},
      {"výroba elektřiny export. z FV", 500, 0.2f, "0.00", "0.0000"},
      {"výroba elektřiny v KVET nevyuž. v budově", 1000, 0.1f, "2.50", "0.2500"},  // / 400 kWh exported
      {"zemní plyn", 0, 0, "1.00", "0.2000"},                                     // default factors
      {"vlastní palivo", 0, 0, "0.00", "0.0000"},                                 // a carrier without factors
  };
  // Delivered energy is 0 for all of them, so the choice falls to the name.
  for (std::size_t r = 0; r < cases.size(); ++r)
    Carrier(static_cast<int>(r), cases[r].name, 0, cases[r].primary, cases[r].co2);
  Written('.');
  EXPECT_EQ(ValueAt(evl, "EnergyCarriers/TotNumber"), "6");
  for (std::size_t r = 0; r < cases.size(); ++r) {
    const Node carrier = evl.select_single_node("EnergyCarriers/EnergyCarrier" + std::to_string(r + 1));
    EXPECT_EQ(ValueAt(carrier, "PEFactor"), cases[r].pe_factor) << cases[r].name;
    EXPECT_EQ(ValueAt(carrier, "CO2Factor"), cases[r].co2_factor) << cases[r].name;
    // Exactly one factor element per carrier, whichever case supplied it.
    EXPECT_EQ(carrier.select_nodes("PEFactor").nodes.size(), 1u);
  }

  rc->carriers.ChpExport.SkutExport[0] = 0;  // no export: no quotient
  // Index 3 is the carrier whose factors were 2.50 and 0.2500 above. Its own 1000 kWh and 0.1 t
  // are unchanged, so the zeros come from the missing divisor.
  const CarrierFactorPair unused = ShownCarrierFactors(building(), 3, rc->carriers, common::FactorEdition::kDecree2020);
  EXPECT_EQ(unused.PrimaryEnergy, 0.0f);
  EXPECT_EQ(unused.CO2, 0.0f);
}

TEST_F(CarrierResultsFixture, BuildingTotalsAndTheRemaindersOfExportAndOther) {
  Carrier(0, "elektřina ze sítě", 10000, 26000, 8.6f);
  Carrier(1, "elektřina z FV exportovaná", 0, -5200, -2.024f);
  Building& b = building();
  b.Qpn_H = 20000;
  // Of the 2000 kWh of auxiliary energy set below, 1000 belong to heating and are already in this
  // value. The export remainder uses the 20000 with all 2000, the other remainder uses the 21000
  // alone.
  b.Qpn_H_tot = 21000;
  b.Qpn_L = 4000;
  b.Qpn_A = 2000;
  b.CO2_H = 6;
  b.CO2_L = 2;
  b.CO2_A = 0.6f;
  rc->carriers.PvExport.Aktivni = true;
  rc->carriers.PvExport.SkutExport[0] = 2000;
  // P = 20800 kWh: export remainder 20800 - 20000 - 4000 - 2000 = -5200; other 20800 - 21000 - 4000 = -4200.
  // C = 6.576 t: export remainder 6.576 - 8.6 = -2.024 t.
  Written('.');
  EXPECT_EQ(ChildNames(evl.select_single_node("PrimaryEnergy")),
            (std::vector<std::string>{
                "Qprim_EnergyRelArea", "Qprim_FloorArea", "Qprim_Heating", "Qprim_Heating_InclAuxE",
                "Qprim_Cooling", "Qprim_Cooling_InclAuxE", "Qprim_Ventilation", "Qprim_Ventilation_InclAuxE",
                "Qprim_HotWater", "Qprim_HotWater_InclAuxE", "Qprim_Humidity", "Qprim_Humidity_InclAuxE",
                "Qprim_Lighting", "Qprim_AuxEnergy", "Qprim_Export", "Qprim_Other_InclAuxE", "Qprim_Total"}));
  // The two areas differ on purpose, 20800 / 100 = 208 and 20800 / 80 = 260, so a mix-up of the
  // areas would show.
  EXPECT_EQ(ValueAt(evl, "PrimaryEnergy/Qprim_EnergyRelArea"), "208.000");
  EXPECT_EQ(ValueAt(evl, "PrimaryEnergy/Qprim_FloorArea"), "260.000");
  EXPECT_EQ(ValueAt(evl, "PrimaryEnergy/Qprim_Heating_InclAuxE"), "21");
  EXPECT_EQ(ValueAt(evl, "PrimaryEnergy/Qprim_Export"), "-5.2");
  EXPECT_EQ(ValueAt(evl, "PrimaryEnergy/Qprim_Other_InclAuxE"), "-4.2");
  EXPECT_EQ(ValueAt(evl, "PrimaryEnergy/Qprim_Total"), "20.8");
  EXPECT_EQ(ChildNames(evl.select_single_node("CO2_Emissions")),
            (std::vector<std::string>{"CO2_EnergyRelArea", "CO2_FloorArea", "CO2_Heating", "CO2_Cooling",
                                      "CO2_Ventilation", "CO2_HotWater", "CO2_Humidity", "CO2_Lighting",
                                      "CO2_AuxEnergy", "CO2_Export", "CO2_Total"}));
  // The expected total is added in Single, as the writer does. A literal 6.576 would differ in the
  // last written digits.
  const float c = 8.6f + -2.024f;
  EXPECT_EQ(ValueAt(evl, "CO2_Emissions/CO2_Total"), GeneralText(c, '.'));
  EXPECT_EQ(ValueAt(evl, "CO2_Emissions/CO2_EnergyRelArea"), GeneralText(static_cast<double>(c) * 1000 / 100, '.'));
  // The subtraction runs in double with 0.6 widened from Single, repeating the writer's arithmetic
  // so that the texts match to the last digit.
  EXPECT_EQ(ValueAt(evl, "CO2_Emissions/CO2_Export"),
            GeneralText(static_cast<double>(c) - 6.0 - 2.0 - static_cast<double>(0.6f), '.'))
      << "negative, kept with its sign";

  // The exported amount of 2000 stays set, which proves that the flag alone suppresses the value.
  // The other remainder does not look at the export and keeps its -4.2.
  rc->carriers.PvExport.Aktivni = false;  // a remainder without active export is not shown as export
  Document again;
  Node inactive = *again.create_document_element("evlBuilding");
  ASSERT_TRUE(WriteCarrierResults(inactive, *rc, '.'));
  EXPECT_EQ(ValueAt(inactive, "PrimaryEnergy/Qprim_Export"), "0");
  EXPECT_EQ(ValueAt(inactive, "PrimaryEnergy/Qprim_Other_InclAuxE"), "-4.2");
}

TEST_F(CarrierResultsFixture, RemaindersWithinTheirThresholdsAreZero) {
  Carrier(0, "zemní plyn", 1000, 1000.4f, 0.2f);
  Building& b = building();
  b.Qpn_H = 1000;        // export remainder 0.4 kWh: within 0.5 kWh
  // The same Single as the carrier's primary energy, so the difference is exactly 0 and does not
  // rely on the much smaller limit for this remainder.
  b.Qpn_H_tot = 1000.4f; // other remainder 0 kWh
  b.CO2_H = 0.2f;
  // The export is active, so the zero expected below can come from the threshold alone.
  rc->carriers.PvExport.Aktivni = true;
  rc->carriers.PvExport.SkutExport[0] = 100;
  Written('.');
  EXPECT_EQ(ValueAt(evl, "PrimaryEnergy/Qprim_Export"), "0");
  EXPECT_EQ(ValueAt(evl, "PrimaryEnergy/Qprim_Other_InclAuxE"), "0");
  EXPECT_EQ(ValueAt(evl, "CO2_Emissions/CO2_Export"), "0");
}

// A generator's fuel is in its carrier's primary energy and emissions, and the generator's figures hold
// it: the export remainders take it off, so it does not show as exported electricity.
TEST_F(CarrierResultsFixture, GeneratorFuelIsNoExport) {
  Carrier(0, "zemní plyn", 1300, 1330, 0.266f);
  Building& b = building();
  b.Qpn_H = 1000;
  // 1330 - 1000 - 330 = 0. If the generator's part were not taken off, 0.33 MWh would appear as
  // export, because the export is active here.
  b.Qpn_G = 330;
  b.CO2_H = 0.2f;
  // 0.266 - 0.2 - 0.066 need not be exactly 0 in Singles. The limit of 0.0001 t turns such a
  // rounding rest into a plain 0.
  b.CO2_G = 0.066f;
  rc->carriers.PvExport.Aktivni = true;
  rc->carriers.PvExport.SkutExport[0] = 100;
  Written('.');
  EXPECT_EQ(ValueAt(evl, "PrimaryEnergy/Qprim_Export"), "0");
  EXPECT_EQ(ValueAt(evl, "CO2_Emissions/CO2_Export"), "0");
  EXPECT_EQ(ValueAt(evl, "PrimaryEnergy/Qprim_Total"), "1.33");
}

TEST_F(CarrierResultsFixture, BuildingWithoutCarriersOrArea) {
  // Excluding the single zone makes both areas 0, so together with the missing carriers each
  // quotient has a zero denominator.
  rc->Zones.At(1).Zahrnout = false;
  Written(',');
  EXPECT_EQ(ChildNames(evl.select_single_node("EnergyCarriers")), std::vector<std::string>{"TotNumber"});
  EXPECT_EQ(ValueAt(evl, "EnergyCarriers/TotNumber"), "0");
  EXPECT_EQ(ValueAt(evl, "PrimaryEnergy/Qprim_Total"), "0");
  // Fixed decimals are kept for zero, whereas the emissions per area below are written in the
  // general form as a bare 0.
  EXPECT_EQ(ValueAt(evl, "PrimaryEnergy/Qprim_EnergyRelArea"), "0,000");
  EXPECT_EQ(ValueAt(evl, "CO2_Emissions/CO2_Total"), "0");
  EXPECT_EQ(ValueAt(evl, "CO2_Emissions/CO2_FloorArea"), "0");
  // The whole document is searched, so the check also covers numbers that are not compared one by
  // one. Dividing the zero totals by a zero area would yield an undefined number.
  const std::string bytes = SerializeResultsDocument(doc);
  EXPECT_EQ(bytes.find("NAN"), std::string::npos);
  EXPECT_EQ(bytes.find("INF"), std::string::npos);
}

}  // namespace
}  // namespace calc
