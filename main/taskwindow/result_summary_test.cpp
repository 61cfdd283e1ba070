// Tests of the result summary readers on hand-written XML results.
#include "main/taskwindow/result_summary.h"

#include <gtest/gtest.h>

#include "main/taskwindow/results_xml_test_support.h"
#include "testsupport/headless_host.h"
#include "testsupport/temp_dir.h"

namespace taskwindow {
namespace {

// Gives each test its own temporary folder and a task base inside it. The base ends with a dot, so
// appending "EXM" makes a complete file name. dir must stay declared before base, because base is
// initialised from its path.
class ResultSummaryTest : public testsupport::HeadlessTest {
 protected:
  testsupport::TempDir dir;
  std::string base = (dir.path() / "Dum.").string();
};

// Both areas are above 0, which lets a summary pass the area test and read on to its last member.
constexpr const char* kAreas = "<EnergyRelevantArea>150.5</EnergyRelevantArea><FloorArea>140</FloorArea>";

TEST_F(ResultSummaryTest, ReadsEveryGroupAndFixesClassTexts) {
  // The extension is written in lower case here, so the test also covers finding the file
  // regardless of letter case.
  WriteResultsXml(base + "exm",
                  std::string("<ElapsedCalculationTime>0:01:05</ElapsedCalculationTime><CalculationType> A </CalculationType>"
                              "<Temperatures><TiM_mean>20.4</TiM_mean></Temperatures><Volume>600</Volume>") +
                      kAreas +
                      "<evlBuilding><MeanTransmittance><Uem>0.31</Uem></MeanTransmittance>"
                      "<PrimaryEnergy><Qprim_Total>12345.5</Qprim_Total></PrimaryEnergy>"
                      "<CO2_Emissions><CO2_Total>7,5</CO2_Total></CO2_Emissions></evlBuilding>"
                      "<Assessment><MeanTransmittance><Uem_Classif>B</Uem_Classif></MeanTransmittance>"
                      "<PrimaryEnergyUse><Qprim_Classif>Velmi úsporná</Qprim_Classif></PrimaryEnergyUse></Assessment>");
  ResultSummary s;
  float mean = 0;
  EXPECT_FALSE(ReadResultSummary(host, base, s, &mean));
  EXPECT_EQ(s.ElapsedCalculationTime, "0:01:05");
  EXPECT_EQ(s.CalculationType, "A");
  EXPECT_FLOAT_EQ(s.TiM_mean, 20.4f);
  EXPECT_FLOAT_EQ(mean, 20.4f);
  EXPECT_FLOAT_EQ(s.Uem, 0.31f);
  EXPECT_FLOAT_EQ(s.EnergyRelevantArea, 150.5f);
  EXPECT_FLOAT_EQ(s.Qprim_Total, 12345.5f);
  // Written with a comma in the XML, unlike the other numbers.
  EXPECT_FLOAT_EQ(s.CO2_Total, 7.5f);
  EXPECT_FLOAT_EQ(s.QHnd_Annual, 0);  // absent
  EXPECT_EQ(s.Uem_Classif, "B         ");
  // Ten characters but eleven bytes, because "ú" takes two; a cut by bytes would end one letter
  // earlier.
  EXPECT_EQ(s.Qprim_Classif, "Velmi úspo");
  EXPECT_EQ(s.Quse_Classif, std::string(10, ' '));
  EXPECT_EQ(ReadElapsedCalculationTime(host, base), "0:01:05");
}

TEST_F(ResultSummaryTest, ZeroFloorAreaIsUnusableButFirstMembersAreRead) {
  // FloorArea is left out, so it reads as 0 and fails the area test, although EnergyRelevantArea
  // is 10.
  WriteResultsXml(base + "EXM", "<Volume>600</Volume><EnergyRelevantArea>10</EnergyRelevantArea>"
                                "<CSN_730540><UemN20>0.5</UemN20></CSN_730540>");
  ResultSummary s;
  // The file holds 0.5, so a 9 that survives shows that reading stopped at the area test.
  s.UemN20 = 9;
  EXPECT_TRUE(ReadResultSummary(host, base, s));
  EXPECT_FLOAT_EQ(s.Volume, 600);
  EXPECT_FLOAT_EQ(s.UemN20, 9);  // not reached
  // Empty because the XML has no such node; the area test plays no part in this function.
  EXPECT_EQ(ReadElapsedCalculationTime(host, base), "");
}

TEST_F(ResultSummaryTest, VersionDecidesWhetherResultsExist) {
  // Covers a version padded with blanks, a different one and an empty one.
  const struct {
    std::string version;
    bool usable;
  } cases[] = {{" 2023.0 ", true}, {"2021.0", false}, {"", false}};
  for (const auto& c : cases) {
    WriteResultsXml(base + "EXM", std::string("<ElapsedCalculationTime>1</ElapsedCalculationTime>") + kAreas, c.version);
    ResultSummary s;
    // The XML has no Volume, so a refused file that was read anyway would turn this 3 into 0.
    s.Volume = 3;
    EXPECT_EQ(ReadResultSummary(host, base, s), !c.usable) << c.version;
    EXPECT_EQ(ReadElapsedCalculationTime(host, base), c.usable ? "1" : "") << c.version;
    if (!c.usable) {
      EXPECT_FLOAT_EQ(s.Volume, 3);
    }
  }
}

TEST_F(ResultSummaryTest, DamagedResultsAreUnusableWithoutMessage) {
  // The text breaks off inside a closing tag. The stream is a temporary, so the file is flushed
  // and closed before the next statement reads it.
  std::ofstream(base + "EXM") << "<Building><DataVersion>2023.0</Data";
  ResultSummary s;
  EXPECT_TRUE(ReadResultSummary(host, base, s));
  EXPECT_EQ(ReadElapsedCalculationTime(host, base), "");
  // The failure is reported through return values alone, with no message shown through the host.
  EXPECT_TRUE(host.messages().empty());
}

}  // namespace
}  // namespace taskwindow
