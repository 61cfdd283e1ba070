// A building heated by a cogeneration unit: the fuel the unit burns for the electricity the building
// exports is delivered energy that no carrier of the results holds. The first page, section B and
// section D count it with the unit's fuel, so that the carriers make the building's delivered energy.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "main/certificate/first_page.h"
#include "main/certificate/section_b.h"
#include "main/certificate/section_d.h"
#include "main/certificate/section_test_support.h"

namespace certificate {
namespace {

// 10 MWh delivered in January: the unit's gas for heat 5, the unit's electricity used for lighting 1
// (the gas behind it, by its factors), grid electricity for lighting 1, and 3 MWh of gas for the
// electricity exported, which only the compensation energy holds. A generator adds the fuel it burns
// beyond its electricity: in the gas carrier's other purposes and in the compensation energy alike.
std::string CogenerationResults(bool with_unit, double generator = 0) {
  const std::string month1 = "<Month1>", end1 = "</Month1>";
  const auto carrier = [&](int n, const char* name, const char* pe, const char* co2, const char* heating,
                           const char* lighting, double other = 0) {
    const std::string tag = "EnergyCarrier" + std::to_string(n);
    const double total = std::stod(heating) + std::stod(lighting) + other;
    const std::string t = std::to_string(total);
    return "<" + tag + "><Name>" + name + "</Name><PEFactor>" + pe + "</PEFactor><CO2Factor>" + co2 +
           "</CO2Factor><EnergyUse><Qfuel_Total>" + t + "</Qfuel_Total><Qfuel_Heating>" + heating +
           "</Qfuel_Heating><Qfuel_Lighting>" + lighting + "</Qfuel_Lighting><Qfuel_Other>" + std::to_string(other) +
           "</Qfuel_Other></EnergyUse><MonthlyEnergyUse>" +
           month1 + t + end1 + "</MonthlyEnergyUse></" + tag + ">";
  };
  const std::string compensation = std::to_string(3 + generator), delivered = std::to_string(10 + generator);
  std::string xml =
      "<evlBuilding><EnergyUse><Heating_Total><QfuelH_Annual>5</QfuelH_Annual><QfuelH_Month1>5</QfuelH_Month1>"
      "</Heating_Total><Lighting_Total><QfuelL_Annual>2</QfuelL_Annual><QfuelL_Month1>2</QfuelL_Month1>"
      "</Lighting_Total><ExportElectr_Total><QfuelK_Annual>" + compensation + "</QfuelK_Annual><QfuelK_Month1>" +
      compensation + "</QfuelK_Month1></ExportElectr_Total><Qfuel_Total><Qfuel_Annual>" + delivered +
      "</Qfuel_Annual><Qfuel_Month1>" + delivered + "</Qfuel_Month1></Qfuel_Total></EnergyUse>";
  if (with_unit)
    xml += "<EnergyProduction><CHP_Factors><CHP_PEFactor_ElUse>1</CHP_PEFactor_ElUse><CHP_CO2Factor_ElUse>0.19999"
           "</CHP_CO2Factor_ElUse></CHP_Factors><CHP_ElectrProduction><CHP_ElProd_Annual>2.5</CHP_ElProd_Annual>"
           "</CHP_ElectrProduction></EnergyProduction>";
  return "<EnergyRelevantArea>100</EnergyRelevantArea>" + xml + "<EnergyCarriers><TotNumber>3</TotNumber>" + carrier(1, "zemní plyn", "1.00", "0.2000", "5", "0", generator) +
         carrier(2, "elektřina ze sítě", "2.10", "0.8600", "0", "1") +
         carrier(3, "elektřina z KVET užitá v budově", "1.00", "0.2000", "0", "1") + "</EnergyCarriers></evlBuilding>";
}

std::vector<std::string> Block(const std::vector<std::string>& lines, const std::string& heading) {
  auto at = std::find(lines.begin(), lines.end(), heading);
  std::vector<std::string> block;
  if (at == lines.end()) return block;
  for (++at; at != lines.end() && at->rfind("$$", 0) != 0; ++at) block.push_back(*at);
  return block;
}

TEST_F(SectionTest, CogenerationFuelForExportCountsWithTheUnitsFuel) {
  const std::string results = CogenerationResults(true);
  const auto first = Write(results, ',', [](DataFile& f, const CertificateSource& s) { WriteCertificateFirstPage(f, s, 0); });
  EXPECT_EQ(Block(first, "$$__PrvniStranka_2_RozdeleniDodaneEnergie"),
            (std::vector<std::string>{"Zemní plyn - 9,0 (90,0 %)|90,0|#DB3435", "Elektřina - 1,0 (10,0 %)|10,0|#6A6A6C"}));

  const auto b = Write(results, ',', [](DataFile& f, const CertificateSource& s) { WriteCertificateSectionB(f, s); });
  // Heating, cooling, ventilation, humidity, hot water, lighting, other and the row's total.
  EXPECT_EQ(Block(b, "$$B_CelkovaDodanaEnergie_1_Paliva"),
            (std::vector<std::string>{
                "Zemní plyn|50,0 %|5,00|-|-|-|-|-|-|-|-|10,0 %|1,00|30,0 %|3,00|90,0 %|9,00",
                "Elektřina|-|-|-|-|-|-|-|-|-|-|10,0 %|1,00|-|-|10,0 %|1,00"}));

  const auto d = Write(results, ',', [](DataFile& f, const CertificateSource& s) { WriteCertificateSectionD(f, s); });
  const auto balance = Block(d, "$$D_RocniPrubehDodaneEnergie_1a_BilanceDleEnergonositelu");
  ASSERT_EQ(balance.size(), 3u);
  EXPECT_TRUE(balance[0].starts_with("Celkem|10,00|")) << balance[0];
  EXPECT_TRUE(balance[1].starts_with("Zemní plyn|9,00|")) << balance[1];
  EXPECT_TRUE(balance[2].starts_with("Elektřina|1,00|")) << balance[2];
}

TEST_F(SectionTest, GeneratorFuelBesideACogenerationUnitCountsOnce) {
  // 12 MWh delivered: the generator's 2 MWh are in the gas carrier, so only the unit's 3 MWh for
  // export are beside the carriers.
  const std::string results = CogenerationResults(true, 2);
  const auto first = Write(results, ',', [](DataFile& f, const CertificateSource& s) { WriteCertificateFirstPage(f, s, 0); });
  EXPECT_EQ(Block(first, "$$__PrvniStranka_2_RozdeleniDodaneEnergie"),
            (std::vector<std::string>{"Zemní plyn - 11,0 (91,7 %)|91,7|#DB3435", "Elektřina - 1,0 (8,3 %)|8,3|#6A6A6C"}));
  const auto b = Write(results, ',', [](DataFile& f, const CertificateSource& s) { WriteCertificateSectionB(f, s); });
  const auto rows = Block(b, "$$B_CelkovaDodanaEnergie_1_Paliva");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_TRUE(rows[0].ends_with("|91,7 %|11,00")) << rows[0];
  const auto d = Write(results, ',', [](DataFile& f, const CertificateSource& s) { WriteCertificateSectionD(f, s); });
  const auto balance = Block(d, "$$D_RocniPrubehDodaneEnergie_1a_BilanceDleEnergonositelu");
  ASSERT_EQ(balance.size(), 3u);
  EXPECT_TRUE(balance[0].starts_with("Celkem|12,00|")) << balance[0];
  EXPECT_TRUE(balance[1].starts_with("Zemní plyn|11,00|")) << balance[1];
}

TEST_F(SectionTest, CompensationWithoutCogenerationElectricityStaysOutOfTheCarriers) {
  // The same energy without a unit's electricity (a generator's losses): not booked to any carrier.
  const auto first = Write(CogenerationResults(false), ',',
                           [](DataFile& f, const CertificateSource& s) { WriteCertificateFirstPage(f, s, 0); });
  EXPECT_EQ(Block(first, "$$__PrvniStranka_2_RozdeleniDodaneEnergie"),
            (std::vector<std::string>{"Zemní plyn - 6,0 (60,0 %)|60,0|#DB3435", "Elektřina - 1,0 (10,0 %)|10,0|#6A6A6C"}));
}

}  // namespace
}  // namespace certificate
