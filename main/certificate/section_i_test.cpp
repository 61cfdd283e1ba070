// Section I: the blocks by requirement, the changed elements and the stop when none is marked changed.
#include "main/certificate/section_i.h"

#include <gtest/gtest.h>

#include "main/certificate/section_test_support.h"

namespace certificate {
namespace {

class SectionI : public SectionTest {
 protected:
  std::vector<std::string> WriteI(const std::string& results, bool expect_stop) {
    bool stopped = false;
    // Writer returns nothing, so the lambda keeps the stop flag in a captured local. Write calls
    // the lambda before it returns, so the flag is settled when it is checked.
    auto lines = Write(results, '.', [&](DataFile& f, const CertificateSource& s) { stopped = WriteCertificateSectionI(f, s, host); });
    EXPECT_EQ(stopped, expect_stop);
    return lines;
  }
};

const char* kAssessment =
    "<Assessment><Directive_264_2020_OverallEvaluation><Requirements>YES</Requirements><RequirementsFulfilled>"
    "</RequirementsFulfilled></Directive_264_2020_OverallEvaluation><MeanTransmittance><Uem_evlBuilding>0.3"
    "</Uem_evlBuilding><Uem_refBuilding>0.35</Uem_refBuilding><Uem_RequirementFulfilled>YES</Uem_RequirementFulfilled>"
    "</MeanTransmittance><PrimaryEnergyUse><Qprim_evlBuilding_EnergyRelArea>120</Qprim_evlBuilding_EnergyRelArea>"
    "<Qprim_refBuilding_EnergyRelArea>110</Qprim_refBuilding_EnergyRelArea><Qprim_RequirementFulfilled>NO"
    "</Qprim_RequirementFulfilled></PrimaryEnergyUse></Assessment>";

TEST_F(SectionI, WholeBuildingRequirementWritesItsBlocks) {
  // The explicit std::string is needed because a string literal and the pointer kAssessment cannot
  // be added.
  const std::string results = std::string("<Requirement>1</Requirement><ReferenceLevel>2</ReferenceLevel>") + kAssessment +
                              "<refBuilding><Zones><TotNumber>1</TotNumber><Zone1><RefType>2</RefType>"
                              "<EnergyRelevantArea>150</EnergyRelevantArea></Zone1></Zones></refBuilding>";
  // With RequirementsFulfilled empty, the overall line is expected to read NE. Transmittances gain
  // two decimals (0.3 becomes 0.30), primary energy is written whole, and a block that does not
  // apply keeps one line ending in _NeniRelevantni.
  const std::vector<std::string> expected = {
      "$$I_PrehledPlneniPozadavku_0_Nadpis",
      "$$I_PrehledPlneniPozadavku_1_CelkoveHodnoceni",
      "§ 6 odst. 2 písm. a)|NE|#DB3435",
      "$$I_PrehledPlneniPozadavku_2_ReferencniBudova",
      "Nová budova s téměř nulovou spotřebou energie od 1.1.2022",
      "Jiná než obytná|150.0|0|0.0",
      "$$I_PrehledPlneniPozadavku_3_PrehledPlneniZavaznychPozadavku",
      "$$I_PrehledPlneniPozadavku_3a_MeneneNoveStavebniPrvkyKonstrukce_NeniRelevantni",
      "$$I_PrehledPlneniPozadavku_3b_MeneneNoveTechnickeSystemy_NeniRelevantni",
      "$$I_PrehledPlneniPozadavku_3c_ObalkaBudovy",
      "Budova jako celek|0.30|0.35|ANO|#189746",
      "$$I_PrehledPlneniPozadavku_3d_CelkovaDodanaEnergie_NeniRelevantni",
      "$$I_PrehledPlneniPozadavku_3e_PrimarniEnergieZNeobnovitelnychZdrojuEnergie",
      "Budova jako celek|120|110|NE|#DB3435",
  };
  EXPECT_EQ(WriteI(results, false), expected);
}

TEST_F(SectionI, ChangedElementsAndTheStopWithoutAny) {
  // The spaces around HEAT_PUMP must not keep the device from being recognised. The second device,
  // of type FREE_COOLING, gets no line.
  const std::string changed =
      "<Requirement>3</Requirement><ModifiedElements><HVAC><NumberOfDevices>2</NumberOfDevices><Device1><Type> HEAT_PUMP "
      "</Type><ID>TC1</ID><Name>Čerpadlo</Name><COP>3.5</COP><COP_ref>3</COP_ref><RequirementFulfilled>YES"
      "</RequirementFulfilled></Device1><Device2><Type>FREE_COOLING</Type></Device2></HVAC></ModifiedElements>";
  const auto lines = WriteI(changed, false);
  const std::vector<std::string> tail = {
      "$$I_PrehledPlneniPozadavku_3a_MeneneNoveStavebniPrvkyKonstrukce_NeniRelevantni",
      "$$I_PrehledPlneniPozadavku_3b_MeneneNoveTechnickeSystemy",
      "Jmenovitý topný faktor tepelného čerpadla|-|TC1|Čerpadlo|3.5|3.0|ANO|#189746",
      "$$I_PrehledPlneniPozadavku_3c_ObalkaBudovy_NeniRelevantni",
      "$$I_PrehledPlneniPozadavku_3d_CelkovaDodanaEnergie_NeniRelevantni",
      "$$I_PrehledPlneniPozadavku_3e_PrimarniEnergieZNeobnovitelnychZdrojuEnergie_NeniRelevantni",
  };
  // The 6 is the length of tail and has to change with it.
  EXPECT_EQ(std::vector<std::string>(lines.end() - 6, lines.end()), tail);
  EXPECT_EQ(lines[2], "§ 6 odst. 2 písm. c) a/nebo d)|není požadavek|#000000");

  host.expectMsgBox(vbf::Title("Upozornění"), vbf::Contains("není žádná konstrukce či technický systém označen jako měněný"));
  // The beep counter is not reset within the test, so the difference isolates this run.
  const int beeps = host.beeps();
  const auto stopped = WriteI("<Requirement>3</Requirement>", true);
  EXPECT_EQ(host.beeps() - beeps, 1);
  EXPECT_EQ(stopped.back(), "$$I_PrehledPlneniPozadavku_3b_MeneneNoveTechnickeSystemy_NeniRelevantni");
}

}  // namespace
}  // namespace certificate
