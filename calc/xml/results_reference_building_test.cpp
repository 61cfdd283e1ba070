// Tests of refBuilding: the included zones renumbered without gaps and their reference values, the two
// coefficient blocks and mean transmittances, the energy results of both variants with the carriers'
// factors, and the limited calculation that ends after the mean transmittance.
#include "calc/xml/results_reference_building.h"

#include <gtest/gtest.h>

#include "calc/xml/results_run_fixture.h"

namespace calc {
namespace {

using platform::xml::Document;
using platform::xml::Node;

// Checks refBuilding by writing it from a small run and reading the texts back by path. SetUp
// builds three zones with the middle one left out, each test changes the run where it needs to,
// and Written then produces a new document. The run belongs to the fixture, so a later call of
// Written sees earlier changes. RefAt reads one text below refBuilding and ChildNames gives the
// order of elements, which the tests check as well as the values.
struct ReferenceBuildingFixture : ResultsRunFixture {
  ConstructionLists lists;

  void SetUp() override {
    MakeRun(3, false);
    rc->task.Record.set_i16("Uroven", 0);
    Zone& z1 = rc->Zones.At(1);
    z1.Nazev = "Byty\x01" "A ";
    // The literal is split because \x would take the following A as another hexadecimal digit. The
    // control character and the trailing blank must come out as "Byty A".
    z1.Zahrnout = true;
    z1.EnVztPlocha = 0;        // heating need divided by 1
    z1.CelkObalPlocha = 200;
    z1.Hd = 40, z1.Hu = 10, z1.Hg = 6, z1.HtConstTemp = 4;  // Uem = 60 / 200 = 0.30
    z1.V = 400, z1.ProcentoVzduchu = 80;                    // gross volume 500
    z1.Vytapeni = true;
    z1.vyt_Ti.fill(20);
    z1.Chlazeni = true;        // cooled in the evaluated building only
    z1.Qh[0] = 1234.4f;
    // The three sets of coefficients have different sums, 60 without suffix, 44 for _ref and 30
    // for _ABC, so a block that read the wrong set would show a wrong number.
    z1.Hd_ref = 30, z1.HdTJ_ref = 5, z1.Hu_ref = 8, z1.Hg_ref = 4, z1.HtConstTemp_ref = 2, z1.Hv_ref = 11;
    z1.Hd_ABC = 20, z1.HdTJ_ABC = 3, z1.Hu_ABC = 6, z1.Hg_ABC = 3, z1.HtConstTemp_ABC = 1;
    // Left out in the middle, so that numbering by position and numbering by included zones give
    // different results.
    rc->Zones.At(2).Zahrnout = false;  // MakeRun includes every zone
    rc->Zones.At(2).Nazev = "Vynechaná";
    Zone& z3 = rc->Zones.At(3);
    z3.Nazev = "Kanceláře";
    z3.Zahrnout = true;
    z3.TypRefZony = 1;
    z3.EnVztPlocha = 100;
    // The reverse of zone 1: cooled in the reference building, with Chlazeni not set here.
    z3.Chlazeni_ref = true;
    z3.chlaz_Ti[0] = 26;
    z3.Qh[0] = 4040, z3.Qh_ABC = 3060, z3.RedukceNPE_ABC = 12.34f;
    // Set by hand because TotNumber is taken from this field and not counted from the flags.
    rc->zoneModel.IncludedZoneCount = 2;
  }

