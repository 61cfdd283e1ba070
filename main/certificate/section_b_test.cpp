// Section B: the worked example, the carrier chart's remaining slice and the category rules.
#include "main/certificate/section_b.h"

#include <gtest/gtest.h>

#include "main/certificate/carrier_category.h"
#include "main/certificate/first_page.h"
#include "main/certificate/section_test_support.h"

namespace certificate {
namespace {

// Checks the lines section B writes, using results XML put together by two string builders: one
// makes a numbered carrier element, the other wraps the carriers in a building with fixed purpose
// figures. The fixture's Write runs a section writer over that XML with a chosen decimal separator
// and returns the lines, which the tests compare in full, by position or after searching for a
// heading. The last test needs no document and calls the category functions directly.
std::string Carrier(int i, const std::string& name, const std::string& total, const std::string& uses,
                     const std::string& extra = "") {
  const std::string tag = "EnergyCarrier" + std::to_string(i);
  // The name is padded with a blank on both sides, so the expected rows also depend on trimming:
  // the lookup itself compares names exactly.
  return "<" + tag + "><Name> " + name + " </Name>" + extra + "<EnergyUse><Qfuel_Total>" + total + "</Qfuel_Total>" +
         uses + "</EnergyUse></" + tag + ">";
}

// The purposes stay at 20, 5 and 3 whatever total is passed, so the default of 30 leaves 2 for the
// other uses. The assessment figures fit the area of 100 (20 * 1000 / 100 = 200) and do not follow
// total either. count is not derived from carriers and must match the elements passed.
std::string Building(const std::string& carriers, int count, const std::string& total = "30") {
  return "<EnergyRelevantArea>100</EnergyRelevantArea><evlBuilding><EnergyUse><Qfuel_Total><Qfuel_Annual>" + total +
         "</Qfuel_Annual></Qfuel_Total><Heating_Total><QfuelH_Annual>20</QfuelH_Annual></Heating_Total>"
         "<HotWater_Total><QfuelW_Annual>5</QfuelW_Annual></HotWater_Total><Lighting_Total><QfuelL_Annual>3"
         "</QfuelL_Annual></Lighting_Total></EnergyUse><EnergyCarriers><TotNumber>" + std::to_string(count) +
         "</TotNumber>" + carriers + "</EnergyCarriers></evlBuilding><Assessment>"
         "<EnergyUse_Heating><QuseH_evlBuilding_EnergyRelArea>200</QuseH_evlBuilding_EnergyRelArea></EnergyUse_Heating>"
         "<EnergyUse_HotWater><QuseW_evlBuilding_EnergyRelArea>50</QuseW_evlBuilding_EnergyRelArea></EnergyUse_HotWater>"
         "<EnergyUse_Lighting><QuseL_evlBuilding_EnergyRelArea>30</QuseL_evlBuilding_EnergyRelArea></EnergyUse_Lighting>"
         "<TotalEnergyUse><Quse_evlBuilding_EnergyRelArea>300</Quse_evlBuilding_EnergyRelArea></TotalEnergyUse>"
         "</Assessment>";
}

TEST_F(SectionTest, SectionBWritesTheWorkedExample) {
  // Gas is used for 20 + 5 and electricity for 3 + 2, so the rows add up to their totals and the
  // columns to the building's 20, 5, 3 and the remaining 2.
  const std::string carriers =
      Carrier(1, "zemní plyn", "25", "<Qfuel_Heating>20</Qfuel_Heating><Qfuel_HotWater>5</Qfuel_HotWater>") +
      Carrier(2, "elektřina ze sítě", "5", "<Qfuel_Lighting>3</Qfuel_Lighting><Qfuel_Other>2</Qfuel_Other>");
  // Hot water is 5 of 30, or 16,67 %, and reads 16,6 % because 66,7 + 16,6 makes the gas row's
  // 83,3. The number after a purpose's label is a whole percentage, and these may miss 100: here
  // 67 + 17 + 10 + 7 = 101. The carrier chart repeats the tenth of the label instead.
  const std::vector<std::string> expected = {
      "$$B_CelkovaDodanaEnergie_0_Nadpis",
      "$$B_CelkovaDodanaEnergie_1_Paliva",
      // The rows make their carriers' shares (83,3 + 16,7) and the columns the purposes' shares (100 %):
      // gas cannot write both 66,7 and 16,7, so its earlier cell of the two equal remainders goes up ...
      "Zemní plyn|66,7 %|20,00|-|-|-|-|-|-|16,6 %|5,00|-|-|-|-|83,3 %|25,00",
      "Elektřina|-|-|-|-|-|-|-|-|-|-|10,0 %|3,00|6,7 %|2,00|16,7 %|5,00",
      "$$B_CelkovaDodanaEnergie_2_EnergieOkolnihoProstredi_NeniRelevantni",
      "$$B_CelkovaDodanaEnergie_2b_CelkovaDodanaEnergie",
      // ... and every purpose reads here and in the chart as the rows make it.
      "66,7 %|200|20,00|-|-|-|-|-|-|-|-|-|16,6 %|50|5,00|10,0 %|30|3,00|6,7 %|20|2,00|100,0 %|300|30,00",
      "$$B_CelkovaDodanaEnergie_2c_Grafy",
      "$$B_CelkovaDodanaEnergie_2c_Grafy_PodilDodaneEnergieDleUcelu",
      "Vytápění (66,7 %)|67|#DB3435",
      "Příprava teplé vody (16,6 %)|17|#FCDA05",
      "Osvětlení (10,0 %)|10|#6A6A6C",
      "Ostatní (6,7 %)|7|#5B9BD5",
      "$$B_CelkovaDodanaEnergie_2c_Grafy_PodilDodaneEnergieDleEnergonositele",
      "Zemní plyn (83,3 %)|83,3|#DB3435",
      "Elektřina (16,7 %)|16,7|#6A6A6C",
  };
  EXPECT_EQ(Write(Building(carriers, 2), ',', WriteCertificateSectionB), expected);
}

TEST_F(SectionTest, SectionBPutsEnvironmentalEnergyAndWasteHeatInBlock2aAndGroupsTheRestOfTheChart) {
  // Eight categories with equal totals but the last two: the six first in category order, then the rest.
  const char* names[] = {"zemní plyn", "hnědé uhlí", "topný olej", "dřevěné peletky", "solární energie",
                         "odpadní teplo z technologie", "ostatní SZTE", "můj nosič"};
  // The totals make the building's 30, so a share is 4 / 30 = 13.33 % or 3 / 30 = 10 %. Six times
  // 13.3 and twice 10.0 give 99.8, which leaves two tenths to hand out.
  const char* totals[] = {"4", "4", "4", "4", "4", "4", "3", "3"};
  std::string carriers;
  for (int i = 0; i < 8; ++i) carriers += Carrier(i + 1, names[i], totals[i], "");
  const auto lines = Write(Building(carriers, 8), '.', WriteCertificateSectionB);
  const auto block2a = std::find(lines.begin(), lines.end(), "$$B_CelkovaDodanaEnergie_2a_EnergieOkolnihoProstredi");
  ASSERT_NE(block2a, lines.end());
  EXPECT_TRUE(block2a[1].starts_with("Energie okolního prostředí|"));
  EXPECT_TRUE(block2a[2].starts_with("Odpadní teplo z technologie|"));
  const auto chart = std::find(lines.begin(), lines.end(), "$$B_CelkovaDodanaEnergie_2c_Grafy_PodilDodaneEnergieDleEnergonositele");
  // The carrier chart is the last block, so whatever follows its heading is a slice.
  const std::vector<std::string> slices(chart + 1, lines.end());
  // The shares are rounded as one set, so they make 100 %: the tenths left over go to the first two.
  const std::vector<std::string> expected = {
      "Zemní plyn (13.4 %)|13.4|#DB3435",        "Tuhá fosilní paliva (13.4 %)|13.4|#373737",
      "Topný olej (13.3 %)|13.3|#844858",        "Dřevěné peletky (13.3 %)|13.3|#62B777",
      "Energie prostředí (13.3 %)|13.3|#FCDA05", "Odpadní teplo (13.3 %)|13.3|#DEF664",
      "Zbylé energonositele (20.0 %)|20.0|#808080",
  };
  EXPECT_EQ(slices, expected);
  // The table's whole share of a carrier is the chart's (and page 1's) share of it.
  const auto gas = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("Zemní plyn|"); });
  ASSERT_NE(gas, lines.end());
  EXPECT_TRUE(gas->ends_with("|13.4 %|4.00")) << *gas;
}

