// Section G, heating and cooling: the worked examples (inside and outside boiler with the computed
// solar thermal cells), a heat pump, and chillers of the special types.
#include "main/certificate/section_g_heating_cooling.h"

#include <gtest/gtest.h>

#include "main/certificate/section_test_support.h"

namespace certificate {
namespace {

// Checks the heating and cooling tables line by line against results built from a few fixed
// devices. The helpers nest into each other: device contents go into a numbered list with its
// count, and that list goes into the HVAC element of the building. Most cases vary only the
// location or type of the same boiler or chiller, so a changed cell can be traced to that one
// input. The remaining devices exist to test the computed solar cells and the types without source
// data.
std::string Devices(const std::string& system, const std::vector<std::string>& devices) {
  std::string xml = "<" + system + "><NumberOfDevices>" + std::to_string(devices.size()) + "</NumberOfDevices>";
  for (std::size_t n = 0; n < devices.size(); ++n) {
    // The results number their devices from 1, while the vector starts at 0.
    const std::string tag = "Device_" + std::to_string(n + 1);
    xml += "<" + tag + ">" + devices[n] + "</" + tag + ">";
  }
  return xml + "</" + system + ">";
}

// Location and type are the only inputs that vary. The energies are in kWh, so 12000 used appears
// as 12.0 and the outside loss of 60 as 0.060, with three decimals because it is below 0.1 MWh.
std::string Boiler(const std::string& location, const std::string& type = "0") {
  return "<Device_ID>K1</Device_ID><Device_Name>Kotel</Device_Name><Device_Type>" + type +
         "</Device_Type><Device_Location>" + location + "</Device_Location><Device_Output_Heat>24</Device_Output_Heat>"
         "<Device_EnergyCarrier>zemní plyn</Device_EnergyCarrier><Device_QH_use>12000</Device_QH_use>"
         "<Device_Eff_Heat>95</Device_Eff_Heat><Device_Eff_Distr_In>90</Device_Eff_Distr_In>"
         "<Device_Eff_Emission>85</Device_Eff_Emission><Device_Eff_Distr_Out>92</Device_Eff_Distr_Out>"
         "<Device_DistrLoss_Out>60</Device_DistrLoss_Out><Device_QH_need_Share>80</Device_QH_need_Share>"
         "<Device_QH_need>10000</Device_QH_need>";
}

// There is no location element here, and the expected lines show the system treated as inside: it
// never gets a line in block 1c.
const char* kSolar =
    "<Device_ID>SK1</Device_ID><Device_Name>Solární termický systém</Device_Name><Device_Type>100</Device_Type>"
    "<Device_QH_need_Share>20</Device_QH_need_Share><Device_QH_need>2500</Device_QH_need>"
    "<Device_QH_distr>3000</Device_QH_distr>";

std::string Hvac(const std::string& inner) { return "<evlBuilding><HVAC>" + inner + "</HVAC></evlBuilding>"; }

TEST_F(SectionTest, SectionGHeatingWritesTheWorkedExamples) {
  // The boiler's emission efficiency of 85 becomes the solar system's mean. With 85 % of 3000, or
  // 2550, the need of 2500 gives a distribution efficiency of 98.0.
  const std::vector<std::string> inside = {
      "$$G_TechnickeSystemyBudovy_0_Nadpis",
      "$$G_TechnickeSystemyBudovy_1a_VytapeniNadpis",
      "$$G_TechnickeSystemyBudovy_1b_VytapeniUvnitr",
      "K1|Kotel|24.0|zemní plyn|12.0|95.0|-|90.0|85.0|80.0 %|10.0",
      "SK1|Solární termický systém|-|-|-|-|-|98.0|85.0|20.0 %|2.5",
  };
  EXPECT_EQ(Write(Hvac(Devices("Heating", {Boiler("0"), kSolar})), '.', WriteCertificateSectionGHeatingCooling), inside);
  // Moving the boiler outside turns its five source cells into dashes in block 1b and shows them
  // in 1c instead. The solar line stays the same, since an outside boiler still counts in the
  // mean.
  const std::vector<std::string> outside = {
      "$$G_TechnickeSystemyBudovy_0_Nadpis",
      "$$G_TechnickeSystemyBudovy_1a_VytapeniNadpis",
      "$$G_TechnickeSystemyBudovy_1b_VytapeniUvnitr",
      "K1|Kotel|-|-|-|-|-|90.0|85.0|80.0 %|10.0",
      "SK1|Solární termický systém|-|-|-|-|-|98.0|85.0|20.0 %|2.5",
      "$$G_TechnickeSystemyBudovy_1c_VytapeniMimo",
      "K1|Kotel|24.0|zemní plyn|12.0|95.0|-|92.0|0.060",
  };
  EXPECT_EQ(Write(Hvac(Devices("Heating", {Boiler("1"), kSolar})), '.', WriteCertificateSectionGHeatingCooling), outside);
}

TEST_F(SectionTest, SectionGHeatPumpEfficiencyAndLoneSolarSystem) {
  // Type 1 is the heat pump: the same 95 moves from the first efficiency cell to the second.
  const auto pump = Write(Hvac(Devices("Heating", {Boiler("0", "1")})), ',', WriteCertificateSectionGHeatingCooling);
  EXPECT_EQ(pump.back(), "K1|Kotel|24,0|zemní plyn|12,0|-|95,0|90,0|85,0|80,0 %|10,0");
  // With no real source in the list the mean falls back to 100, so x is the full 3000 and 2500 of
  // it makes 83.3.
  const auto solar = Write(Hvac(Devices("Heating", {kSolar})), ',', WriteCertificateSectionGHeatingCooling);
  EXPECT_EQ(solar.back(), "SK1|Solární termický systém|-|-|-|-|-|83,3|100,0|20,0 %|2,5");  // 2500 of 3000
}

// A cogeneration unit has no source cells of its own (block 7 shows it) but its emission counts in the
// solar system's average; a location code other than 0 and 1 is outside without a line in block 1c.
TEST_F(SectionTest, SectionGCogenerationAndUnknownLocation) {
  // The output of 50 and the heat efficiency of 45 must not appear in any line. The distribution
  // loss of 500 kWh does, as 0.5 in block 1c.
  const std::string chp =
      "<Device_ID>KG1</Device_ID><Device_Name>KGJ</Device_Name><Device_Type>2</Device_Type>"
      "<Device_Location>1</Device_Location><Device_Output_Heat>50</Device_Output_Heat>"
      "<Device_Eff_Heat>45</Device_Eff_Heat><Device_Eff_Distr_In>88</Device_Eff_Distr_In>"
      "<Device_Eff_Emission>95</Device_Eff_Emission><Device_Eff_Distr_Out>91</Device_Eff_Distr_Out>"
      "<Device_DistrLoss_Out>500</Device_DistrLoss_Out><Device_QH_need_Share>10</Device_QH_need_Share>"
      "<Device_QH_need>1000</Device_QH_need>";
  const std::vector<std::string> expected = {
      "$$G_TechnickeSystemyBudovy_0_Nadpis",
      "$$G_TechnickeSystemyBudovy_1a_VytapeniNadpis",
      "$$G_TechnickeSystemyBudovy_1b_VytapeniUvnitr",
      "K1|Kotel|-|-|-|-|-|90.0|85.0|80.0 %|10.0",
      "KG1|KGJ|-|-|-|-|-|88.0|95.0|10.0 %|1.0",
      // e_em = (85 + 95) / 2 = 90, x = 0.9 * 3000, e_dis = 2500 * 100 / 2700
      "SK1|Solární termický systém|-|-|-|-|-|92.6|90.0|20.0 %|2.5",
      "$$G_TechnickeSystemyBudovy_1c_VytapeniMimo",
      "KG1|KGJ|-|-|-|-|-|91.0|0.5",
  };
  // The boiler's location 2 is enough to give it dashes in block 1b, but only the cogeneration
  // unit, at location 1, is listed in 1c.
  EXPECT_EQ(Write(Hvac(Devices("Heating", {Boiler("2"), chp, kSolar})), '.', WriteCertificateSectionGHeatingCooling),
            expected);
}

TEST_F(SectionTest, SectionGCoolingSpecialTypes) {
  // LOCATION is a marker that each run replaces. The output of 0 must come out as a dash, the use
  // of 50 kWh as 0.050, and the loss of 100 kWh as 0.1, because it sits exactly on the limit for
  // three decimals.
  const std::string absorption =
      "<Device_ID>CH1</Device_ID><Device_Name>Absorpce</Device_Name><Device_Type>9</Device_Type>"
      "<Device_Location>LOCATION</Device_Location><Device_Output_Cold>0</Device_Output_Cold>"
      "<Device_EnergyCarrier>ostatní SZTE</Device_EnergyCarrier><Device_QC_use>50</Device_QC_use><Device_EER>0.7"
      "</Device_EER><Device_Eff_Distr_In>95</Device_Eff_Distr_In><Device_Eff_Emission>97</Device_Eff_Emission>"
      "<Device_Eff_Distr_Out>90</Device_Eff_Distr_Out><Device_DistrLoss_Out>100</Device_DistrLoss_Out>"
      "<Device_QC_need_Share>100</Device_QC_need_Share><Device_QC_need>0</Device_QC_need>"
      "<Device_ExternalHeatSource>1</Device_ExternalHeatSource><Device_EHS_ID>Z1</Device_EHS_ID>"
      "<Device_EHS_Name>Kotel</Device_EHS_Name><Device_EHS_EnergyCarrier>zemní plyn</Device_EHS_EnergyCarrier>"
      "<Device_EHS_Q_use>2000</Device_EHS_Q_use>";
  // Location 1 is set on purpose: a device of type 10 must not open block 2c or get a line there.
  const std::string free_cooling = "<Device_ID>F1</Device_ID><Device_Type>10</Device_Type><Device_Location>1</Device_Location>";
  auto at = [&](const std::string& location) {
    // Each run works on its own copy, so the marker is still there for the next location. The 8 is
    // the length of the marker.
    std::string device = absorption;
    device.replace(device.find("LOCATION"), 8, location);
    return Write(Hvac(Devices("Cooling", {device, free_cooling})), '.', WriteCertificateSectionGHeatingCooling);
  };
  // The heat source follows its chiller directly and has the same ten cells. Block 2c is missing,
  // although the free cooling device carries location 1.
  const std::vector<std::string> inside = {
      "$$G_TechnickeSystemyBudovy_0_Nadpis",
      "$$G_TechnickeSystemyBudovy_2a_ChlazeniNadpis",
      "$$G_TechnickeSystemyBudovy_2b_ChlazeniUvnitr",
      "CH1|Absorpce|-|ostatní SZTE|0.050|0.7|95.0|97.0|100.0 %|0.0",
      "Z1|Zdroj tepla pro CH1: Kotel|-|zemní plyn|2.0|-|-|-|-|-",
      "F1||-|-|-|-|0.0|0.0|0.0 %|0.0",
  };
  EXPECT_EQ(at("0"), inside);
  // The heat source now follows the chiller in block 2c only, cut to eight cells like the lines
  // around it.
  const std::vector<std::string> outside = {
      "$$G_TechnickeSystemyBudovy_0_Nadpis",
      "$$G_TechnickeSystemyBudovy_2a_ChlazeniNadpis",
      "$$G_TechnickeSystemyBudovy_2b_ChlazeniUvnitr",
      "CH1|Absorpce|-|-|-|-|95.0|97.0|100.0 %|0.0",
      "F1||-|-|-|-|0.0|0.0|0.0 %|0.0",
      "$$G_TechnickeSystemyBudovy_2c_ChlazeniMimo",
      "CH1|Absorpce|-|ostatní SZTE|0.050|0.7|90.0|0.1",
      "Z1|Zdroj tepla pro CH1: Kotel|-|zemní plyn|2.0|-|-|-",
  };
  EXPECT_EQ(at("1"), outside);
}

}  // namespace
}  // namespace certificate
