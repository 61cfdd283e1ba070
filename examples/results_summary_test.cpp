// Tests of kalorin_results_summary's reading and printing on small hand-written results files.
#include "examples/results_summary_report.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "main/taskwindow/results_xml_test_support.h"
#include "testsupport/temp_dir.h"

namespace examples {
namespace {

// A results file of a full calculation with the reference building; `sep` is the decimal separator
// the writer took from the locale.
std::string FullResults(char sep) {
  // Takes its text by value, so the literals below stay in dot form and one template serves both
  // separators. It replaces each dot it meets, so hand it only the number: 1.5E1 becomes 1,5E1,
  // while the markup around it stays untouched.
  auto n = [sep](std::string text) {
    for (auto& c : text)
      if (c == '.') c = sep;
    return text;
  };
  // The three class letters differ on purpose: C for delivered energy, B for primary energy, A for
  // Uem. A reader that mixed them up would fail the exact comparison. MeanTransmittance occurs
  // twice, holding the value under evlBuilding and the class under Assessment, so the element name
  // alone does not say which is meant.
  return "<Name>Rodinný dům</Name>"
         "<evlBuilding>"
         "<MeanTransmittance><Ht>" + n("120.5") + "</Ht><A>" + n("344.3") + "</A><Uem>" + n("0.349999994039536") +
         "</Uem></MeanTransmittance>"
         "<EnergyNeedForHeating><QHnd_EnergyRelArea>" + n("45.678") + "</QHnd_EnergyRelArea></EnergyNeedForHeating>"
         "<EnergyUse><Qfuel_Total><Qfuel_Annual>" + n("12.3456789") + "</Qfuel_Annual></Qfuel_Total></EnergyUse>"
         "<PrimaryEnergy><Qprim_Total>" + n("1.5E1") + "</Qprim_Total></PrimaryEnergy>"
         "</evlBuilding>"
         "<Assessment>"
         "<TotalEnergyUse><Quse_Classif>C</Quse_Classif></TotalEnergyUse>"
         "<PrimaryEnergyUse><Qprim_Classif>B</Qprim_Classif></PrimaryEnergyUse>"
         "<MeanTransmittance><Uem_Classif>A</Uem_Classif></MeanTransmittance>"
         "</Assessment>";
}

class ResultsSummaryTest : public ::testing::Test {
 protected:
  // Must stay declared before base, whose initialiser reads the path; members are initialised in
  // declaration order.
  testsupport::TempDir dir;
  // Ends with the dot, so a test appends a bare extension: base + "exm" names Dum.exm.
  std::string base = (dir.path() / "Dum.").string();
  std::ostringstream out, err;
};

// Rounded by hand: Uem 0.349999994 -> 0,35; 45.678 kWh/m² -> 45,7; 12.3456789 MWh -> 12,35; 1.5E1 -> 15,00.
TEST_F(ResultsSummaryTest, PrintsTheSameSummaryForEitherSeparatorAndFindsFilesIgnoringCase) {
  // The temporary stream closes at the end of this statement, so the protocol is on disk before
  // the summary looks for it.
  std::ofstream(dir.path() / "Dum.OUT") << "{\\rtf1}";
  for (const char sep : {'.', ','}) {
    SCOPED_TRACE(sep);
    taskwindow::WriteResultsXml(dir.path() / "Dum.EXM", FullResults(sep));
    // The stream keeps its text between passes; without the reset the second comparison would see
    // two summaries.
    out.str("");
    ASSERT_EQ(SummariseTaskResults(base, out, err), 0) << err.str();
    EXPECT_EQ(out.str(),
              "Výsledky výpočtu: Rodinný dům\n"
              "  Průměrný součinitel prostupu tepla Uem: 0,35 W/(m²·K)  třída A\n"
              "  Měrná potřeba tepla na vytápění: 45,7 kWh/(m²·rok) energeticky vztažné plochy\n"
              "  Celková dodaná energie: 12,35 MWh/rok  třída C\n"
              "  Neobnovitelná primární energie: 15,00 MWh/rok  třída B\n"
              "Protokol o výpočtu: " + (dir.path() / "Dum.OUT").string() + "\n"
              "Výsledky XML: " + (dir.path() / "Dum.EXM").string() + "\n");
  }
  // Checked once after the loop, because err is not reset there and so covers both passes.
  EXPECT_EQ(err.str(), "");
}

// A result the run warned about is printed with its warnings, in the run's order.
TEST_F(ResultsSummaryTest, PrintsTheRunsWarningsWithItsResult) {
  std::string results = FullResults('.');
  // A replace of length zero inserts before the closing tag. If the tag were not found, the npos
  // position would make replace throw, so the test cannot go on without its warnings.
  results.replace(results.find("</evlBuilding>"), 0,
                  "<InputWarnings><Warning>Zóna č. 1: zóna nemá žádné výplně otvorů (soubor „Dum.O01“).</Warning>"
                  "<Warning>Soubor vstupních dat „Dum.DT2“, záznam č. 1, položka V: neobvyklá hodnota.</Warning>"
                  "</InputWarnings>");
  taskwindow::WriteResultsXml(base + "exm", results);
  ASSERT_EQ(SummariseTaskResults(base, out, err), 0) << err.str();
  // The sought text runs from the last energy line to the protocol line, which fixes the place of
  // the warnings as well as their order.
  EXPECT_NE(out.str().find("  Neobnovitelná primární energie: 15,00 MWh/rok  třída B\n"
                           "Výpočet upozornil na neobvyklé vstupní údaje:\n"
                           "  - Zóna č. 1: zóna nemá žádné výplně otvorů (soubor „Dum.O01“).\n"
                           "  - Soubor vstupních dat „Dum.DT2“, záznam č. 1, položka V: neobvyklá hodnota.\n"
                           "Protokol o výpočtu: "),
            std::string::npos)
      << out.str();
}

// Whole results under the failed-run marker are no results: the mix of two runs reads like one.
TEST_F(ResultsSummaryTest, FailedRunShowsNoSummary) {
  taskwindow::WriteResultsXml(dir.path() / "Dum.EXM", FullResults('.'));
  // Creates an empty file: its presence alone has to turn the complete results above into a
  // failure.
  std::ofstream(dir.path() / "Dum.ERR");
  EXPECT_EQ(SummariseTaskResults(base, out, err), 1);
  EXPECT_EQ(err.str(), "Výpočet této úlohy nebyl úspěšně dokončen.\r\nSouhrn výsledků nelze vypsat.\n");
  EXPECT_EQ(out.str(), "");
}

// A calculation of the mean transmittance alone, without the reference building: no energies, no
// classes, no protocol on disk.
TEST_F(ResultsSummaryTest, SaysWhatTheResultsDoNotHold) {
  taskwindow::WriteResultsXml(base + "exm", "<evlBuilding><MeanTransmittance><Uem>0,2</Uem></MeanTransmittance></evlBuilding>");
  ASSERT_EQ(SummariseTaskResults(base, out, err), 0) << err.str();
  const std::string text = out.str();
  EXPECT_NE(text.find("Uem: 0,20 W/(m²·K)  (třída nehodnocena)\n"), std::string::npos) << text;
  // Without a value the unit goes too, but the words about the reference area still follow.
  EXPECT_NE(text.find("vytápění: není ve výsledcích energeticky"), std::string::npos) << text;
  EXPECT_NE(text.find("Celková dodaná energie: není ve výsledcích  (třída nehodnocena)\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Protokol o výpočtu: nebyl vytvořen\n"), std::string::npos) << text;
}

TEST_F(ResultsSummaryTest, MissingOrDamagedResultsEndWithAMessageAndCodeOne) {
  struct Case {
    const char* what;
    const char* content;  // nullptr: no file
    const char* message;
  };
  const Case cases[] = {
      {"missing", nullptr, "neexistuje. Úloha zřejmě nebyla spočtena."},
      {"cut off", "<?xml version=\"1.0\"?>\n<Building><DataVersion>2023.0</DataVersion><evlBuilding><Mean",
       "je poškozený nebo nepatří k výpočtu Kalorinu 2023."},
      {"empty", "", "je poškozený nebo nepatří k výpočtu Kalorinu 2023."},
      {"older version", "<?xml version=\"1.0\"?>\n<Building><DataVersion>2020.0</DataVersion></Building>",
       "je poškozený nebo nepatří k výpočtu Kalorinu 2023."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(base + "exm");
    // Tests the pointer, not the text: the empty case still creates a file of zero length, while
    // nullptr creates none.
    if (c.content) std::ofstream(base + "exm", std::ios::binary) << c.content;
    out.str("");
    // Three cases expect the same message, so a text left from the case before would satisfy the
    // search below.
    err.str("");
    EXPECT_EQ(SummariseTaskResults(base, out, err), 1);
    EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
    EXPECT_EQ(out.str(), "");
  }
}

}  // namespace
}  // namespace examples
