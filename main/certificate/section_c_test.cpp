// Section C: the worked example with exported electricity, and a building without positive primary
// energy.
#include "main/certificate/section_c.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "main/certificate/section_test_support.h"

namespace certificate {
namespace {

std::string Carrier(int i, const std::string& name, const std::string& delivered, const std::string& primary,
                    const std::string& uses, const std::string& factor) {
  const std::string tag = "EnergyCarrier" + std::to_string(i);
  return "<" + tag + "><Name>" + name + "</Name><PEFactor>" + factor + "</PEFactor><EnergyUse><Qfuel_Total>" +
         delivered + "</Qfuel_Total></EnergyUse><PrimaryEnergy><Qprim_Total>" + primary + "</Qprim_Total>" + uses +
         "</PrimaryEnergy></" + tag + ">";
}

// A building of `count` carriers: its energy-relevant area, its primary energy and the purposes' elements.
std::string BuildingOf(const std::string& area, const std::string& total, const std::string& purposes,
                       const std::string& carriers, int count) {
  return "<EnergyRelevantArea>" + area + "</EnergyRelevantArea><evlBuilding><PrimaryEnergy><Qprim_Total>" + total +
         "</Qprim_Total>" + purposes + "</PrimaryEnergy><EnergyCarriers><TotNumber>" + std::to_string(count) +
         "</TotNumber>" + carriers + "</EnergyCarriers></evlBuilding>";
}

std::string Building(const std::string& carriers, int count, const std::string& total = "40") {
  return BuildingOf("100", total,
                    "<Qprim_Heating_InclAuxE>25</Qprim_Heating_InclAuxE><Qprim_HotWater_InclAuxE>6</Qprim_HotWater_InclAuxE>"
                    "<Qprim_Lighting>5</Qprim_Lighting>",
                    carriers, count);
}

TEST_F(SectionTest, SectionCWritesTheWorkedExample) {
  const std::string carriers =
      Carrier(1, "zemní plyn", "25", "25", "<Qprim_Heating>20</Qprim_Heating><Qprim_HotWater>5</Qprim_HotWater>", "1.0") +
      Carrier(2, "elektřina ze sítě", "7", "18.2",
              "<Qprim_Heating>5</Qprim_Heating><Qprim_HotWater>1</Qprim_HotWater><Qprim_Lighting>5</Qprim_Lighting>"
              "<Qprim_Other>7.2</Qprim_Other>", "2.6") +
      Carrier(3, "elektřina z FV exportovaná", "0", "-3.2", "<Qprim_Other>-3.2</Qprim_Other>", "2.6");
  const std::vector<std::string> expected = {
      "$$C_NeobnovitelnaPrimarniEnergie_0_Nadpis",
      "$$C_NeobnovitelnaPrimarniEnergie_1_Energonositele",
      "Zemní plyn|1.0|46.3 %|20.00|-|-|-|-|-|-|11.6 %|5.00|-|-|-|-|57.9 %|25.00",
      // Its shares rounded one by one would make 42.2 %, and the other column 9.3 %: as one table they
      // make the row's 42.1 % and the building's 92.6 %.
      "Elektřina|2.6|11.6 %|5.00|-|-|-|-|-|-|2.3 %|1.00|11.6 %|5.00|16.6 %|7.20|42.1 %|18.20",
      "Elektřina - dodávka mimo budovu|2.6|-|-|-|-|-|-|-|-|-|-|-|-|-7.4 %|-3.20|-7.4 %|-3.20",
      "$$C_NeobnovitelnaPrimarniEnergie_2_NeobnovitelnaPrimarniEnergie",
      "57.9 %|250|25.00|-|-|-|-|-|-|-|-|-|13.9 %|60|6.00|11.6 %|50|5.00|9.2 %|40|4.00|92.6 %|400|40.00",
      "$$C_NeobnovitelnaPrimarniEnergie_3_Grafy",
      "$$C_NeobnovitelnaPrimarniEnergie_3_Grafy_PodilDodaneEnergieDleUcelu",
      "Vytápění (57.9 %)|58|#DB3435",
      "Příprava teplé vody (13.9 %)|14|#FCDA05",
      "Osvětlení (11.6 %)|12|#6A6A6C",
      "Ostatní - zobrazitelná část (16.7 %)|17|#5B9BD5",
      "$$C_NeobnovitelnaPrimarniEnergie_3_Grafy_PodilDodaneEnergieDleEnergonositele",
      "Zemní plyn (57.9 %)|57.9|#DB3435",
      "Elektřina (42.1 %)|42.1|#6A6A6C",
      "Exportovaná elektřina - nelze zobrazit|0|#33CCFF",
  };
  EXPECT_EQ(Write(Building(carriers, 3), '.', WriteCertificateSectionC), expected);
}

TEST_F(SectionTest, SectionCBuildingLineWritesThePurposesAsTheRowsMakeThem) {
  // Gas 25 (heating 20, hot water 5) and electricity 5 (lighting 3, other 2) of 30: gas cannot write
  // both 66.7 and 16.7 % under its 83.3 %, so one of them and the building line's figure read 16.6 %.
  const std::string carriers =
      Carrier(1, "zemní plyn", "25", "25", "<Qprim_Heating>20</Qprim_Heating><Qprim_HotWater>5</Qprim_HotWater>", "1.0") +
      Carrier(2, "elektřina ze sítě", "5", "5", "<Qprim_Lighting>3</Qprim_Lighting><Qprim_Other>2</Qprim_Other>", "1.0");
  const std::string building = BuildingOf("100", "30",
                                          "<Qprim_Heating_InclAuxE>20</Qprim_Heating_InclAuxE>"
                                          "<Qprim_HotWater_InclAuxE>5</Qprim_HotWater_InclAuxE>"
                                          "<Qprim_Lighting>3</Qprim_Lighting>",
                                          carriers, 2);
  const auto lines = Write(building, '.', WriteCertificateSectionC);
  const auto row = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("Zemní plyn|"); });
  ASSERT_NE(row, lines.end());
  EXPECT_EQ(*row, "Zemní plyn|1.0|66.7 %|20.00|-|-|-|-|-|-|16.6 %|5.00|-|-|-|-|83.3 %|25.00");
  const auto line = std::find(lines.begin(), lines.end(), "$$C_NeobnovitelnaPrimarniEnergie_2_NeobnovitelnaPrimarniEnergie");
  ASSERT_NE(line, lines.end());
  EXPECT_TRUE(line[1].starts_with("66.7 %|200|20.00|-|-|-|-|-|-|-|-|-|16.6 %|50|5.00|10.0 %|30|3.00|6.7 %|20|2.00|")) << line[1];
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Příprava teplé vody (16.6 %)|17|#FCDA05"), lines.end());
}

