// Tests of EnergyUse, EnergyProduction and WasteHeatUsage: element names and order (the cooling
// auxiliary energy's months under the cooling use's names), MWh values with sums of purposes, the
// specific value per area in both separators, the export factors as stored Singles, the cogeneration
// heat from the heat share, the total export, and no number text that is not a number.
#include "calc/xml/results_energy_use.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/xml/results_run_fixture.h"
#include "calc/xml/results_serializer.h"
#include "platform/xml/xml_document.h"

namespace calc {
namespace {

using platform::xml::Document;
using platform::xml::Node;

// Two included zones of 100 m2 energy reference area and 80 m2 net floor area together.
struct EnergyUseFixture : ResultsRunFixture {
  // MakeRun has to come first, because the zone records are reached through rc. The areas are
  // split unevenly (60 + 40 and 50 + 30), so a quotient taken over one zone alone would show:
  // 25000 / 60 gives 416.667, not 250.
  void SetUp() override {
    MakeRun(2, false);
    rc->Zones.At(1).EnVztPlocha = 60;
    rc->Zones.At(1).CistaPodlPlocha = 50;
    rc->Zones.At(2).EnVztPlocha = 40;
    rc->Zones.At(2).CistaPodlPlocha = 30;
  }

  Building& building() { return rc->buildings.EvaluatedBuilding; }