// Eight categories: the six largest have their own slices, and each reads as its row of the table and
// its line on page 1, though rounding the slices as a set of their own would give the third one 12,6 %.
TEST_F(SectionTest, SectionBChartAndFirstPageWriteACarrierAsItsRow) {
  const char* names[] = {"zemní plyn",      "hnědé uhlí",            "propan butan/LPG", "topný olej",
                         "elektřina ze sítě", "dřevěné peletky", "kusové dřevo a štěpka", "ostatní SZTE"};
  std::string carriers;
  // Of 1000, 125.45 is 12,545 % and 123.65 is 12,365 %. Rounded down, the eight give 6 * 12,5 + 2
  // * 12,3 = 99,6. Two of the four missing tenths go to the larger remainders, making 12,4 twice,
  // and two to the first of the equal ones, making 12,6. The group is then 24,8.
  for (int i = 0; i < 8; ++i) carriers += Carrier(i + 1, names[i], i < 6 ? "125.45" : "123.65", "");
  const std::string results = Building(carriers, 8, "1000");
  const auto lines = Write(results, ',', WriteCertificateSectionB);
  const auto row = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("Propan-butan/LPG|"); });
  ASSERT_NE(row, lines.end());
  EXPECT_TRUE(row->ends_with("|12,5 %|125,45")) << *row;
  const auto chart = std::find(lines.begin(), lines.end(), "$$B_CelkovaDodanaEnergie_2c_Grafy_PodilDodaneEnergieDleEnergonositele");
  const std::vector<std::string> expected = {
      "Zemní plyn (12,6 %)|12,6|#DB3435",        "Tuhá fosilní paliva (12,6 %)|12,6|#373737",
      "Propan-butan/LPG (12,5 %)|12,5|#F69431",  "Topný olej (12,5 %)|12,5|#844858",
      "Elektřina (12,5 %)|12,5|#6A6A6C",         "Dřevěné peletky (12,5 %)|12,5|#62B777",
      "Zbylé energonositele (24,8 %)|24,8|#808080",
  };
  EXPECT_EQ(std::vector<std::string>(chart + 1, lines.end()), expected);
  // The lambda fixes the third argument of the first page's writer, as Write passes a file and a
  // source.
  const auto page = Write(results, ',', [](DataFile& file, const CertificateSource& s) { WriteCertificateFirstPage(file, s, 0); });
  const auto shares = std::find(page.begin(), page.end(), "$$__PrvniStranka_2_RozdeleniDodaneEnergie");
  ASSERT_NE(shares, page.end());
  // Index 0 is the heading, so 3 is the third carrier and 7 the line after the six largest.
  EXPECT_EQ(shares[3], "Propan-butan/LPG - 125,5 (12,5 %)|12,5|#F69431");
  EXPECT_EQ(shares[7], "Zbylé energonositele - 247,3 (24,8 %)|24,8|#808080");
}

