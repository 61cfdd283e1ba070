// Section G, blocks 7 to 9: cogeneration units by location, the solar thermal and the photovoltaic line.
#include "main/certificate/section_g_production.h"

#include <gtest/gtest.h>

#include "main/certificate/section_test_support.h"

namespace certificate {
namespace {

// Runs the production blocks on one results document that holds all three kinds of system, then on
// empty results. The helper builds a cogeneration unit with fixed outputs and efficiencies,
// leaving the location and the energy used to the caller. Several elements are left out or set to
// a limit value to show which cells turn into dashes, zeros or blanks.
std::string Unit(int n, const std::string& location, const std::string& use) {
  const std::string tag = "Device_" + std::to_string(n);
  return "<" + tag + "><Device_Location>" + location + "</Device_Location><Device_ID>KVET" + std::to_string(n) +
         "</Device_ID><Device_Name>Jednotka</Device_Name><Device_EnergyCarrier>zemní plyn</Device_EnergyCarrier>"
         "<Device_Q_use>" + use + "</Device_Q_use><Device_Output_El>0</Device_Output_El><Device_Eff_El>33"
         "</Device_Eff_El><Device_Output_Heat>20</Device_Output_Heat><Device_Eff_Heat>52</Device_Eff_Heat>"
         "<Device_ElectrProduction>150</Device_ElectrProduction><Device_HeatUsage>80</Device_HeatUsage></" + tag + ">";
}

TEST_F(SectionTest, SectionGProductionBlocks) {
  // Unit 2 has a location that is neither 0 nor 1, so it must not appear in either block. The
  // collector area of 0 tests the guarded division, and the efficiency of exactly 1 must leave its
  // cell empty.
  const std::string results =
      "<evlBuilding><HVAC><CombinedHeatPower><NumberOfDevices>3</NumberOfDevices>" + Unit(1, "1", "80") +
      Unit(2, "2", "0") + Unit(3, "1", "150") +
      "</CombinedHeatPower><SolarCollectors><NumberOfSystems>1</NumberOfSystems><ID>SK1</ID><SC_Name>Kolektory"
      "</SC_Name><SC_Usage>TV</SC_Usage><SC_TotalArea>0</SC_TotalArea><SC_TotalNumber>4</SC_TotalNumber>"
      "<SC_HeatUsage>1200</SC_HeatUsage></SolarCollectors><PhotovoltaicPanels><NumberOfSystems>1</NumberOfSystems>"
      "<ID>FV1</ID><PV_Name>Panely</PV_Name><PV_TotalArea>20</PV_TotalArea><PV_MeanEfficiency>1</PV_MeanEfficiency>"
      "<PV_ElectricityProduction>3000</PV_ElectricityProduction><PV_ElectricityUsage>2300</PV_ElectricityUsage>"
      "</PhotovoltaicPanels></HVAC><EnergyProduction><PV_UsedIn><PV_Use_Annual>0.0855</PV_Use_Annual></PV_UsedIn>"
      "<PV_Export><PV_Exp_Annual>2.2145</PV_Exp_Annual></PV_Export></EnergyProduction></evlBuilding>";
  // With no unit at location 0, block 7a is left out together with its title. The used energy of
  // 80 kWh is written as 0,080 and that of 150 kWh as 0,2, on either side of the 0.1 MWh limit.
  const std::vector<std::string> expected = {
      "$$G_TechnickeSystemyBudovy_7b_KombinovanaVyrobaElektrinyATepla",
      "KVET1|Jednotka|zemní plyn|0,080|-|33,0 %|20,0|52,0 %|85,0|0,2|0,0|0,0|0,1",
      "KVET3|Jednotka|zemní plyn|0,2|-|33,0 %|20,0|52,0 %|85,0|0,2|0,0|0,0|0,1",
      "$$G_TechnickeSystemyBudovy_8_SolarniTermickySystem",
      "SK1|Kolektory|TV||0,00|4|-|0,0|1,2|-",
      "$$G_TechnickeSystemyBudovy_9_FotovoltaickySystem",
      "FV1|Panely||20,00||||-|||3,0|0,086|2,2",  // the use and the export on their own, not their sum
  };
  EXPECT_EQ(Write(results, ',', WriteCertificateSectionGSolarSystems), expected);
  // Empty results have no counts, so none of the three blocks writes even a title.
  EXPECT_TRUE(Write("", ',', WriteCertificateSectionGSolarSystems).empty());
}

}  // namespace
}  // namespace certificate