  // Each call appends another set of sections below the same evl, so a test calls this once and
  // uses a document of its own for a second run. The check is EXPECT_TRUE because the ASSERT
  // macros return without a value and cannot stand in a function that returns a Node.
  Node Written(char separator) {
    EXPECT_TRUE(WriteEnergyUseResults(evl, *rc, separator));
    return evl;
  }
};

// Names come in document order with repeats kept, so comparing the whole vector checks order,
// completeness and absence of extra elements at once.
std::vector<std::string> ChildNames(const Node& node) {
  std::vector<std::string> names;
  for (const Node& child : node.children()) names.push_back(std::string(child.name()));
  return names;
}

std::string ValueAt(const Node& node, const char* path) { return node.select_single_node(path).text(); }

TEST_F(EnergyUseFixture, SectionsAndSeriesInTheirOrderWithThirteenValuesEach) {
  Written('.');
  EXPECT_EQ(ChildNames(evl), (std::vector<std::string>{"EnergyUse", "EnergyProduction", "WasteHeatUsage"}));
  const std::vector<std::string> use = ChildNames(evl.select_single_node("EnergyUse"));
  EXPECT_EQ(use, (std::vector<std::string>{
                     "Qfuel_EnergyRelArea", "Qfuel_FloorArea", "Heating_Use", "Heating_AuxE", "Heating_Total",
                     "Cooling_Use", "Cooling_AuxE", "Cooling_Total", "HotWater_Use", "HotWater_AuxE",
                     "HotWater_Total", "Lighting_Total", "Ventilation_Use", "Ventilation_AuxE",
                     "Ventilation_Total", "Humidity_Use", "Humidity_AuxE", "Humidity_Total", "AuxEnergy_Total",
                     "ExportElectr_Total", "Qfuel_Total"}));
  EXPECT_EQ(ChildNames(evl.select_single_node("EnergyProduction")),
            (std::vector<std::string>{"CHP_Factors", "CHP_HeatProduction", "CHP_ElectrProduction",
                                      "CHP_ElectrExport", "CHP_ElectrUsedIn", "PV_Factors", "PV_Production",
                                      "PV_Export", "PV_UsedIn", "TotalElectrExport", "SC_Factors",
                                      "SC_Production", "SC_HotWater", "SC_Heating", "SC_Cooling"}));
  EXPECT_EQ(ChildNames(evl.select_single_node("WasteHeatUsage")),
            (std::vector<std::string>{"AvailableWasteHeat", "WasteHeatUsed_HotWater", "WasteHeatUsed_Heating",
                                      "WasteHeatUsed_Total"}));
  // No energy is set in this test, so every value must be a plain "0". That covers 19 series of
  // EnergyUse, 12 of EnergyProduction and 4 of WasteHeatUsage.
  for (const Node& section : evl.children())
    for (const Node& series : section.children()) {
      const std::string name(series.name());
      // The two values per area hold text directly and the factor elements hold single factors, so
      // neither has thirteen children. The choice goes by substring: a series with "Factors" or
      // "Area" in its name would not be counted here.
      if (name.find("Factors") != std::string::npos || name.find("Area") != std::string::npos) continue;
      EXPECT_EQ(ChildNames(series).size(), 13u) << name;
      for (const Node& value : series.children()) EXPECT_EQ(value.text(), "0") << name;
    }

  std::vector<std::string> cooling_aux{"QauxC_Annual"};
  for (int m = 1; m <= 12; ++m) cooling_aux.push_back("QuseC_Month" + std::to_string(m));
  EXPECT_EQ(ChildNames(evl.select_single_node("EnergyUse/Cooling_AuxE")), cooling_aux);
  EXPECT_EQ(ChildNames(evl.select_single_node("EnergyProduction/TotalElectrExport")).front(), "ElExp_Annual");
  EXPECT_EQ(ChildNames(evl.select_single_node("EnergyProduction/CHP_Factors")),
            (std::vector<std::string>{"CHP_PEFactor_ElUse", "CHP_CO2Factor_ElUse", "CHP_PEFactor_ElExp",
                                      "CHP_CO2Factor_ElExp"}));
}

TEST_F(EnergyUseFixture, DeliveredEnergyInMWhWithTheSumsOfPurposesAndPerArea) {
  // Element 0 is the year and 1 to 12 are the months. The year is read from its own element and
  // not summed from the months: here it becomes 12.5 MWh in total while the only month set gives
  // 2.75.
  building().sum_QfuelH[0] = 12000;
  building().sum_QfuelAuxH[0] = 500;
  building().sum_QfuelH[1] = 2500;
  building().sum_QfuelAuxH[1] = 250;
  building().sum_QfuelAuxC[7] = 125;
  building().sum_Qfuel[0] = 25000;  // 25000 / 100 m2 = 250; / 80 m2 = 312.5
  building().sum_Qodpad_TV[3] = 1000;
  building().sum_Qodpad_H[3] = 2000;
  // AvailableWasteHeat is read from this cooling series: 4000 kWh becomes 4 MWh.
  building().sum_Qc[0] = 4000;

  const Node point = Written('.');
  // Values per area stay in kWh/m2 and always carry three decimals, unlike the MWh series, which
  // drop trailing zeros.
  EXPECT_EQ(ValueAt(point, "EnergyUse/Qfuel_EnergyRelArea"), "250.000");
  EXPECT_EQ(ValueAt(point, "EnergyUse/Qfuel_FloorArea"), "312.500");
  EXPECT_EQ(ValueAt(point, "EnergyUse/Heating_Use/QuseH_Annual"), "12");
  EXPECT_EQ(ValueAt(point, "EnergyUse/Heating_AuxE/QauxH_Annual"), "0.5");
  EXPECT_EQ(ValueAt(point, "EnergyUse/Heating_Total/QfuelH_Annual"), "12.5");
  EXPECT_EQ(ValueAt(point, "EnergyUse/Heating_Total/QfuelH_Month1"), "2.75");
  // Use and auxiliary energy share the month names, so only the parent in the path tells them
  // apart. The pair of checks proves that the 125 kWh land in one and not in the other.
  EXPECT_EQ(ValueAt(point, "EnergyUse/Cooling_AuxE/QuseC_Month7"), "0.125");
  EXPECT_EQ(ValueAt(point, "EnergyUse/Cooling_Use/QuseC_Month7"), "0");
  // The total comes from its own stored series: the purposes set above add up to far less than 25
  // MWh.
  EXPECT_EQ(ValueAt(point, "EnergyUse/Qfuel_Total/Qfuel_Annual"), "25");
  EXPECT_EQ(ValueAt(point, "WasteHeatUsage/AvailableWasteHeat/AWH_Annual"), "4");
  // Hot water and heating are added for the month: 1000 + 2000 kWh = 3 MWh.
  EXPECT_EQ(ValueAt(point, "WasteHeatUsage/WasteHeatUsed_Total/WasteHeat_Total_Month3"), "3");

  Document comma_doc;
  Node comma = *comma_doc.create_document_element("evlBuilding");
  ASSERT_TRUE(WriteEnergyUseResults(comma, *rc, ','));
  EXPECT_EQ(ValueAt(comma, "EnergyUse/Qfuel_FloorArea"), "312,500");
  EXPECT_EQ(ValueAt(comma, "EnergyUse/Heating_Total/QfuelH_Annual"), "12,5");
}

TEST_F(EnergyUseFixture, ProductionFactorsHeatShareAndTotalExport) {
  rc->carriers.PvExport.fNPE = common::ExportedElectricityPrimaryFactor(common::FactorEdition::kDecree2020);
  rc->carriers.PvExport.fCO2 = common::kExportedElectricityCo2Factor;
  rc->carriers.PvExport.SkutExport[0] = 1500;
  rc->carriers.ChpExport.SkutExport[0] = 500;
  // The values are positional: heat share in percent, then the primary energy and CO2 factors of
  // the electricity used.
  rc->carriers.chpResults = {40, 1.5f, 0.25f};
  building().sum_QfuelCHP[0] = 1000;  // 1000 kWh x 40 % = 0.4 MWh of heat
  building().sum_QfuelCHP[1] = 1;     // 0.4 kWh, held as a Single
  building().sum_Qsc_tot[2] = 300;

  Written('.');
  // A Single holds -2.6 only approximately; widened to double and written with 15 significant
  // digits, it shows the stored value.
  EXPECT_EQ(ValueAt(evl, "EnergyProduction/PV_Factors/PV_PEFactor_ElExp"), "-2.59999990463257");
  EXPECT_EQ(ValueAt(evl, "EnergyProduction/PV_Factors/PV_CO2Factor_ElExp"), "-1.01199996471405");
  EXPECT_EQ(ValueAt(evl, "EnergyProduction/PV_Factors/PV_PEFactor_ElUse"), "0");
  EXPECT_EQ(ValueAt(evl, "EnergyProduction/SC_Factors/SC_CO2Factor"), "0");
  EXPECT_EQ(ValueAt(evl, "EnergyProduction/CHP_Factors/CHP_PEFactor_ElUse"), "1.5");
  EXPECT_EQ(ValueAt(evl, "EnergyProduction/CHP_Factors/CHP_CO2Factor_ElUse"), "0.25");
  EXPECT_EQ(ValueAt(evl, "EnergyProduction/CHP_HeatProduction/CHP_Heat_Annual"), "0.4");
  // The order of rounding is visible here: 1 x 40 % is first held as the Single
  // 0.4000000059604645, then divided by 1000 in double precision.
  EXPECT_EQ(ValueAt(evl, "EnergyProduction/CHP_HeatProduction/CHP_Heat_Month1"), "0.000400000005960464");
  // The total is the sum of both export records, 1500 + 500 kWh, with no stored total behind it.
  EXPECT_EQ(ValueAt(evl, "EnergyProduction/TotalElectrExport/ElExp_Annual"), "2");
  EXPECT_EQ(ValueAt(evl, "EnergyProduction/PV_Export/PV_Exp_Annual"), "1.5");
  EXPECT_EQ(ValueAt(evl, "EnergyProduction/SC_Production/SC_Prod_Month2"), "0.3");

  // The fuel series keep their 1000 and 1 kWh, so the zeros expected below can come only from the
  // share.
  rc->carriers.chpResults.HeatShare = 0;
  Document again;
  Node none = *again.create_document_element("evlBuilding");
  ASSERT_TRUE(WriteEnergyUseResults(none, *rc, '.'));
  for (const Node& value : none.select_single_node("EnergyProduction/CHP_HeatProduction").children())
    EXPECT_EQ(value.text(), "0");
}

// The zones keep their areas but are excluded, so both divisors become 0. The nonzero energy makes
// this a division of 25000 by 0, which would give infinity if it were carried out.
TEST_F(EnergyUseFixture, NoAreaGivesZeroAndNoTextThatIsNotANumber) {
  rc->Zones.At(1).Zahrnout = false;
  rc->Zones.At(2).Zahrnout = false;
  building().sum_Qfuel[0] = 25000;
  Written(',');
  // Searching the serialized document covers every element of all three sections, without a path
  // for each.
  const std::string bytes = SerializeResultsDocument(doc);
  EXPECT_NE(bytes.find("<Qfuel_EnergyRelArea>0,000</Qfuel_EnergyRelArea>"), std::string::npos);
  EXPECT_NE(bytes.find("<Qfuel_FloorArea>0,000</Qfuel_FloorArea>"), std::string::npos);
  EXPECT_EQ(bytes.find("NAN"), std::string::npos);
  EXPECT_EQ(bytes.find("INF"), std::string::npos);
}

}  // namespace
}  // namespace calc
