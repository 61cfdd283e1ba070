// Section A: the whole block sequence of a small building, and the edge cases of its lines.
#include "main/certificate/section_a.h"

#include <gtest/gtest.h>

#include "main/certificate/section_test_support.h"

namespace certificate {
namespace {

// The odd values are deliberate inputs: a padded " YES ", a lower-case "yes", a "|" inside a name,
// and a third zone without sub-zone count, switches or areas.
const char* kBuilding =
    "<Volume>1000</Volume><EnvelopeArea><A>600</A><Aw>30</Aw><Af>120</Af></EnvelopeArea>"
    "<EnergyRelevantArea>250.25</EnergyRelevantArea><evlBuilding><Zones><TotNumber>3</TotNumber>"
    "<Zone1><ID>Z1</ID><Name>Byt</Name><NumberOfSubzones>1</NumberOfSubzones><Subzone1><UsageProfile>Bydlení"
    "</UsageProfile></Subzone1><Heating> YES </Heating><Cooling>yes</Cooling><TiM>20</TiM>"
    "<EnergyRelevantArea>200</EnergyRelevantArea></Zone1>"
    "<Zone2><ID>Z2</ID><Name>Dílna|sklad</Name><NumberOfSubzones>2</NumberOfSubzones><Heating>YES</Heating>"
    "<TiM>18.25</TiM><EnergyRelevantArea>50.25</EnergyRelevantArea>"
    "<Subzone1><ID>P1</ID><Name>Dílna</Name><UsageProfile>Výroba</UsageProfile><TiM>18</TiM>"
    "<EnergyRelArea>30</EnergyRelArea></Subzone1><Subzone2><ID>P2</ID><Name>Sklad</Name><UsageProfile>Sklad"
    "</UsageProfile><TiM>15</TiM><EnergyRelArea>20.25</EnergyRelArea></Subzone2></Zone2>"
    "<Zone3><ID>Z3</ID><Name>Bez podzón</Name></Zone3></Zones>"
    "<UnheatedSpaces><TotNumber>1</TotNumber><UnheatedSpace1><ID>N1</ID><Name>Garáž</Name></UnheatedSpace1>"
    "</UnheatedSpaces></evlBuilding>";

TEST_F(SectionTest, SectionAWritesEveryBlockOfASmallBuilding) {
  task.set_text("Obec", " Brno ");
  task.set_text("CastObce", "Žabovřesky");
  task.set_text("Ulice", "Horní");
  task.set_text("CisloDomu", "12");
  // No line of section A carries PSC, so 60200 does not appear in the expected output.
  task.set_text("PSC", "60200");
  task.set_i16("OchranaBudovy", 1);
  // 7 lies outside the codes 0 to 2, so the protection field is empty; ObdobiVystavby is not set
  // either, which leaves only "|".
  task.set_i16("OchranaUzemi", 7);
  // The line break must split the text into two lines, and the "$$" opening the second must be
  // broken up.
  task.set_text("Popis", "První odstavec.\r\n$$Druhý odstavec.");
  const auto lines = Write(kBuilding, ',', WriteCertificateSectionA);
  // The areas add up as printed: 200,0 + 50,3 + 0,0 makes the building's 250,3, and 30,0 + 20,3
  // makes the second zone's 50,3. The "|" in that zone's name becomes "¦", so it does not add a
  // field.
  const std::vector<std::string> expected = {
      "$$_DruhaStranka_Nadpis",
      "$$A_IdentifikacniUdaje_0_Nadpis",
      "$$A_IdentifikacniUdaje_1_UdajeOBudove",
      "Brno|Žabovřesky",
      "Horní|12",
      "|",
      "|Kulturní památka",
      "|",
      "$$A_IdentifikacniUdaje_2_PopisHodnoceneBudovy",
      "První odstavec.",
      "$ $Druhý odstavec.",
      "$$A_IdentifikacniUdaje_3_GeometrickeCharakteristiky",
      "1000,0",
      "600,0",
      "0,60",
      "250,3",
      "25,0",
      "$$A_IdentifikacniUdaje_4_VypoctoveZony",
      "Z1|Byt|Bydlení|Yes|No|20,0|200,0",
      "Z2|Dílna¦sklad|Složena z více podzón:|Yes|No|18,3|50,3",
      "P1|Dílna|Výroba|No|No|18,0|30,0",
      "P2|Sklad|Sklad|No|No|15,0|20,3",
      "Z3|Bez podzón|Složena z více podzón:|No|No|0,0|0,0",
      "N1|Garáž|-|No|No|-|-",
  };
  // Comparing the whole vector also catches an extra, missing or misplaced line.
  EXPECT_EQ(lines, expected);
}

TEST_F(SectionTest, SectionALeavesRatiosEmptyWithoutVolumeOrFloorShare) {
  const auto lines = Write("<Volume>0</Volume><EnvelopeArea><A>600</A></EnvelopeArea>", '.', WriteCertificateSectionA);
  const auto geometry = std::find(lines.begin(), lines.end(), "$$A_IdentifikacniUdaje_3_GeometrickeCharakteristiky");
  // Must stop the test here, since the checks below step from this iterator and would run past the
  // end if the heading were absent.
  ASSERT_NE(geometry, lines.end());
  // Exactly the five geometry lines. The missing energy-relevant area reads as 0.0, while both
  // ratios stay empty because their divisors, the volume and Af, are not positive.
  EXPECT_EQ(std::vector<std::string>(geometry + 1, geometry + 6), (std::vector<std::string>{"0.0", "600.0", "", "0.0", ""}));
  EXPECT_EQ(lines.back(), "$$A_IdentifikacniUdaje_4_VypoctoveZony");  // no zones, no spaces
  EXPECT_EQ(*(geometry - 1), "");  // an empty description is one empty line
}

// Areas listed under a total make it as written: rounded one by one, the zones would make 75,6 of the
// building's 75,5 m2 and the sub-zones 45,4 of their zone's 45,3 m2.
TEST_F(SectionTest, SectionAZoneAreasMakeTheBuildingsAndSubzoneAreasTheirZones) {
  // Zone 1 keeps 45,3 and zone 2 gives way from 30,3 to 30,2, which makes 75,5. As zone 1 is
  // written at its own rounding, its sub-zones are fitted to it: 15,3 + 15,3 + 14,7 = 45,3, the
  // last lowered from 14,8. The sub-zones have no ID, name or profile, hence the lines starting
  // with "|||".
  const auto lines = Write(
      "<EnergyRelevantArea>75.5</EnergyRelevantArea><evlBuilding><Zones><TotNumber>2</TotNumber>"
      "<Zone1><ID>Z1</ID><Name>Byt</Name><NumberOfSubzones>3</NumberOfSubzones><TiM>20</TiM>"
      "<EnergyRelevantArea>45.25</EnergyRelevantArea><Subzone1><EnergyRelArea>15.25</EnergyRelArea></Subzone1>"
      "<Subzone2><EnergyRelArea>15.25</EnergyRelArea></Subzone2><Subzone3><EnergyRelArea>14.75</EnergyRelArea>"
      "</Subzone3></Zone1><Zone2><ID>Z2</ID><Name>Dílna</Name><NumberOfSubzones>1</NumberOfSubzones><TiM>18</TiM>"
      "<EnergyRelevantArea>30.25</EnergyRelevantArea></Zone2></Zones></evlBuilding>",
      ',', WriteCertificateSectionA);
  const auto zones = std::find(lines.begin(), lines.end(), "$$A_IdentifikacniUdaje_4_VypoctoveZony");
  ASSERT_NE(zones, lines.end());
  // Taking everything up to the end also proves that no unheated space lines follow.
  EXPECT_EQ(std::vector<std::string>(zones + 1, lines.end()),
            (std::vector<std::string>{"Z1|Byt|Složena z více podzón:|No|No|20,0|45,3", "|||No|No|0,0|15,3",
                                      "|||No|No|0,0|15,3", "|||No|No|0,0|14,7", "Z2|Dílna||No|No|18,0|30,2"}));
  // Two lines above the zones heading is the fourth geometry line, the building's area that the
  // zone areas must make; the line between them is the empty ratio.
  EXPECT_EQ(*(zones - 2), "75,5");
}

}  // namespace
}  // namespace certificate