  // EXPECT_TRUE rather than ASSERT_TRUE, which cannot be used in a function that returns a value.
  Document Written(char separator = '.') {
    Document written;
    auto root = written.create_document_element("Building");
    EXPECT_TRUE(WriteReferenceBuildingResults(*root, *rc, lists, separator));
    return written;
  }
};

// The path is relative to refBuilding and is added to the failure message, which tells the cases
// of a loop apart.
std::string RefAt(const Document& doc, const std::string& path) {
  const Node n = doc.document_element().select_single_node("refBuilding/" + path);
  EXPECT_TRUE(n) << path;
  return n.text();
}

// Other kinds of node are skipped, so the list holds element names in document order.
std::vector<std::string> ChildNames(const Node& node) {
  std::vector<std::string> names;
  for (const Node& c : node.children())
    if (c.is_element()) names.push_back(c.name());
  return names;
}

TEST_F(ReferenceBuildingFixture, IncludedZonesWithTheirReferenceValues) {
  const Document doc = Written();
  EXPECT_EQ(RefAt(doc, "Zones/TotNumber"), "2");
  EXPECT_EQ(RefAt(doc, "Zones/Zone2/Name"), "Kanceláře") << "zone 3 is the second included zone";
  EXPECT_FALSE(doc.document_element().select_single_node("refBuilding/Zones/Zone3"));
  struct Case { const char* path; const char* text; };
  // The first entry names Case so that the type of the list can be deduced; the others can then be
  // plain braces. Needs per area: 1234.4 / 1 gives 1234, 4040 / 100 = 40.4 gives 40 and 3060 / 100
  // = 30.6 gives 31. Zone 3 has no envelope, hence "0" for Uem but "0.00" for its volume.
  for (const Case c : {Case{"Zone1/Name", "Byty A"}, {"Zone1/Uem", "0.30"}, {"Zone1/Volume", "500.00"},
                       {"Zone1/Heating", "YES"}, {"Zone1/Ti_Heating", "20.00"}, {"Zone1/Cooling", "NO"},
                       {"Zone1/Ti_Cooling", "-"}, {"Zone1/QH_need_EnergyRelArea", "1234"},
                       {"Zone1/PrimaryEnergyReduction", "3.0"}, {"Zone2/Uem", "0"}, {"Zone2/Volume", "0.00"},
                       {"Zone2/Heating", "NO"}, {"Zone2/Ti_Heating", "-"}, {"Zone2/Cooling", "YES"},
                       {"Zone2/Ti_Cooling", "26.00"}, {"Zone2/RefType", "1"}, {"Zone2/QH_need_EnergyRelArea", "40"},
                       {"Zone2/QH_need_EnergyRelArea_ABC", "31"}, {"Zone2/PrimaryEnergyReduction_ABC", "12.3"}})
    EXPECT_EQ(RefAt(doc, std::string("Zones/") + c.path), c.text) << c.path;
  // Compares the full list, so an added, missing or moved element fails even if the texts above
  // are right.
  EXPECT_EQ(ChildNames(doc.document_element().select_single_node("refBuilding/Zones/Zone1")),
            (std::vector<std::string>{"Name", "EnergyRelevantArea", "FloorArea", "TypeForCSN", "RefType",
                                      "EnvelopeArea", "Uem", "Volume", "TiM", "Heating", "Ti_Heating", "Cooling",
                                      "Ti_Cooling", "QH_need_EnergyRelArea", "QH_need_EnergyRelArea_ABC",
                                      "PrimaryEnergyReduction", "PrimaryEnergyReduction_ABC"}));
}

TEST_F(ReferenceBuildingFixture, PrimaryEnergyReductionByReferenceLevel) {
  // Zone 1 and zone 3 differ in TypRefZony, so one run covers both kinds of zone at level 1; the
  // second run changes the building type alone.
  rc->task.Record.set_i16("Uroven", 1);
  rc->task.Record.set_i16("TypBudovy", 0);
  Document doc = Written();
  EXPECT_EQ(RefAt(doc, "Zones/Zone1/PrimaryEnergyReduction"), "25.0") << "residential zone of a family house";
  EXPECT_EQ(RefAt(doc, "Zones/Zone2/PrimaryEnergyReduction"), "10.0") << "non-residential zone";
  rc->task.Record.set_i16("TypBudovy", 2);
  doc = Written();
  EXPECT_EQ(RefAt(doc, "Zones/Zone1/PrimaryEnergyReduction"), "20.0");
}

TEST_F(ReferenceBuildingFixture, CoefficientBlocksAndMeanTransmittance) {
  // With a comma as separator: values with fixed decimals show it, while whole numbers in the
  // general form, such as 44 and 200, have none.
  const Document doc = Written(',');
  // Level 2 (the task's): Hd 30 - bridges 5 = 25, Ht = 30 + 8 + 4 + 2 = 44, H = 44 + 11 = 55.
  struct Case { const char* path; const char* text; };
  // Hd is written without the thermal bridges, which appear as Htj: 30 - 5 = 25, and for 2022 20 -
  // 3 = 17. The mean values are 44 / 200 = 0.22 and 30 / 200 = 0.15.
  for (const Case c : {Case{"HeatTransferCoeffs/H", "55,000"}, {"HeatTransferCoeffs/Hv", "11,000"},
                       {"HeatTransferCoeffs/Ht/Ht", "44,000"}, {"HeatTransferCoeffs/Ht/Hd", "25,000"},
                       {"HeatTransferCoeffs/Ht/Htj", "5,000"}, {"HeatTransferCoeffs/Ht/Hs", "0,000"},
                       // 2022: Ht = 20 + 6 + 3 + 1 = 30 with the ventilation of level 2: H = 41.
                       {"HeatTransferCoeffs_NZEB2022/H", "41,000"}, {"HeatTransferCoeffs_NZEB2022/Hv", "11,000"},
                       {"HeatTransferCoeffs_NZEB2022/Ht/Hd", "17,000"}, {"HeatTransferCoeffs_NZEB2022/Ht/Hs", "0,000"},
                       {"MeanTransmittance/Ht", "44"}, {"MeanTransmittance/A", "200"},
                       {"MeanTransmittance/Uem", "0,22"}, {"MeanTransmittance_NZEB2022/Uem", "0,15"}})
    EXPECT_EQ(RefAt(doc, c.path), c.text) << c.path;
}

TEST_F(ReferenceBuildingFixture, LimitedCalculationEndsAfterTheMeanTransmittance) {
  rc->options.AverageTransmittanceOnly = true;
  // Zone 1 was the one zone with an envelope, so the total area is 0 and the guarded division must
  // give 0.00.
  rc->Zones.At(1).CelkObalPlocha = 0;
  const Document doc = Written();
  // Constructions is expected although the lists are empty, and nothing may follow
  // MeanTransmittance.
  EXPECT_EQ(ChildNames(doc.document_element().select_single_node("refBuilding")),
            (std::vector<std::string>{"Ti_Heating", "Zones", "HeatTransferCoeffs_NZEB2022", "HeatTransferCoeffs",
                                      "Constructions", "MeanTransmittance_NZEB2022", "MeanTransmittance"}));
  EXPECT_EQ(RefAt(doc, "MeanTransmittance/A"), "0");
  EXPECT_EQ(RefAt(doc, "MeanTransmittance/Uem"), "0.00");
  EXPECT_EQ(RefAt(doc, "Ti_Heating/Ti_Month12"), "20.0");
}

TEST_F(ReferenceBuildingFixture, EnergyResultsOfBothVariants) {
  Building& ref = rc->buildings.ReferenceBuilding;
  // This Single is really 12345.599609375, which is why the annual value expected below has so
  // many digits. Zone 3 supplies the whole floor area of 100, so the value per area is 123.456.
  ref.sum_Qh[0] = 12345.6f;
  ref.sum_Qfuel[0] = 20000;
  // Set for month 3 alone: the annual value must stay 0, which shows that it is read from index 0
  // and not summed.
  ref.sum_QfuelAuxC[3] = 500;
  ref.sum_UtF_H[1] = 0.5f;
  ref.CelkPrimEnergie = 24000;
  // The highest index, so two carriers are written.
  ref.PocetEN = 1;
  ref.NameEN[0] = "elektřina";
  ref.QfEN[0][0] = 20000, ref.QpnEN[0] = 24000, ref.QcEN[0] = 4;
  ref.NameEN[1] = "dřevo";
  ref.QpnEN[1] = 100, ref.QcEN[1] = 0.5f;  // no delivered energy
  ref.CO2_H = 1;
  // The copy has to follow the assignments above, or the two variants would differ in the
  // comparison below.
  rc->buildings.ReferenceBuildingABC = ref;  // reference level 2: a copy
  const Document doc = Written();
  struct Case { const char* path; const char* text; };
  // The CO2 total is 4 + 0.5 = 4.5 from the carriers, not the 1 set for heating, and per area it
  // is 1000 * 4.5 / 100 = 45.
  for (const Case c : {Case{"EnergyNeedForHeating/Qh_EnergyNeed/Qh_Annual", "12.345599609375"},
                       {"EnergyNeedForHeating/QHnd_EnergyRelArea", "123.456"},
                       {"EnergyNeedForHeating/UtFH_UtilFactor/UtFH_Month1", "0.5"},
                       {"EnergyUse/Qfuel_EnergyRelArea", "200.000"},
                       {"EnergyUse/Cooling_AuxE/QauxC_Annual", "0"},
                       {"EnergyUse/Cooling_AuxE/QuseC_Month3", "0.5"},
                       {"EnergyCarriers/TotNumber", "2"},
                       {"EnergyCarriers/EnergyCarrier1/PEFactor", "1.20"},
                       {"EnergyCarriers/EnergyCarrier1/CO2Factor", "0.2000"},
                       {"EnergyCarriers/EnergyCarrier1/Qfuel", "20"},
                       {"EnergyCarriers/EnergyCarrier1/Qprim", "24"},
                       {"EnergyCarriers/EnergyCarrier1/CO2", "4"},
                       {"EnergyCarriers/EnergyCarrier2/PEFactor", "0.00"},
                       {"EnergyCarriers/EnergyCarrier2/CO2Factor", "0.00"},
                       {"EnergyCarriers/EnergyCarrier2/Qprim", "0.1"},
                       {"PrimaryEnergy/Qprim_EnergyRelArea", "240.000"},
                       {"PrimaryEnergy/Qprim_Total", "24"},
                       {"CO2_Emissions/CO2_Total", "4.5"},
                       {"CO2_Emissions/CO2_EnergyRelArea", "45"},
                       {"CO2_Emissions/CO2_Heating", "1"}})
    EXPECT_EQ(RefAt(doc, c.path), c.text) << c.path;
  // Compares the text of the whole blocks, as both variants hold the same values.
  for (const char* twin : {"EnergyNeedForHeating", "EnergyNeed", "EnergyUse"})
    EXPECT_EQ(RefAt(doc, std::string(twin) + "_NZEB2022"), RefAt(doc, twin)) << twin;
  EXPECT_EQ(RefAt(doc, "PrimaryEnergy_NZEB2022/Qprim_Total"), "24");
  const std::vector<std::string> children = ChildNames(doc.document_element().select_single_node("refBuilding"));
  // Seven elements up to the mean transmittances and ten with energy results. ASSERT stops the
  // test here, so back() is not reached with a wrong or empty list.
  ASSERT_EQ(children.size(), 17u);
  EXPECT_EQ(children.back(), "CO2_Emissions");
}

TEST_F(ReferenceBuildingFixture, NoEnergyReferenceAreaGivesZeroPerArea) {
  // Zone 1 already has no area, so this brings the total to 0.
  rc->Zones.At(3).EnVztPlocha = 0;
  rc->buildings.ReferenceBuilding.sum_Qfuel[0] = 5000;
  rc->buildings.ReferenceBuilding.PocetEN = 0;
  // Energy and CO2 are not 0, so the zeros expected for them can come only from the missing area.
  rc->buildings.ReferenceBuilding.QcEN[0] = 3;
  const Document doc = Written(',');
  EXPECT_EQ(RefAt(doc, "EnergyUse/Qfuel_EnergyRelArea"), "0,000");
  EXPECT_EQ(RefAt(doc, "EnergyNeedForHeating/QHnd_EnergyRelArea"), "0,000");
  EXPECT_EQ(RefAt(doc, "PrimaryEnergy/Qprim_EnergyRelArea"), "0,000");
  EXPECT_EQ(RefAt(doc, "CO2_Emissions/CO2_EnergyRelArea"), "0");
}

}  // namespace
}  // namespace calc
