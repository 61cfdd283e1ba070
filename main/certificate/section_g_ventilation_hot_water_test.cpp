// Section G, blocks 3 to 6: the worked example (ventilation, humidifier, lighting) and hot-water sources
// inside and outside the building.
#include "main/certificate/section_g_ventilation_hot_water.h"

#include <gtest/gtest.h>

#include "main/certificate/section_test_support.h"

namespace certificate {
namespace {

// The tests build a results file as text, run the section G writers on it and compare every
// written line with a fixed list. List makes one system's element: the entry count first, then the
// entries under tags numbered from 1, so two humidifiers would become Device_1 and Device_2 under
// a count of 2. Hvac wraps one or more such systems in the path the writers read from. Write, from
// the shared test support, takes that XML, the decimal mark and the writer to call, and returns
// the lines.
std::string List(const std::string& system, const std::string& prefix, const std::string& count_element,
                 const std::vector<std::string>& entries) {
  std::string xml = "<" + system + "><" + count_element + ">" + std::to_string(entries.size()) + "</" + count_element + ">";
  for (std::size_t n = 0; n < entries.size(); ++n) {
    const std::string tag = prefix + std::to_string(n + 1);
    xml += "<" + tag + ">" + entries[n] + "</" + tag + ">";
  }
  return xml + "</" + system + ">";
}

// Joined List results can be passed as one string, so a test can put several systems side by side
// under the same HVAC element.
std::string Hvac(const std::string& inner) { return "<evlBuilding><HVAC>" + inner + "</HVAC></evlBuilding>"; }

// No HotWaterPreparation element is supplied, and the expected lines go from block 4 straight to
// block 6: without hot-water sources not even the headings of block 5 are written.
TEST_F(SectionTest, SectionGWritesTheWorkedVentilationHumidityAndLightingExample) {
  const std::string results = Hvac(
      List("Ventilation", "Device_", "NumberOfDevices",
           {"<Device_ID>VZT1</Device_ID><Device_Name>Jednotka</Device_Name><Device_NominalFlow_In>500"
            "</Device_NominalFlow_In><Device_NominalFlow_Out>480</Device_NominalFlow_Out><Device_MeanFlow_In>300"
            "</Device_MeanFlow_In><Device_MeanFlow_Out>320</Device_MeanFlow_Out><Device_QF_use>800</Device_QF_use>"
            "<Device_OperatTime>2500</Device_OperatTime><Device_HeatRecovery>0</Device_HeatRecovery>"
            "<Device_SpecInput>0.6</Device_SpecInput><Device_WeightCoeff_In>0.9</Device_WeightCoeff_In>"
            "<Device_WeightCoeff_Out>0.95</Device_WeightCoeff_Out>"}) +
      List("Humidification", "Device_", "NumberOfDevices",
           {"<Device_ID>ZV1</Device_ID><Device_Name>Zvlhčovač</Device_Name><Device_EnergyCarrier>elektřina ze sítě"
            "</Device_EnergyCarrier><Device_QH_use>40</Device_QH_use><Device_Input_Heat>0</Device_Input_Heat>"
            "<Device_Input_El>2</Device_Input_El><Device_HumRecovery>0</Device_HumRecovery>"
            "<Device_Efficiency>100</Device_Efficiency>"}) +
      List("Lighting", "Zone_", "NumberOfZones",
           {"<ID>OS1</ID><ZoneName>Byt</ZoneName><PrevailingTypeOfSources>LED</PrevailingTypeOfSources>"
            "<EnergyRelArea>120.5</EnergyRelArea><Illuminance>300</Illuminance><Coeff_TypeOfSources>1"
            "</Coeff_TypeOfSources><Coeff_Control>0.9</Coeff_Control><Coeff_ConstIllumin>1</Coeff_ConstIllumin>"
            "<Coeff_DayLight>0.8</Coeff_DayLight>",
            "<ID>ON1</ID><ZoneName>Sklep</ZoneName><EnergyRelArea>40</EnergyRelArea><Illuminance>100</Illuminance>"
            "<Coeff_TypeOfSources>0</Coeff_TypeOfSources><Coeff_Control>0.8</Coeff_Control><Coeff_ConstIllumin>1"
            "</Coeff_ConstIllumin><Coeff_DayLight>0.7</Coeff_DayLight>"}));
  // The ventilation row shows one figure for each in/out pair, and it is the larger one: 500 of
  // 500 and 480, 320 of 300 and 320, and 0.95 of 0.9 and 0.95, printed as 95.0 percent. Energy is
  // divided by 1000, so a QF_use of 800 gives 0.8 and a QH_use of 40 gives 0.040. A heat recovery
  // of 0 becomes a dash. In the lighting block the ON1 row has a dash for its area although the
  // input holds 40, and its missing source type stays an empty field.
  const std::vector<std::string> expected = {
      "$$G_TechnickeSystemyBudovy_3_NuceneVetrani",
      "VZT1|Jednotka|500.0|320.0|0.8|2500.0|-|0.6|95.0",
      "$$G_TechnickeSystemyBudovy_4_UpravaVlhkosti",
      "ZV1|Zvlhčovač|vlhčení|elektřina|0.040|0.0|2.0|-|0.0|100.0",
      "$$G_TechnickeSystemyBudovy_6_Osvetleni",
      "OS1|Byt|LED|120.5|300.0|1.00|0.90|1.00|0.80",
      "ON1|Sklep||-|100.0|-|0.80|1.00|0.70",
  };
  // Both writers append to the same file in the order of the call, which is why the expected list
  // runs through blocks 3, 4 and 6 in sequence. The point is passed as the decimal mark here; the
  // hot-water test uses the comma.
  EXPECT_EQ(Write(results, '.', [](DataFile& f, const CertificateSource& s) {
              WriteCertificateSectionGVentilationHumidity(f, s);
              WriteCertificateSectionGHotWaterLighting(f, s);
            }), expected);
}

// Four sources cover the cases that differ: one with location 1, which also gets a row in block
// 5c, two without a location, and one with location 2, which stays in block 5b alone.
TEST_F(SectionTest, SectionGHotWaterSourcesInsideAndOutside) {
  const std::string results = Hvac(List(
      "HotWaterPreparation", "Device_", "NumberOfDevices",
      {"<Device_ID>TC1</Device_ID><Device_Name>Čerpadlo</Device_Name><Device_Type>1</Device_Type><Device_Location>1"
       "</Device_Location><Device_Output_Heat>8</Device_Output_Heat><Device_EnergyCarrier>elektřina ze sítě"
       "</Device_EnergyCarrier><Device_QW_use>1500</Device_QW_use><Device_Eff_Heat>2.8</Device_Eff_Heat>"
       "<Device_Eff_Distr_In>85</Device_Eff_Distr_In><Device_Eff_Distr_Out>90</Device_Eff_Distr_Out>"
       "<Device_DistrLoss_Out>50</Device_DistrLoss_Out><Device_HotWater>60</Device_HotWater>"
       "<Device_QW_need_Share>70</Device_QW_need_Share><Device_QW_need>3500</Device_QW_need>",
       "<Device_ID>SK1</Device_ID><Device_Name>Solár</Device_Name><Device_Type>100</Device_Type><Device_HotWater>20"
       "</Device_HotWater><Device_QW_need_Share>30</Device_QW_need_Share><Device_QW_need>1500</Device_QW_need>"
       "<Device_QW_distr>2000</Device_QW_distr>",
       "<Device_ID>OT1</Device_ID><Device_Name>Odpadní teplo</Device_Name><Device_Type>101</Device_Type>"
       "<Device_HotWater>5</Device_HotWater><Device_QW_need_Share>0</Device_QW_need_Share><Device_QW_need>0"
       "</Device_QW_need>",
       "<Device_ID>K2</Device_ID><Device_Name>Kotel</Device_Name><Device_Location>2</Device_Location>"
       "<Device_Output_Heat>10</Device_Output_Heat><Device_Eff_Distr_In>80</Device_Eff_Distr_In>"}));
  // The efficiency column of block 5b is taken from Device_Eff_Distr_In where the source has it
  // (85 and 80). SK1 lacks it, and its 75,0 is need over distributed heat, 1500 / 2000. TC1 has
  // dashes for its source data in block 5b because those figures stand in its 5c row, where the
  // loss of 50 appears as 0,050.
  const std::vector<std::string> expected = {
      "$$G_TechnickeSystemyBudovy_5a_PripravaTepleVodyNadpis",
      "$$G_TechnickeSystemyBudovy_5b_PripravaTepleVodyUvnitr",
      "TC1|Čerpadlo|-|-|-|-|-|85,0|60,0|70,0 %|3,5",
      "SK1|Solár|-|-|-|-|-|75,0|20,0|30,0 %|1,5",
      "OT1|Odpadní teplo|-|-|-|-|-|100,0|5,0|0,0 %|0,0",  // nothing distributed: 100 %
      "K2|Kotel|-|-|-|-|-|80,0|0,0|0,0 %|0,0",            // neither inside nor in the outside block
      "$$G_TechnickeSystemyBudovy_5c_PripravaTepleVodyMimo",
      "TC1|Čerpadlo|8,0|elektřina|1,5|-|2,8|90,0|0,050",
  };
  EXPECT_EQ(Write(results, ',', WriteCertificateSectionGHotWaterLighting), expected);
}

}  // namespace
}  // namespace certificate