// Cells on a half of their last place as their seven digits read (1234,565 and 1,005, whose singles lie
// a hair below) keep the figures they have on their own where the table needs no unit moved: cells whose
// binary remainders are larger but under the half (0,004995) do not take their units.
TEST_F(SectionTest, SectionCCellsOnAHalfRoundAsTheirDigitsRead) {
  const std::string carriers =
      Carrier(1, "zemní plyn", "1234.57", "1234.57",
              "<Qprim_Heating>1234.565</Qprim_Heating><Qprim_HotWater>0.004995</Qprim_HotWater>", "1.0") +
      Carrier(2, "elektřina ze sítě", "1.01", "1.01",
              "<Qprim_Heating>0.004995</Qprim_Heating><Qprim_HotWater>1.005</Qprim_HotWater>", "1.0");
  const std::string building = BuildingOf("100", "1235.58",
                                          "<Qprim_Heating_InclAuxE>1234.57</Qprim_Heating_InclAuxE>"
                                          "<Qprim_HotWater_InclAuxE>1.01</Qprim_HotWater_InclAuxE>",
                                          carriers, 2);
  const auto lines = Write(building, '.', WriteCertificateSectionC);
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[2], "Zemní plyn|1.0|99.9 %|1234.57|-|-|-|-|-|-|0.0 %|0.00|-|-|-|-|99.9 %|1234.57");
  EXPECT_EQ(lines[3], "Elektřina|1.0|0.0 %|0.00|-|-|-|-|-|-|0.1 %|1.01|-|-|-|-|0.1 %|1.01");
}

// Purposes that make the total but for the rounding of the stored figures leave no "other" use: no
// slice, hidden or shown, and no value in the building line.
TEST_F(SectionTest, SectionCCountsNoOtherUseForARoundingRemainder) {
  for (const char* total : {"36.003", "35.997"}) {
    const auto lines = Write(Building(Carrier(1, "zemní plyn", "36", "36", "<Qprim_Heating>25</Qprim_Heating>", "1.0"), 1, total),
                             ',', WriteCertificateSectionC);
    for (const auto& line : lines) EXPECT_FALSE(line.starts_with("Ostatní")) << total << ": " << line;
    EXPECT_TRUE(lines[4].ends_with("|-|-|-|100,0 %|360|36,00")) << total << ": " << lines[4];
  }
}

