// The first page: class boundaries, requirement line, carrier shares with the remaining slice and the
// PV electricity used in the building, indicators without class, and the signature block.
#include "main/certificate/first_page.h"

#include <gtest/gtest.h>

#include "main/certificate/section_test_support.h"
#include "common/document_date.h"

namespace certificate {
namespace {

// Runs WriteCertificateFirstPage over task values, options and a results XML, and compares the
// text lines it writes. Carriers builds the list of delivered energies, with the count first and
// the tags numbered from 1, and the first test puts that list inside the evaluated building's
// element. That test compares the whole page, so order and number of lines count; the second
// writes the page twice from empty results and looks at single positions. Task and options are
// fixture members, so they have to be set before the call to Write that should see them.
std::string Carriers(const std::vector<std::pair<std::string, std::string>>& carriers) {
  std::string xml = "<EnergyCarriers><TotNumber>" + std::to_string(carriers.size()) + "</TotNumber>";
  for (std::size_t n = 0; n < carriers.size(); ++n) {
    const std::string tag = "EnergyCarrier" + std::to_string(n + 1);
    xml += "<" + tag + "><Name>" + carriers[n].first + "</Name><EnergyUse><Qfuel_Total>" + carriers[n].second +
           "</Qfuel_Total></EnergyUse></" + tag + ">";
  }
  return xml + "</EnergyCarriers>";
}

TEST_F(SectionTest, FirstPageWritesItsFiveBlocks) {
  task.set_text("Ulice", "Polní");
  task.set_text("CisloDomu", "12");
  task.set_text("PSC", "74300");
  task.set_text("Obec", "Mošnov");
  task.set_i16("Uroven", 2);
  task.set_i16("AktualniDatum", 1);
  task.set_text("EvidCisloPENB", "EC-1");
  // None of the expected lines below carries this path.
  options.PhotoPath = "/neni/foto.jpg";
  // Several inputs here differ from their printed form: the class " B " comes out without its
  // blanks, 95.5 is rounded to 96, and cooling has class G but a value of 0, which gives an empty
  // pair.
  const std::string results =
      "<EnergyRelevantArea>160</EnergyRelevantArea><Assessment><PrimaryEnergyUse><Qprim_refBuilding_ABC_EnergyRelArea>"
      "100</Qprim_refBuilding_ABC_EnergyRelArea><Qprim_Classif> B </Qprim_Classif></PrimaryEnergyUse>"
      "<Directive_264_2020_OverallEvaluation><Requirements>YES</Requirements><RequirementsFulfilled>YES"
      "</RequirementsFulfilled></Directive_264_2020_OverallEvaluation><TotalEnergyUse><Quse_refBuilding_ABC_EnergyRelArea>100"
      "</Quse_refBuilding_ABC_EnergyRelArea></TotalEnergyUse><EnergyUse_Cooling><QuseC_Classif>G</QuseC_Classif>"
      "<QuseC_evlBuilding_EnergyRelArea>0</QuseC_evlBuilding_EnergyRelArea></EnergyUse_Cooling><EnergyUse_Ventilation>"
      "<QuseF_Classif>D</QuseF_Classif><QuseF_evlBuilding_EnergyRelArea>0.34</QuseF_evlBuilding_EnergyRelArea>"
      "</EnergyUse_Ventilation><EnergyUse_HotWater><QuseW_Classif>B</QuseW_Classif><QuseW_evlBuilding>0.05</QuseW_evlBuilding>"
      "<QuseW_evlBuilding_EnergyRelArea>0</QuseW_evlBuilding_EnergyRelArea></EnergyUse_HotWater><EnergyUse_Heating><QuseH_Classif>C</QuseH_Classif>"
      "<QuseH_evlBuilding_EnergyRelArea>82</QuseH_evlBuilding_EnergyRelArea></EnergyUse_Heating></Assessment>"
      "<evlBuilding><PrimaryEnergy><Qprim_EnergyRelArea>95.5</Qprim_EnergyRelArea></PrimaryEnergy><EnergyUse>"
      "<Qfuel_Total><Qfuel_Annual>31.5</Qfuel_Annual></Qfuel_Total></EnergyUse>"
      "<EnergyProduction><PV_UsedIn><PV_Use_Annual>1.5</PV_Use_Annual></PV_UsedIn></EnergyProduction>" +
      Carriers({{"zemní plyn", "4"}, {"hnědé uhlí", "4"}, {"topný olej", "4"}, {"dřevěné peletky", "4"},
                {"solární energie", "4"}, {"odpadní teplo z technologie", "4"}, {"ostatní SZTE", "3"}, {"můj", "3"},
                {"elektřina z FV užitá v budově", "1.5"}}) +
      "</evlBuilding>";
  const auto lines = Write(results, ',', [](DataFile& f, const CertificateSource& s) { WriteCertificateFirstPage(f, s, 0); });
  std::tm epoch{};
  const std::time_t zero = 0;
  // Local time, not UTC, so the expected date follows the time zone of the machine: in a zone
  // behind UTC, time 0 still falls on 31 December 1969.
  localtime_r(&zero, &epoch);
  // The shares are parts of the 31.5 in Qfuel_Annual. A carrier of 4 gives 4 / 31.5 = 12.7 %,
  // solar energy with the panels' 1.5 gives 5.5 or 17.5 %, and the two carriers of 3 without a
  // slice of their own add up to 6 or 19.0 %. Both rows of class limits belong to a reference
  // value of 100.
  const std::vector<std::string> expected = {
      "$$__PrvniStranka_0_Hlavicka",
      "Polní 12",
      "74300 Mošnov",
      ", ",
      "",
      "160,0",
      "",
      "$$__PrvniStranka_1_KlasifikacniTrida",
      "80|120|160|230|300|370",
      "B|96",
      "Požadavky pro výstavbu<br />nové budovy od 1.1.2022|jsou SPLNĚNY",
      "70|90|120|150|200|250",
      "$$__PrvniStranka_2_RozdeleniDodaneEnergie",
      // The panels' electricity used in the building is a carrier of the environmental energy, counted once.
      "Energie prostředí - 5,5 (17,5 %)|17,5|#FCDA05",
      "Zemní plyn - 4,0 (12,7 %)|12,7|#DB3435",
      "Tuhá fosilní paliva - 4,0 (12,7 %)|12,7|#373737",
      "Topný olej - 4,0 (12,7 %)|12,7|#844858",
      "Dřevěné peletky - 4,0 (12,7 %)|12,7|#62B777",
      "Odpadní teplo - 4,0 (12,7 %)|12,7|#DEF664",
      "Zbylé energonositele - 6,0 (19,0 %)|19,0|#808080",
      "$$__PrvniStranka_3_UkazateleEnergerickeNarocnosti",
      "0,00|",
      "0|",
      "0|",
      "82,0|C",
      "|",  // a use the building does not have: no class even when the results give one
      "0,3|D",
      "|",
      "0,3|B",  // 50 kWh over 160 m²: the annual value, where the per-area one is rounded to 0
      "|",
      "$$__PrvniStranka_4_Podpis",
      "",
      "",
      "",
      "EC-1",
      common::DocumentDateText(epoch),
      "",
  };
  EXPECT_EQ(lines, expected);
}

TEST_F(SectionTest, FirstPageWithoutRequirementsOrDeliveredEnergy) {
  // With this value the line names no verdict but says that no requirement is set.
  task.set_i16("Pozadavek", 4);
  auto lines = Write("", '.', [](DataFile& f, const CertificateSource& s) { WriteCertificateFirstPage(f, s, 0); });
  EXPECT_EQ(lines[10], "Požadavek vyhlášky<br />na energetickou náročnost|není stanoven");
  EXPECT_EQ(lines[11], "|||||");  // no reference building: no delivered-energy limits
  EXPECT_EQ(lines[12], "$$__PrvniStranka_2_RozdeleniDodaneEnergie");
  // The next block's heading follows at once: without delivered energy the block of shares is a
  // heading with no slices.
  EXPECT_EQ(lines[13], "$$__PrvniStranka_3_UkazateleEnergerickeNarocnosti");
  // The fixture keeps its task between the two writes, so the value has to be set back. The
  // results are still empty, which leaves the part after the bar empty instead of a verdict.
  task.set_i16("Pozadavek", 0);
  lines = Write("", '.', [](DataFile& f, const CertificateSource& s) { WriteCertificateFirstPage(f, s, 0); });
  EXPECT_EQ(lines[10], "Požadavky pro změnu<br />dokončené budovy|");
}

}  // namespace
}  // namespace certificate