TEST_F(SectionTest, SectionBWithoutDeliveredEnergyKeepsRowsButNoShares) {
  // The carrier keeps its 25 and the building its purposes and assessment figures, yet a total of
  // 0 turns the numbers of both lines into dashes.
  const auto lines = Write(Building(Carrier(1, "zemní plyn", "25", ""), 1, "0"), ',', WriteCertificateSectionB);
  EXPECT_EQ(lines[2], "Zemní plyn|-|-|-|-|-|-|-|-|-|-|-|-|-|-|-|-");
  // Eight groups of share, value per area and value: seven purposes and the total.
  EXPECT_EQ(lines[5], "-|-|-|-|-|-|-|-|-|-|-|-|-|-|-|-|-|-|-|-|-|-|-|-");
  // A heading as the last line means that the carrier chart has no slices.
  EXPECT_EQ(lines.back(), "$$B_CelkovaDodanaEnergie_2c_Grafy_PodilDodaneEnergieDleEnergonositele");
}

TEST(CarrierCategory, NamesAndCogenerationFactors) {
  // One struct serves both tables: the name cases do not use the factors, and the factor cases do
  // not use the name.
  struct Case {
    const char* name;
    float pe, co2;
    int category;
  };
  const Case cases[] = {
      {"zemní plyn", 0, 0, 1},
      {" elektřina z FV užitá v budově ", 0, 0, 8},
      {"Zemní plyn", 0, 0, 14},  // names compare exactly
      {"obecný energonositel (individuální zadání)", 0, 0, 14},
  };
  for (const Case& c : cases) EXPECT_EQ(CarrierCategoryByName(c.name), c.category) << c.name;
  EXPECT_EQ(CarrierCategoryByName("elektřina z KVET užitá v budově"), 0);
  // The first two cases share 1.0 and differ in the second number alone, as do the two with 1.2,
  // so both numbers take part in the choice.
  const Case factors[] = {{"", 1.0f, 0.2f, 1},   {"", 1.0f, 0.352f, 2}, {"", 1.2f, 0.279f, 4}, {"", 2.6f, 0.86f, 5},
                          {"", 0.005f, 0, 8},   {"", 0.9f, 0.5f, 10},  {"", 1.2f, 0.5f, 12},  {"", 3.0f, 1.0f, 14}};
  for (const Case& c : factors) EXPECT_EQ(ClassifyCarrierByFactors(c.pe, c.co2), c.category) << c.pe << " " << c.co2;
}

}  // namespace
}  // namespace certificate