// More than seven categories: the table lists them by delivered energy (a tie to the lower category)
// and the negative one after them under its second label; the chart shows six and nets the rest
// against the negative total.
TEST_F(SectionTest, SectionCOrdersTheTableAndGroupsTheRestOfTheChart) {
  const std::pair<const char*, const char*> kinds[] = {
      {"zemní plyn", "10"}, {"černé uhlí", "9"},      {"propan butan/LPG", "8"},      {"topný olej", "7"},
      {"dřevěné peletky", "6"}, {"elektřina ze sítě", "6"}, {"kusové dřevo a štěpka", "5"},
      {"účinná SZTE s OZE nad 80%", "4"}};
  std::string carriers;
  int i = 0;
  for (const auto& [name, energy] : kinds) carriers += Carrier(++i, name, energy, energy, "", "1.0");
  carriers += Carrier(++i, "Můj nosič", "0", "-2", "", "1.0");
  const auto lines = Write(Building(carriers, i), '.', WriteCertificateSectionC);
  const auto block = [&](const std::string& heading, bool labels_only) {
    std::vector<std::string> found;
    auto line = std::find(lines.begin(), lines.end(), heading);
    for (++line; line != lines.end() && !line->starts_with("$$"); ++line)
      found.push_back(labels_only ? line->substr(0, line->find('|')) : *line);
    return found;
  };
  EXPECT_EQ(block("$$C_NeobnovitelnaPrimarniEnergie_1_Energonositele", true),
            (std::vector<std::string>{"Zemní plyn", "Tuhá fosilní paliva", "Propan-butan/LPG", "Topný olej",
                                      "Elektřina", "Dřevěné peletky", "Kusové dřevo, dřevní štěpka",
                                      "Účinná SZTE s OZE nad 80 %", "Jiné energonositele (např. uživat. definované)"}));
  EXPECT_EQ(block("$$C_NeobnovitelnaPrimarniEnergie_3_Grafy_PodilDodaneEnergieDleEnergonositele", false),
            (std::vector<std::string>{"Zemní plyn (18.2 %)|18.2|#DB3435", "Tuhá fosilní paliva (16.4 %)|16.4|#373737",
                                      "Propan-butan/LPG (14.5 %)|14.5|#F69431", "Topný olej (12.7 %)|12.7|#844858",
                                      "Elektřina (10.9 %)|10.9|#6A6A6C", "Dřevěné peletky (10.9 %)|10.9|#62B777",
                                      "Zbylé energonositele (12.7 %)|12.7|#808080"}));
}

// The charts write a carrier and the whole of the other uses as the table and the building line do: gas
// 50.05 % and electricity 49.95 % of 1000 MWh make 50.1 and 49.9 % as a set, and the other uses' 33.55 %
// yields to heating's equal remainder (33.35 %) to make 100 %.
TEST_F(SectionTest, SectionCChartsWriteTheSharesOfTheTableAndTheBuildingLine) {
  const std::string carriers =
      Carrier(1, "zemní plyn", "500.5", "500.5", "<Qprim_Heating>333.5</Qprim_Heating><Qprim_Other>167</Qprim_Other>", "1.0") +
      Carrier(2, "elektřina ze sítě", "190", "499.5", "<Qprim_HotWater>331</Qprim_HotWater><Qprim_Other>168.5</Qprim_Other>",
              "2.6");
  const std::string building = BuildingOf("1000", "1000",
                                          "<Qprim_Heating_InclAuxE>333.5</Qprim_Heating_InclAuxE>"
                                          "<Qprim_HotWater_InclAuxE>331</Qprim_HotWater_InclAuxE>",
                                          carriers, 2);
  const auto lines = Write(building, '.', WriteCertificateSectionC);
  ASSERT_GE(lines.size(), 13u);
  EXPECT_TRUE(lines[2].ends_with("|50.1 %|500.50")) << lines[2];
  EXPECT_TRUE(lines[3].ends_with("|49.9 %|499.50")) << lines[3];
  EXPECT_TRUE(lines[5].starts_with("33.4 %|334|333.50|")) << lines[5];
  EXPECT_TRUE(lines[5].ends_with("|33.5 %|335|335.50|100.0 %|1000|1000.00")) << lines[5];
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 8, lines.end()),
            (std::vector<std::string>{"Vytápění (33.4 %)|33|#DB3435", "Příprava teplé vody (33.1 %)|33|#FCDA05",
                                      "Ostatní (33.5 %)|34|#5B9BD5",
                                      "$$C_NeobnovitelnaPrimarniEnergie_3_Grafy_PodilDodaneEnergieDleEnergonositele",
                                      "Zemní plyn (50.1 %)|50.1|#DB3435", "Elektřina (49.9 %)|49.9|#6A6A6C"}));
}

TEST_F(SectionTest, SectionCWithoutPositivePrimaryEnergyShowsNoSharesAndNoCharts) {
  const auto lines =
      Write(Building(Carrier(1, "zemní plyn", "25", "-1", "<Qprim_Heating>-1</Qprim_Heating>", "1.0"), 1), ',',
            WriteCertificateSectionC);
  EXPECT_EQ(lines[2], "Zemní plyn|1,0|-|-1,00|-|-|-|-|-|-|-|-|-|-|-|-|-|-1,00");
  EXPECT_TRUE(lines[4].starts_with("-|250|25,00|")) << lines[4];
  const std::vector<std::string> nothing = {"Graf nelze zobrazit.|0|#FFFFFF",
                                            "Všechny dílčí složky primární energie jsou záporné nebo nulové.|0|#FFFFFF"};
  EXPECT_EQ(std::vector<std::string>(lines.end() - 2, lines.end()), nothing);
  EXPECT_EQ(std::vector<std::string>(lines.end() - 5, lines.end() - 3), nothing);
}

}  // namespace
}  // namespace certificate
