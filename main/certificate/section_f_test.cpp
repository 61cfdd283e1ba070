// Section F: constructions by group (curtain wall with its parts), the colours of the comparisons and
// the thermal bridges.
#include "main/certificate/section_f.h"

#include <gtest/gtest.h>

#include "main/certificate/section_test_support.h"

namespace certificate {
namespace {

// Feeds small results documents to the section F writer and compares the lines it returns as a
// whole, so order, rounding and colours are checked together. The helper wraps a construction in
// its numbered element and passes the inner XML through, which lets a case leave elements out and
// show what absent values become. The cases cover a full table, results that hold almost nothing,
// and counts that must raise an exception.
std::string Constr(int n, const std::string& code, const std::string& inner) {
  const std::string tag = "Constr" + std::to_string(n);
  return "<" + tag + "><GroupCode>" + code + "</GroupCode>" + inner + "</" + tag + ">";
}

TEST_F(SectionTest, SectionFWritesGroupsInTableOrderWithTheirConstructions) {
  // The window comes first in the results and wall S2 last, yet both walls must come out together
  // ahead of the window. The spaces round the code of S1 do not stop the match, while the
  // lower-case code of X keeps its area of 99 out of the lines and the sum.
  const std::string constructions =
      Constr(1, "WINDOW", "<ID>O1</ID><Name>Okno</Name><Ti>20</Ti><Exterior>exteriér</Exterior><Area>2</Area>"
                          "<U>1.2</U><Urq>1.5</Urq><Uref>1.2</Uref>") +
      Constr(2, " EXTERNAL_WALL ", "<ID>S1</ID><Name>Stěna</Name><Ti>20</Ti><Exterior>exteriér</Exterior>"
                                   "<Area>50.54</Area><U>0.3004</U><Urq>0.3</Urq>") +
      Constr(3, "external_wall", "<ID>X</ID><Area>99</Area>") +
      Constr(4, "CURTAIN_WALL", "<ID>L1</ID><Name>LOP</Name><Ti>20</Ti><Exterior>exteriér</Exterior><Area>10</Area>"
                                "<U>1.0</U><Urq>0.9</Urq><Opaque_Part><Area>4</Area><U>0.2</U><Uref>0.25</Uref>"
                                "</Opaque_Part>") +
      Constr(6, "CURTAIN_WALL", "<ID>L2</ID><Area>10.1</Area><Transparent_Part><Area>5.05</Area><U>1</U></Transparent_Part>"
                                "<Opaque_Part><Area>5.05</Area><U>0.2</U></Opaque_Part>") +
      Constr(5, "EXTERNAL_WALL", "<ID>S2</ID><Area>10.04</Area><U>0.2</U><Urq>0.3</Urq><Uref>0.25</Uref>");
  // Htj 3 over an envelope area of 100 gives 0.030 for the thermal bridges, which is 150 % of the
  // 0.020 expected at level 0.
  const std::string results = "<ReferenceLevel>0</ReferenceLevel><EnvelopeArea><A>100</A></EnvelopeArea><evlBuilding>"
                              "<HeatTransferCoeffs><Ht><Htj>3</Htj></Ht></HeatTransferCoeffs><Constructions>"
                              "<TotNumber>6</TotNumber>" + constructions + "</Constructions></evlBuilding>";
  // S1 is red although it prints 0,300 against 0,30, because the unrounded 0.3004 is compared. L1
  // has no transparent part, so that line is all dashes.
  const std::vector<std::string> expected = {
      "$$F_ObalkaBudovy_0_Nadpis",
      "$$F_ObalkaBudovy_1_StenyVnejsi",
      "60,5",  // the areas as written: 50.54 and 10.04 make 60.6, their lines 50.5 and 10.0
      "S1|Stěna|20,0|exteriér|50,5|0,300|0,30|#DB3435|0,00|#DB3435|-",
      "S2||0,0||10,0|0,200|0,30|#189746|0,25|#189746|80 %",
      "$$F_ObalkaBudovy_7_VyplneOtvoru",
      "2,0",
      "O1|Okno|20,0|exteriér|2,0|1,200|1,50|#189746|1,20|#189746|100 %",
      "$$F_ObalkaBudovy_8_LehkyObvodovyPlast",
      "20,1",
      "L1|LOP|20,0|exteriér|10,0|1,000|0,90|#DB3435|-|-|-",
      "|...... průsvitná část|-|-|-|-|-|-|-|-|-",
      "|...... neprůsvitná část|-|-|4,0|0,200|-|-|0,25|#189746|80 %",
      "L2||0,0||10,1|0,000|0,00|#189746|-|-|-",
      "|...... průsvitná část|-|-|5,1|1,000|-|-|0,00|#DB3435|-",  // 5.05 and 5.05 make 10.1, not 10.2
      "|...... neprůsvitná část|-|-|5,0|0,200|-|-|0,00|#DB3435|-",
      "$$F_ObalkaBudovy_9_TepelneVazby",
      "0,030|0,020|#DB3435|150 %",
  };
  EXPECT_EQ(Write(results, ',', WriteCertificateSectionF), expected);
}

TEST_F(SectionTest, SectionFWithoutConstructionsOrEnvelopeArea) {
  const std::vector<std::string> expected = {"$$F_ObalkaBudovy_0_Nadpis", "$$F_ObalkaBudovy_9_TepelneVazby",
                                             "-|0.014|#000000|-"};
  // Without an envelope area the thermal bridges keep their line, with dashes and black in place
  // of a result.
  EXPECT_EQ(Write("<ReferenceLevel>2</ReferenceLevel>", '.', WriteCertificateSectionF), expected);
}

// A construction count no results file of the program holds (damaged results) stops the section, which
// the certificate run reports, instead of reading on for ever.
TEST_F(SectionTest, SectionFRefusesACountBeyondTheSixteenBitRange) {
  // The first value exceeds 32767, the last is below -32768, and 1e30 does not fit an int either.
  for (const char* count : {"40000", "1e30", "-40000"})
    EXPECT_THROW(Write(std::string("<evlBuilding><Constructions><TotNumber>") + count + "</TotNumber></Constructions>"
                           "</evlBuilding>", ',', WriteCertificateSectionF),
                 std::out_of_range) << count;
}

}  // namespace
}  // namespace certificate
