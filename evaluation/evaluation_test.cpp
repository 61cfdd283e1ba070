// Tests of the two evaluations without a window: the reading and checking of the results, the
// standard's required value, verdict and class, the decree report's choice of texts, the report form.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "evaluation/csn_evaluation.h"
#include "evaluation/decree_report.h"
#include "evaluation/results_file.h"
#include "platform/text/cp1250.h"
#include "testsupport/headless_host.h"
#include "testsupport/temp_dir.h"
#include "platform/rtf/rtf_code_page.h"

namespace evaluation {
namespace {

// A results document with the elements the start-up reads; `extra` goes inside <Building>.
std::string Results(const std::string& extra = "", const std::string& uemN20 = "0,38",
                    const std::string& version = "2023.0", bool reference = true) {
  // The numbers mix decimal commas and points, and the name carries outer blanks and braces, so
  // one document exercises number parsing, trimming and RTF escaping. The reference building's Uem
  // is empty on purpose: the start-up check asks for the element, not for a value in it.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Building><DataVersion>" + version +
         "</DataVersion><Name> Dům {A} </Name><CalculationType>VYHLASKA CZ</CalculationType>"
         "<ReferenceLevel>2</ReferenceLevel><BuildingType>0</BuildingType><Volume>1234,56</Volume>"
         "<EnergyRelevantArea>160.0</EnergyRelevantArea><Temperatures><TiM_mean>20,0</TiM_mean></Temperatures>"
         "<CSN_730540><UemN20>" +
         uemN20 +
         "</UemN20></CSN_730540><evlBuilding><MeanTransmittance><Uem>0,2</Uem><A>394,8</A></MeanTransmittance>"
         "<EnergyUse><Qfuel_Total><Qfuel_Annual>1234.5678</Qfuel_Annual></Qfuel_Total></EnergyUse>"
         "<PrimaryEnergy><Qprim_Total>12,3</Qprim_Total></PrimaryEnergy></evlBuilding>" +
         (reference ? "<refBuilding><MeanTransmittance><Uem/></MeanTransmittance></refBuilding>" : "") + extra +
         "</Building>";
}

// Loads a document from text through the fixture's host and runs the start-up's reading on it.
class ResultsTest : public testsupport::HeadlessTest {
 protected:
  // Each call parses into a new ResultsFile, so no element of an earlier document can leak into
  // the next case. Loading is checked with EXPECT because ASSERT cannot be used in a function that
  // returns a value.
  std::optional<ReadFailure> Read(const std::string& xml, ResultsReading& reading) {
    file = std::make_unique<ResultsFile>(host);
    EXPECT_TRUE(file->LoadText(xml));
    return ReadSummary(*file, reading);
  }
  // Replaced by the next Read; until then the last document stays loaded.
  std::unique_ptr<ResultsFile> file;
};

// A document can break several rules at once, and the user sees one message, so the order of the
// checks is part of the behaviour: version first, then Uem,N,20, then the reference building.
TEST_F(ResultsTest, ChecksInTheOrderOfTheirMessages) {
  struct Case {
    std::string xml;
    std::optional<ReadFailure> expected;
  };
  // The version must match exactly after trimming, so both an older and a newer one are refused.
  // Uem,N,20 must lie above 0.05: 0.05 itself is refused and 0.051 passes. Requirement must fit 16
  // signed bits: 40000 is reported as damage, while -32768 is the lowest value still accepted.
  const Case cases[] = {
      {Results(), std::nullopt},
      {Results("", "0,38", " 2023.0 "), std::nullopt},
      {Results("", "0,38", "2023.1"), ReadFailure::OtherVersion},
      {Results("", "0,38", "2022.0"), ReadFailure::OtherVersion},
      {Results("", "0.05"), ReadFailure::NoUemN20},
      {Results("", "0,051"), std::nullopt},
      {Results("", ""), ReadFailure::NoUemN20},
      {Results("", "0,38", "2023.0", false), ReadFailure::NoReferenceBuilding},
      {Results("", "0,01", "2023.0", false), ReadFailure::NoUemN20},  // the first fault counts
      {Results("<Requirement>40000</Requirement>"), ReadFailure::Damaged},
      {Results("<Requirement>-32768</Requirement>"), std::nullopt},
  };
  for (const Case& c : cases) {
    // A new reading for each case keeps values of the previous document out of this one.
    ResultsReading reading;
    EXPECT_EQ(Read(c.xml, reading), c.expected) << c.xml;
  }
  ResultsReading reading;
  // A missing version counts as another version. The document also lacks Uem,N,20 and the
  // reference building, so this confirms once more that the version is checked first.
  EXPECT_EQ(Read("<Building><Name>x</Name></Building>", reading), ReadFailure::OtherVersion);
}

TEST_F(ResultsTest, KeepsTheSummaryWithEitherDecimalSeparator) {
  ResultsReading reading;
  // ASSERT ends the test here, since the fields compared below mean nothing after a refused
  // reading.
  ASSERT_EQ(Read(Results("<Requirement>2.5</Requirement><OnlyResidentialZones>1</OnlyResidentialZones>"), reading),
            std::nullopt);
  const ResultsSummary& s = reading.summary;
  EXPECT_EQ(s.Name, "Dům {A}");  // the reader trims what the document holds
  EXPECT_EQ(s.Requirement, 2);  // a half to the even neighbour
  EXPECT_EQ(s.ReferenceLevel, 2);
  EXPECT_TRUE(s.OnlyResidentialZones);
  EXPECT_FLOAT_EQ(s.UemN20, 0.38f);
  // Written with a point in the document, while most of its neighbours use a comma; both must give
  // the same kind of number.
  EXPECT_FLOAT_EQ(s.EnergyRelevantArea, 160.0f);
  EXPECT_FLOAT_EQ(s.Qfuel_Annual, 1234.5678f);
  EXPECT_FLOAT_EQ(s.Qprim_Total, 12.3f);
  // Volume, envelope area and offer sit beside the summary in the reading, not inside it.
  EXPECT_FLOAT_EQ(reading.volume, 1234.56f);
  EXPECT_FLOAT_EQ(reading.envelopeArea, 394.8f);
  EXPECT_EQ(reading.offer, Offer::Both);

  // Just the value 1 switches the flag on. Other numbers and an empty element leave it off without
  // making the reading fail.
  for (const auto& [value, residential] : {std::pair{"2", false}, {"0", false}, {"", false}, {"1", true}}) {
    ResultsReading r;
    ASSERT_EQ(Read(Results(std::string("<OnlyResidentialZones>") + value + "</OnlyResidentialZones>"), r),
              std::nullopt);
    EXPECT_EQ(r.summary.OnlyResidentialZones, residential) << value;
  }
}

TEST(Results, IntegersOffersAndPaths) {
  // Halves go to the even neighbour, so 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. The range is
  // judged after rounding: 32767.4 becomes 32767 and fits, while 40000 has no 16-bit result and
  // returns nullopt.
  EXPECT_EQ(NearestInteger16(2.5f), 2);
  EXPECT_EQ(NearestInteger16(3.5f), 4);
  EXPECT_EQ(NearestInteger16(-2.5f), -2);
  EXPECT_EQ(NearestInteger16(32767.4f), 32767);
  EXPECT_EQ(NearestInteger16(40000.0f), std::nullopt);
  // Blanks around the type are ignored before the comparison, but letter case is not. A type that
  // matches none of the special ones gets both evaluations, as the lower-case spelling below
  // shows.
  EXPECT_EQ(OfferOfCalculationType(" VYHLASKA SK "), Offer::None);
  EXPECT_EQ(OfferOfCalculationType("STN 730540"), Offer::None);
  EXPECT_EQ(OfferOfCalculationType("TNI 730330"), Offer::CsnOnly);
  EXPECT_EQ(OfferOfCalculationType("VYHLASKA CZ"), Offer::Both);
  EXPECT_EQ(OfferOfCalculationType("vyhlaska sk"), Offer::Both);  // compared exactly

  // The task base ends with its dot, and the extension is put straight after it. The second entry
  // is a directory, so the base "byt." yields no path whether or not the file system tells EXM
  // from exm. An empty base gives nullopt too.
  testsupport::TempDir dir;
  std::ofstream(dir.path() / "dum.exm") << "x";
  std::filesystem::create_directory(dir.path() / "byt.EXM");
  EXPECT_EQ(ResultsPath((dir.path() / "dum.").string()), (dir.path() / "dum.exm").string());
  EXPECT_EQ(ResultsPath((dir.path() / "byt.").string()), std::nullopt);
  EXPECT_EQ(ResultsPath(""), std::nullopt);
}

// Each row gives the inputs and the three results expected from them. The order of steps matters:
// Uem,N,20 is limited first, then converted for the indoor temperature, then rounded to two
// decimals, and the verdict and the class are taken from the rounded values.
TEST(CsnEvaluation, RequiredValueVerdictAndClass) {
  struct Case {
    bool residential;
    float area, volume, temperature, uemN20, uem;
    float uemN;
    bool fulfilled;
    char cls;
  };
  // For other buildings r is area over volume, held between 0.2 and 1.0, and the limit is D = 0.3
  // + 0.15 / r; that is why r 500 still gives 0.45. From 18 to 22 degrees the value stays as it
  // is; elsewhere it is multiplied by 16 / (t - 4). At 15 degrees 0.50 x 16 / 11 = 0.727, rounded
  // to 0.73, which is above 0.5, so the housing limit is not applied again after the conversion.
  const Case cases[] = {
      {true, 400, 480, 20, 0.62f, 0.30f, 0.50f, true, 'B'},        // limited to 0.5 for housing
      {false, 500, 1000, 20, 0.75f, 0.60f, 0.60f, true, 'C'},      // r 0.5: D = 0.3 + 0.15 / 0.5
      {false, 200, 1000, 20, 1.20f, 1.05f, 1.05f, true, 'C'},      // r exactly 0.2: D = 1.05
      {false, 1000, 1000, 20, 0.60f, 0.45f, 0.45f, true, 'C'},     // r exactly 1.0: D = 0.45
      {false, 500, 0, 20, 0.60f, 0.45f, 0.45f, true, 'C'},         // V 0 counts as 1: r 500
      {true, 400, 480, 18, 0.40f, 0.40f, 0.40f, true, 'C'},        // 18 and 22 leave Uem,N
      {true, 400, 480, 22, 0.40f, 0.41f, 0.40f, false, 'D'},
      {true, 400, 480, 15, 0.50f, 0.20f, 0.73f, true, 'A'},        // x 16 / 11
      {true, 400, 480, 5, 0.30f, 0.41f, 0.80f, true, 'B'},         // evaluated as 10: x 16 / 6
      {true, 400, 480, 0, 0.30f, 0.41f, 0.80f, true, 'B'},
      {true, 400, 480, 20, 0.50f, 0.50f, 0.50f, true, 'C'},        // equality fulfils
      {false, 100, 1000, 20, 0.52f, 0.26f, 0.52f, true, 'A'},      // the limit 0.5 x 0.52 holds
      {true, 400, 480, 20, 0.40f, 0.30f, 0.40f, true, 'B'},
      {true, 400, 480, 20, 0.40f, 1.20f, 0.40f, false, 'G'},
      {true, 400, 480, 20, 0.40f, 0.204999f, 0.40f, true, 'A'},    // Uem rounded first
  };
  for (const Case& c : cases) {
    // The inputs take the volume before the area, while the rows above list the area first. Both
    // are plain floats, so a swap would compile and quietly change r.
    const CsnResult r = EvaluateCsn({c.volume, c.area, c.temperature, c.residential, c.uemN20, c.uem});
    EXPECT_FLOAT_EQ(r.uemN, c.uemN) << c.uemN20 << " " << c.temperature;
    EXPECT_EQ(r.fulfilled, c.fulfilled) << c.uem;
    EXPECT_EQ(r.envelopeClass, c.cls) << c.uem << " " << c.uemN;
  }
  // The class depends on Uem / Uem,N, and a ratio exactly on a limit belongs to the better class:
  // 0.60 / 0.40 = 1.5 is still D, 2.0 still E and 2.5 still F. Together with the table this fixes
  // the steps at 0.5, 0.75, 1.0, 1.5, 2.0 and 2.5.
  EXPECT_EQ(EnvelopeClass(0.60f, 0.40f), 'D');
  EXPECT_EQ(EnvelopeClass(0.80f, 0.40f), 'E');
  EXPECT_EQ(EnvelopeClass(1.00f, 0.40f), 'F');
  EXPECT_EQ(EnvelopeClassDescriptionId('C'), 422);
  // A letter that is no class still gets a text number, so the report has something to print.
  EXPECT_EQ(EnvelopeClassDescriptionId('X'), 426);
  // Here a half goes up, unlike in NearestInteger16: 0.125 becomes 0.13, where rounding to even
  // would give 0.12.
  EXPECT_FLOAT_EQ(RoundToTwoDecimals(0.125f), 0.13f);
}

// Compares whole lines, formatting prefix included, so a right text in the wrong style does not
// pass.
bool HasLine(const ReportForm& r, const std::string& line) {
  return std::find(r.lines().begin(), r.lines().end(), line) != r.lines().end();
}

// Finds the text anywhere within a line. This suits values whose prefix is of no interest, and
// above all the checks that something is absent, where an exact comparison could miss a line
// formatted differently.
bool Mentions(const ReportForm& r, const std::string& text) {
  return std::any_of(r.lines().begin(), r.lines().end(),
                     [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

TEST(CsnReport, PrintsTheFieldsAsReadAndTheResult) {
  // Volume 1000, area 500, 5 degrees, housing. The temperature is evaluated as 10, so Uem,N = 0.3
  // x 16 / 6 = 0.80 and the indicator is 1.2 / 0.80 = 1.5, which is class D.
  const CsnInputs in{1000, 500, 5, true, 0.3f, 1.2f};
  const CsnResult result = EvaluateCsn(in);
  const ReportForm r = CsnReport(" Dům ", in, result, ',');
  // The tab stops are the third line of the head, after the RTF opening and the font table. This
  // report uses its own set, not the one of the decree report.
  EXPECT_EQ(r.lines()[2], std::string(line::TabsB));
  EXPECT_TRUE(HasLine(r, std::string(line::Caption) + "Název úlohy: " + std::string(line::NameGap) + "  Dům"));
  // The report prints the temperature as it was entered, 5, although the calculation worked with
  // 10.
  EXPECT_TRUE(Mentions(r, "Tim pro určení Uem,N:" + std::string(line::Sep) + "5,0 C"));
  EXPECT_TRUE(Mentions(r, "U,em,N: " + std::string(line::Sep) + "0,80 W/m2K"));
  EXPECT_TRUE(HasLine(r, std::string(line::Bold) + "U,em > U,em,N ... POŽADAVEK NENÍ SPLNĚN."));
  EXPECT_TRUE(HasLine(r, std::string(line::Normal) + "Klasifikační třída:" + std::string(line::Sep) + "D"));
  EXPECT_TRUE(HasLine(r, std::string(line::Normal) + "Slovní popis:" + std::string(line::Sep) + "nevyhovující"));
  EXPECT_TRUE(HasLine(r, std::string(line::Normal) + "Klasifikační ukazatel CI:" + std::string(line::Sep) + "1,5"));
  // The last line closes the RTF group opened in the head; without it the document would be
  // incomplete.
  EXPECT_EQ(r.lines().back(), "\\par }");
  EXPECT_TRUE(HasLine(r, std::string(line::Footer) + "Kalorin 2023.4 OXA"));

  // At 20 degrees nothing is converted, so the indicator is 1.2 / 0.4 = 3.0. It keeps growing
  // beyond 2.5, where the last class begins.
  const CsnResult g = EvaluateCsn({480, 400, 20, true, 0.4f, 1.2f});
  EXPECT_TRUE(Mentions(CsnReport("x", {480, 400, 20, true, 0.4f, 1.2f}, g, ','),
                       "Klasifikační ukazatel CI:" + std::string(line::Sep) + "3,0"));
}

TEST(ReportForm, HeadCodePageAndEscapes) {
  ReportForm r(line::TabsA);
  // The caller escapes the value before handing it over. Backslashes and braces from user data
  // would otherwise be read as RTF control words and groups.
  r.Line(line::Normal, "Vytápění: ", platform::rtf::escape_text("a\\b{c}"));
  const std::string rtf = r.Rtf();
  EXPECT_EQ(rtf.substr(0, 8), "{\\rtf1\r\n");
  // Character set 238 announces Central European text, so it has to agree with the code page that
  // Rtf() writes.
  EXPECT_NE(rtf.find("{\\fonttbl{\\f4\\froman\\fcharset238\\fprq2 Times New Roman CE;}{\\f5\\fswiss\\fcharset238\\fprq2 "
                     "Arial CE;}}\r\n\\pard\\tx0\\tx100\\tx3850\\tx6000\\tx7800\r\n{\\colortbl ;"),
            std::string::npos);
  // The lines are kept in UTF-8, as the other tests compare them, and are converted to code page
  // 1250 when Rtf() joins them with CRLF.
  EXPECT_NE(rtf.find(platform::text::cp1250_from_utf8("Vytápění: a\\\\b\\{c\\}\r\n")), std::string::npos);
  // The mask keeps two decimals and adds a third when it is not zero: 1234.5678 gives 1234.568,
  // but 12.3 gives 12.30. The separator comes from the last argument, whatever the mask contains,
  // and "fixed" stands for two decimals.
  EXPECT_EQ(Formatted(1234.5678f, "#####0.00#", '.'), "1234.568");
  EXPECT_EQ(Formatted(12.3f, "#####0.00#", '.'), "12.30");
  EXPECT_EQ(Formatted(0.0f, "#####0.0", ','), "0,0");
  EXPECT_EQ(Formatted(157.5f, "###0", ','), "158");
  EXPECT_EQ(Formatted(0.27f, "fixed", ','), "0,27");
}

// The assessment of a decree evaluation: every section present, flags and classes as given.
std::string Assessment(const std::string& uemFlag = "YES", const std::string& overall =
                           "<Directive_264_2020_OverallEvaluation><Requirements>YES</Requirements>"
                           "<RequirementsFulfilled>YES</RequirementsFulfilled></Directive_264_2020_OverallEvaluation>") {
  // The building's Uem of 0.2 lies below the reference 0.27, and the flag is passed separately, so
  // a test can set the two against each other. There is no lighting element, which lets the class
  // overview show that it skips what is absent. The overall element is handed over whole, so that
  // a test can also leave it out.
  return "<Assessment><MeanTransmittance><Uem_evlBuilding>0,2</Uem_evlBuilding><Uem_refBuilding>0,27"
         "</Uem_refBuilding><Uem_refBuilding_ABC>0,27</Uem_refBuilding_ABC><Uem_Classif> B </Uem_Classif>"
         "<Uem_RequirementFulfilled>" +
         uemFlag +
         "</Uem_RequirementFulfilled></MeanTransmittance><TotalEnergyUse><Quse_evlBuilding_EnergyRelArea>117"
         "</Quse_evlBuilding_EnergyRelArea><Quse_refBuilding_EnergyRelArea>158</Quse_refBuilding_EnergyRelArea>"
         "<Quse_refBuilding_ABC_EnergyRelArea>158</Quse_refBuilding_ABC_EnergyRelArea><Quse_Classif>B</Quse_Classif>"
         "</TotalEnergyUse><PrimaryEnergyUse><Qprim_refBuilding_EnergyRelArea>90</Qprim_refBuilding_EnergyRelArea>"
         "<Qprim_Classif>A</Qprim_Classif></PrimaryEnergyUse><EnergyUse_Heating><QuseH_Classif>C</QuseH_Classif>"
         "</EnergyUse_Heating><EnergyUse_Cooling><QuseC_Classif>D</QuseC_Classif></EnergyUse_Cooling>" +
         overall + "</Assessment>";
}

// Builds decree reports from the common results document, with an assessment added where a test
// needs one.
class DecreeReportTest : public testsupport::HeadlessTest {
 protected:
  // The three settings are written into the summary after the reading, so they replace what the
  // document gave and a test can vary them without more XML. The report still gets the loaded
  // file, because it takes the assessment from there.
  ReportForm Report(const std::string& extra, int requirement = 0, bool residential = false, float cooling = 0) {
    file = std::make_unique<ResultsFile>(host);
    EXPECT_TRUE(file->LoadText(Results(extra)));
    ResultsReading reading;
    EXPECT_EQ(ReadSummary(*file, reading), std::nullopt);
    reading.summary.Requirement = static_cast<int16_t>(requirement);
    reading.summary.OnlyResidentialZones = residential;
    reading.summary.QuseC_Annual = cooling;
    // The last argument goes both ways: the report receives the window's Uem and overwrites it
    // when the assessment has its own.
    return DecreeReport(reading.summary, *file, '.', uem);
  }
  std::unique_ptr<ResultsFile> file;
  // Stands for the value held by the window. It differs from the 0.2 in the documents, so a
  // replacement is visible; it is not reset between two reports of one test.
  float uem = 0.5f;
};

// These two lines tell the variants of a section apart. A section that states a requirement prints
// the first, a section that merely compares with the reference building prints the second.
const std::string kRequirementLine = std::string(line::Bold) + "Požadavek: ";
const std::string kNoRequirement = std::string(line::Normal) +
    "Vyhláška MPO ČR č. 264/2020 Sb. nestanovuje pro daný typ hodnocení žádné požadavky";

TEST_F(DecreeReportTest, HeadLinesAndRecapitulation) {
  const ReportForm r = Report("");
  // The first eight lines are compared as a whole, because the order of the head matters to an RTF
  // reader: fonts, tab stops and colours are declared before the text that refers to them.
  const std::vector<std::string> head(r.lines().begin(), r.lines().begin() + 8);
  const std::vector<std::string> expected{
      "{\\rtf1",
      "{\\fonttbl{\\f4\\froman\\fcharset238\\fprq2 Times New Roman CE;}{\\f5\\fswiss\\fcharset238\\fprq2 Arial CE;}}",
      "\\pard\\tx0\\tx100\\tx3850\\tx6000\\tx7800",
      "{\\colortbl ;\\red80\\green80\\blue80;\\red100\\green100\\blue100;\\red150\\green150\\blue150;\\red255\\green255"
      "\\blue255;\\red120\\green120\\blue120;}",
      "\\par \\plain\\f5\\fs22\\b\\ql\\ulnone \\tab\\highlight5\\cf4   VYHODNOCENÍ VÝSLEDKŮ POSOUZENÍ PODLE KRITÉRIÍ "
      "\\tab\\highlight0\\cf0 ",
      "\\par \\plain\\f5\\fs22\\b\\ql\\ulnone \\tab\\highlight5\\cf4   VYHLÁŠKY MPO ČR č. 264/2020 Sb. "
      "\\tab\\tab\\highlight0\\cf0 ",
      "\\par",
      "\\par \\plain\\f5\\fs18\\ql\\ulnone \\tab \\b Název úlohy:  \\plain\\f5\\fs18\\ql\\ulnone    Dům \\{A\\}",
  };
  EXPECT_EQ(head, expected);
  EXPECT_TRUE(HasLine(r, std::string(line::Normal) + "Celková roční dodaná energie:" + std::string(line::Sep) +
                             "1234.568 MWh"));
  EXPECT_TRUE(HasLine(r, std::string(line::Normal) + "Primární energie z neobnovitelných zdrojů:" +
                             std::string(line::Sep) + "12.30 MWh"));
  // Building type 0 and reference level 2 of the document are turned into words here.
  EXPECT_TRUE(HasLine(r, std::string(line::Normal) + "Druh budovy:" + std::string(line::Sep) + "rodinný dům"));
  EXPECT_TRUE(HasLine(r, std::string(line::Normal) + "Úroveň referenční budovy:" + std::string(line::Sep) +
                             "budova s téměř nulovou spotřebou energie od 1.1.2022"));
  // Without any assessment: no section, no class overview, and the verdict cannot be given.
  EXPECT_FALSE(Mentions(r, "(§6)"));
  EXPECT_FALSE(Mentions(r, "Informativní přehled"));
  EXPECT_TRUE(HasLine(r, std::string(line::Bold) + "POŽADAVKY VYHLÁŠKY 264/2020 Sb. NELZE VYHODNOTIT."));
  // With no assessment there is nothing to replace the window's Uem, so it stays at 0.5.
  EXPECT_FLOAT_EQ(uem, 0.5f);
}

TEST_F(DecreeReportTest, RequirementTypesChooseTheVariants) {
  struct Case {
    int requirement;
    int requirementVariants;  // how many sections show "Požadavek:"
    int referenceVariants;
  };
  // There are three sections, so the two counts add up to 3 in each row. Type 0 sets requirements
  // in all three, types 1 and 2 each turn one section into the reference variant, and 3 as well as
  // unknown numbers, negative ones included, turn all of them.
  const Case cases[] = {{0, 3, 0}, {1, 2, 1}, {2, 2, 1}, {3, 0, 3}, {7, 0, 3}, {-1, 0, 3}};
  for (const Case& c : cases) {
    const ReportForm r = Report(Assessment(), c.requirement);
    EXPECT_EQ(std::count(r.lines().begin(), r.lines().end(), kRequirementLine), c.requirementVariants) << c.requirement;
    EXPECT_EQ(std::count(r.lines().begin(), r.lines().end(), kNoRequirement), c.referenceVariants) << c.requirement;
  }
  // Type 1: the delivered-energy section is the reference one; type 2: the primary-energy section.
  const ReportForm one = Report(Assessment(), 1);
  EXPECT_TRUE(HasLine(one, std::string(line::Normal) + "na celkovou dodanou energii."));
  const ReportForm two = Report(Assessment(), 2);
  EXPECT_TRUE(HasLine(two, std::string(line::Normal) + "na primární energii z neobnovitelných zdrojů energie."));
  EXPECT_FLOAT_EQ(uem, 0.2f);  // the assessment's Uem replaces the window's
}

TEST_F(DecreeReportTest, VerdictsFollowTheFlags) {
  const std::string fulfilled = std::string(line::Bold) + "U,em < U,em,R ... POŽADAVEK JE SPLNĚN.";
  const std::string failed = std::string(line::Bold) + "U,em > U,em,R ... POŽADAVEK NENÍ SPLNĚN.";
  // The flag decides, not the numbers: with " NO " the report prints U,em > U,em,R although 0.2 is
  // below 0.27. Blanks are trimmed, but the comparison is exact, so "no" and an empty flag count
  // as fulfilled.
  for (const auto& [flag, verdict] : {std::pair{" NO ", failed}, {"no", fulfilled}, {"YES", fulfilled}, {"", fulfilled}})
    EXPECT_TRUE(HasLine(Report(Assessment(flag)), verdict)) << flag;

  const std::string overall = "<Directive_264_2020_OverallEvaluation>";
  struct Case {
    std::string section;
    int requirement;
    std::string modified;
    std::string verdict;  // "" = no verdict line
  };
  const std::string ok = "POŽADAVKY VYHLÁŠKY 264/2020 Sb. JSOU SPLNĚNY.";
  const std::string no = "POŽADAVKY VYHLÁŠKY 264/2020 Sb. NEJSOU SPLNĚNY.";
  const std::string cannot = "POŽADAVKY VYHLÁŠKY 264/2020 Sb. NELZE VYHODNOTIT.";
  const std::string zero = "<ModifiedElements><Constructions><NumberOfConstructions>0</NumberOfConstructions>"
                           "</Constructions><HVAC><NumberOfDevices>0</NumberOfDevices></HVAC></ModifiedElements>";
  const std::string one = "<ModifiedElements><Constructions><NumberOfConstructions>1</NumberOfConstructions>"
                          "</Constructions></ModifiedElements>";
  // Requirements other than YES print no verdict at all, while a missing overall element prints
  // that it cannot be given. The two rows of type 3 differ just in the modified elements: with
  // none the verdict cannot be given, with one construction the flag is followed.
  const Case cases[] = {
      {overall + "<Requirements>YES</Requirements><RequirementsFulfilled>NO</RequirementsFulfilled>" + "</Directive_264_2020_OverallEvaluation>", 0, "", no},
      {overall + "<Requirements>NO</Requirements></Directive_264_2020_OverallEvaluation>", 0, "", ""},
      {overall + "<Requirements/></Directive_264_2020_OverallEvaluation>", 0, "", ""},
      {overall + "<Requirements>YES</Requirements><RequirementsFulfilled>YES</RequirementsFulfilled></Directive_264_2020_OverallEvaluation>", 3, zero, cannot},
      {overall + "<Requirements>YES</Requirements><RequirementsFulfilled>YES</RequirementsFulfilled></Directive_264_2020_OverallEvaluation>", 3, one, ok},
      {"", 0, "", cannot},
  };
  for (const Case& c : cases) {
    // The modified elements are placed beside the assessment in the building, not inside it.
    const ReportForm r = Report(Assessment("YES", c.section) + c.modified, c.requirement);
    // All three verdicts are looked for in each report, so a second, contradictory line would fail
    // too. An empty expectation equals none of them and so demands that all are absent.
    for (const std::string& v : {ok, no, cannot})
      EXPECT_EQ(HasLine(r, std::string(line::Bold) + v), v == c.verdict) << c.section << " " << v;
  }
}

TEST_F(DecreeReportTest, ClassOverviewAndResidentialCooling) {
  const std::string cooling = std::string(line::Normal) + "Chlazení:" + std::string(line::Sep);
  // The cooling energy is 0 here, yet class D is shown: the amount matters for purely residential
  // buildings alone.
  const ReportForm other = Report(Assessment());
  EXPECT_TRUE(HasLine(other, std::string(line::Normal) + "Vytápění:" + std::string(line::Sep) + "C"));
  EXPECT_TRUE(HasLine(other, cooling + "D"));
  EXPECT_FALSE(Mentions(other, "Osvětlení:"));
  // In a residential building without cooling energy the row disappears. Any amount, here 0.1,
  // brings it back with a note that cooling is not rated in place of the class D from the
  // assessment.
  const ReportForm dry = Report(Assessment(), 0, true, 0);
  EXPECT_FALSE(Mentions(dry, "Chlazení:"));
  EXPECT_TRUE(HasLine(Report(Assessment(), 0, true, 0.1f), cooling + "nehodnotí se"));
  EXPECT_TRUE(HasLine(other, std::string(line::Normal) + "Klasifikační třída:" + std::string(line::SepBold) + "B"));
}

}  // namespace
}  // namespace evaluation
