// Section E: the worked heating and cooling examples, and the modes no zone uses or without need.
#include "main/certificate/section_e.h"

#include <gtest/gtest.h>

#include "main/certificate/section_test_support.h"

namespace certificate {
namespace {

// Each zone carries just one of the two elements. Cooling is therefore found only by looking past
// the first zone, and a zone lacking the element must not count as using the mode.
std::string Zones(const std::string& heating, const std::string& cooling) {
  return "<Zones><TotNumber>2</TotNumber><Zone1><Heating>" + heating + "</Heating></Zone1><Zone2><Cooling>" + cooling +
         "</Cooling></Zone2></Zones>";
}

// The figures agree with each other: the envelope terms 20, 10, 5, 12 and 3 make 50, with
// ventilation 20 and leakages 5 the loss is 75, and less gains of 23 that leaves the need of 52.
// Two pairs are equal on purpose of the tie rule: wall and ventilation at 20, ground and leakages
// at 5. Four loss terms are absent and must give no row.
const char* kHeatingResults =
    "<EnergyNeedForHeating><Qh_EnergyNeed><Qh_Annual>52</Qh_Annual></Qh_EnergyNeed>"
    "<QHnd_EnergyRelArea>104</QHnd_EnergyRelArea><AnnualBalance><TransHeatLoss_WholeEnvelope>50"
    "</TransHeatLoss_WholeEnvelope><VentHeatLoss_FlowIn>20</VentHeatLoss_FlowIn><VentHeatLoss_Leakages>5"
    "</VentHeatLoss_Leakages><TotHeatLoss>75</TotHeatLoss><UtilHeatGains_Solar>10</UtilHeatGains_Solar>"
    "<UtilHeatGains_People>5</UtilHeatGains_People><UtilHeatGains_Appliances>8</UtilHeatGains_Appliances>"
    "<UtilHeatGains_Total>23</UtilHeatGains_Total><TransHeatLoss_External_Wall>20</TransHeatLoss_External_Wall>"
    "<TransHeatLoss_Roof>10</TransHeatLoss_Roof><TransHeatLoss_Constr_Ground>5</TransHeatLoss_Constr_Ground>"
    "<TransHeatLoss_Window>12</TransHeatLoss_Window><TransHeatLoss_Joints>3</TransHeatLoss_Joints>"
    "</AnnualBalance></EnergyNeedForHeating>";

// Gains of 6 and 9 leave 1 of the total 16 for the other gains. The losses 5, 2 and 0.5 with the
// reduction of 0.5 make 8, and 16 - 8 is the need.
const char* kCoolingResults =
    "<EnergyNeed><Cooling><QCnd_Annual>8</QCnd_Annual></Cooling></EnergyNeed><EnergyNeedForCooling>"
    "<QCnd_EnergyRelArea>16</QCnd_EnergyRelArea><AnnualBalance><InternalGains>6</InternalGains>"
    "<SolarGains_Total>9</SolarGains_Total><TotalGains>16</TotalGains><TransHeatLoss_WholeEnvelope>5"
    "</TransHeatLoss_WholeEnvelope><VentHeatLoss_FlowIn>2</VentHeatLoss_FlowIn><VentHeatLoss_Leakages>0.5"
    "</VentHeatLoss_Leakages><TotHeatLoss>8</TotHeatLoss><HeatLoss_ReducedOperation>0.5"
    "</HeatLoss_ReducedOperation></AnnualBalance></EnergyNeedForCooling>";

TEST_F(SectionTest, SectionEWritesTheWorkedHeatingAndCoolingExamples) {
  // The blanks and small letters in " yes " check that the zone text is trimmed and compared in
  // any letter case.
  const std::string results =
      "<evlBuilding>" + Zones(" yes ", "YES") + kHeatingResults + kCoolingResults + "</evlBuilding>";
  // The whole output is compared, so an extra, missing or moved line fails the test as well as a
  // wrong number.
  const std::vector<std::string> expected = {
      "$$E_BilanceTepelnychToku_0_Nadpis",
      "$$E_BilanceTepelnychToku_1a_BilanceProRezimVytapeni",
      "50.000|20.000|5.000|75.000",
      "10.000|5.000|8.000|23.000",
      "$$E_BilanceTepelnychToku_1b_PotrebaEnergieNaVytapeni",
      "52.000|104",
      "$$E_BilanceTepelnychToku_1c_Grafy",
      "$$E_BilanceTepelnychToku_1c_Grafy_BilancePotrebyEnergieNaPokrytiTepelneZtraty",
      "Stěny vnější (26.7 %)|26.7|#DB3435",
      "Větrání (26.6 %)|26.6|#0070C0",  // four shares of 26.67 and 6.67: the first three round up, so 100.0
      "Výplně otvorů (16.0 %)|16.0|#FCDA05",
      "Střechy (13.3 %)|13.3|#6A6A6C",
      "Kce k zemině (6.7 %)|6.7|#189746",
      "Netěsnosti (6.7 %)|6.7|#002060",
      "Tepelné vazby (4.0 %)|4.0|#F69431",
      "$$E_BilanceTepelnychToku_1c_Grafy_BilancePotrebyEnergieNaVytapeni",
      "Solární zisky (10.0)|10.00|#FCDA05",
      "Vnitřní zisky - lidé (5.0)|5.00|#002060",
      "Vnitřní zisky - ostatní (8.0)|8.00|#6A6A6C",
      "Potřeba energie<br />na vytápění (52.0)|52.00|#DB3435",
      "$$E_BilanceTepelnychToku_2a_BilanceProRezimChlazeni",
      "6.000|9.000|1.000|16.000",
      "5.000|2.000|0.500|8.000<br />(z toho 0.500 redukce chlazení)",
      "$$E_BilanceTepelnychToku_2b_PotrebaEnergieNaChlazeni",
      "8.000|16",
      "$$E_BilanceTepelnychToku_2c_Grafy",
      "$$E_BilanceTepelnychToku_2c_Grafy_BilanceTepelnychToku",
      "Vnitřní zisky (6.0)|6.00|#6A6A6C",
      "Solární zisky (9.0)|9.00|#FCDA05",
      "Ostatní zisky (1.0)|1.00|#DB3435",
      "$$E_BilanceTepelnychToku_2c_Grafy_BilancePotrebyEnergieNaChlazeni",
      "Prostup obálkou (5.0)|5.00|#DB3435",
      "Větrání (2.0)|2.00|#FCDA05",
      "Netěsnosti (0.5)|0.50|#002060",
      "Redukce chlazení (0.5)|0.50|#DEF664",
      "Potřeba energie<br />na chlazení (8.0)|8.00|#0070C0",
  };
  EXPECT_EQ(Write(results, '.', WriteCertificateSectionE), expected);
}

TEST_F(SectionTest, SectionEMarksUnusedModesAndModesWithoutNeed) {
  // Cooled but no cooling need; nothing heated although a heating need is in the results.
  const std::string results = "<evlBuilding>" + Zones("NO", "YES") + kHeatingResults + "</evlBuilding>";
  const std::string text = "neurčuje se - neexistuje potřeba energie na chlazení";
  // The cooling elements are absent and read as 0, which gives both the "neurčuje se" lines and
  // "0,000|0". No chart headings may follow for cooling.
  const std::vector<std::string> expected = {
      "$$E_BilanceTepelnychToku_0_Nadpis",
      "$$E_BilanceTepelnychToku_1_BilanceProRezimVytapeni_NeniRelevantni",
      "$$E_BilanceTepelnychToku_2a_BilanceProRezimChlazeni",
      text + "|" + text + "|" + text + "|" + text,
      text + "|" + text + "|" + text + "|" + text,
      "$$E_BilanceTepelnychToku_2b_PotrebaEnergieNaChlazeni",
      "0,000|0",
  };
  // The comma is the decimal separator, checked here through "0,000"; the other tests use a point.
  EXPECT_EQ(Write(results, ',', WriteCertificateSectionE), expected);
}

// The three parts of a balance line add up to its total as written: three gains of 1.0006 under 3.0018
// show as 1.001, 1.001 and 1.000 (each on its own would make 3.003).
TEST_F(SectionTest, SectionEBalancePartsAddUpToTheirTotal) {
  std::string results = "<evlBuilding>" + Zones("YES", "NO") + kHeatingResults + "</evlBuilding>";
  // Overwrites the gains inside the shared heating results, leaving the rest of the example as it
  // is.
  for (const auto& [gain, value] : {std::pair{"Solar", "1.0006"}, std::pair{"People", "1.0006"},
                                     std::pair{"Appliances", "1.0006"}, std::pair{"Total", "3.0018"}}) {
    const std::string tag = std::string("<UtilHeatGains_") + gain + ">";
    // Position just behind the opening tag; the text up to the next "<" is the old number. The tag
    // must be present, because the result of find is used unchecked.
    const std::size_t at = results.find(tag) + tag.size();
    results.replace(at, results.find('<', at) - at, value);
  }
  EXPECT_EQ(Write(results, '.', WriteCertificateSectionE).at(3), "1.001|1.001|1.000|3.002");
}

TEST_F(SectionTest, SectionELossChartLeavesOutNegativeTermsAndSaysSo) {
  std::string results = "<evlBuilding>" + Zones("YES", "NO") + kHeatingResults + "</evlBuilding>";
  // 22 is the length of the text searched for, tag and number together, so the closing tag stays
  // in place.
  results.replace(results.find("<TransHeatLoss_Roof>10"), 22, "<TransHeatLoss_Roof>-10");
  const auto lines = Write(results, '.', WriteCertificateSectionE);
  // The heading after the loss chart serves as the anchor, and the chart's rows are counted
  // backwards from it.
  const auto chart = std::find(lines.begin(), lines.end(), "$$E_BilanceTepelnychToku_1c_Grafy_BilancePotrebyEnergieNaVytapeni");
  // Has to stop the test, since the lines below step back from this iterator and dereference it.
  ASSERT_NE(chart, lines.end());
  EXPECT_EQ(*(chart - 1), "Graf nezobrazuje záporné hodnoty.|0|#FFFFFF");
  EXPECT_EQ(*(chart - 7), "Stěny vnější (30.8 %)|30.8|#DB3435");  // 20 of the 65 positive
  // The smallest of the six slices, 3 of 65, right before the message. The shares relate to the
  // sum of the positive terms, not to the total loss of 75 in the results.
  EXPECT_EQ(*(chart - 2), "Tepelné vazby (4.6 %)|4.6|#F69431");
}

}  // namespace
}  // namespace certificate
