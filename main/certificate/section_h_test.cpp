// Section H: the variant's texts and feasibility, the comparison with its results and the savings, and
// the refusals of a variant that cannot be used.
#include "main/certificate/section_h.h"

#include <gtest/gtest.h>

#include <fstream>

#include "main/certificate/section_test_support.h"
#include "main/taskwindow/results_xml_test_support.h"
#include "testsupport/temp_dir.h"

namespace certificate {
namespace {

namespace fs = std::filesystem;
using common::records::TaskRecord;

// The tests write a variant's three files to a temporary folder, run section H against them and
// compare the lines or the expected message boxes. Figures makes the building part of a results
// file, used both for the assessed building and for the variant, so that a test sets just the
// values it compares. Cooling, total delivered energy and primary energy are left out and are
// expected as zero; the total-use class is fixed at a lower-case "a", which leaves the primary
// energy class to decide whether both are A.
std::string Figures(const std::string& area, const std::string& heating, const std::string& specific_delivered,
                    const std::string& cls) {
  return "<EnergyRelevantArea>" + area + "</EnergyRelevantArea><evlBuilding><EnergyNeed><Heating><QHnd_Annual>" + heating +
         "</QHnd_Annual></Heating><HotWater><QWnd_Annual>0.04</QWnd_Annual></HotWater></EnergyNeed><EnergyUse>"
         "<Qfuel_EnergyRelArea>" + specific_delivered + "</Qfuel_EnergyRelArea></EnergyUse></evlBuilding><Assessment>"
         "<PrimaryEnergyUse><Qprim_Classif>" + cls + "</Qprim_Classif></PrimaryEnergyUse><TotalEnergyUse>"
         "<Quse_Classif>a</Quse_Classif></TotalEnergyUse></Assessment>";
}

// Variant and WriteH share task_path. Until Variant has been called the path names no files, and a
// later call overwrites the earlier variant under the same names.
class SectionH : public SectionTest {
 protected:
  testsupport::TempDir dir;
  std::string task_path = (dir.path() / "Var.kux").string();

  void Variant(const TaskRecord& record, const std::string& results, const std::string& version = "2023.0") {
    // The index file needs to exist but its content plays no part in these tests. The temporary
    // stream is closed at the end of the statement, so the file is complete before the section is
    // run.
    std::ofstream(task_path) << "x";
    // The names the calculation module and the pages write, on a file system that tells case apart.
    taskwindow::WriteResultsXml(dir.path() / "Var.exm", results, version);
    const auto bytes = record.bytes();
    // Binary mode keeps the record's bytes and its length unchanged; the length matters because
    // the file is read by fixed-length records.
    std::ofstream(dir.path() / "Var.DT1", std::ios::binary) << std::string(bytes.begin(), bytes.end());
  }
  std::vector<std::string> WriteH(const std::string& assessed) {
    return Write(assessed, ',', [&](DataFile& f, const CertificateSource& s) { WriteCertificateSectionH(f, s, task_path, host); });
  }
};

// Covers the full path with TypDat 1. Only the middle step text is filled, with two lines, which
// shows that an empty text still takes one blank line between its markers.
TEST_F(SectionH, WritesTextsFeasibilityComparisonAndSavings) {
  TaskRecord variant;
  variant.blank_all_texts();
  variant.set_i16("TypDat", 1);
  variant.set_text("PopisSnizeni2", "Odstavec 1\r\nOdstavec 2");
  // The value comes before the index: these three calls set row 0 to 1, 0 and 2, expected as
  // ANO|NE|-. Rows 1 to 3 keep their zeros and give NE throughout.
  variant.set_i16("TP", 1, 0);
  variant.set_i16("EP", 0, 0);
  variant.set_i16("Eko", 2, 0);
  variant.set_text("PopisSouboru", "Soubor | opatření");
  // The values are chosen so that rounding shows. Need is 12.34 + 0.04 = 12.38 against 8.06 + 0.04
  // = 8.10, and delivered energy 123.6 against 80.4 must save 44, the difference of the rounded
  // 124 and 80.
  Variant(variant, Figures("100", "8.06", "80.4", "B"));
  const auto lines = WriteH(Figures("100", "12.34", "123.6", " C "));
  const std::vector<std::string> expected = {
      "$$H_DoporuceniProSnizeniNarocnosti_0_Nadpis",
      "$$H_DoporuceniProSnizeniNarocnosti_1_SnizeniCelkoveDodaneEnergie",
      "",
      "#!#%#!#",
      "Odstavec 1",
      "Odstavec 2",
      "#!#%#!#",
      "",
      "$$H_DoporuceniProSnizeniNarocnosti_2_PosouzeniProveditelnosti",
      "ANO|NE|-",
      "NE|NE|NE",
      "NE|NE|NE",
      "NE|NE|NE",
      "",
      "#!#%#!#",
      "",
      "#!#%#!#",
      "",
      "#!#%#!#",
      "",
      "$$H_DoporuceniProSnizeniNarocnosti_3_NavrzenySouborOpatreni",
      "124|12,4|124|0,0|0|0,0|C",
      "81|8,1|80|0,0|0|0,0|B",
      "43|4,3|44|0,0|0|0,0|-",
      "Soubor ¦ opatření",
  };
  EXPECT_EQ(lines, expected);
}

const std::vector<std::string> kWithoutMeasures = {"$$H_DoporuceniProSnizeniNarocnosti_0_Nadpis",
                                                   "$$H_DoporuceniProSnizeniNarocnosti_1_SnizeniCelkoveDodaneEnergie",
                                                   "Návrh opatření nebyl proveden."};

// No message box is announced to the host here, since an empty variant name is not a problem to
// report.
TEST_F(SectionH, WithoutAChosenVariantSaysNoMeasuresAreProposed) {
  const auto lines = Write("", ',', [&](DataFile& f, const CertificateSource& s) { WriteCertificateSectionH(f, s, "", host); });
  EXPECT_EQ(lines, kWithoutMeasures);
}

// The order of the steps matters: the first run takes place before any file exists, and the later
// ones reuse the variant written in between.
TEST_F(SectionH, RefusesAVariantWithoutUsableFilesAndWarnsOfAMissingProposal) {
  host.expectMsgBox(vbf::Title("Upozornění"), vbf::Contains("Část H energetického průkazu nebude možné vyplnit."));
  EXPECT_EQ(WriteH(""), kWithoutMeasures);
  TaskRecord variant;
  variant.blank_all_texts();
  variant.set_i16("TypDat", 2);
  // The variant itself has class A, yet the next run warns, because the assessed building's class
  // B is what counts.
  Variant(variant, Figures("100", "8", "80", "A"));
  host.expectMsgBox(vbf::Icon{vbf::MsgIcon::Exclamation}, vbf::Contains("PENB bude vygenerován"));
  auto lines = WriteH(Figures("100", "12", "120", "B"));  // total use "a" but primary energy "B"
  EXPECT_EQ(lines[2], "Návrh opatření nebyl proveden.");
  lines = WriteH(Figures("100", "12", "120", " a "));  // both classes A: no proposal needed
  EXPECT_TRUE(lines[2].starts_with("Návrh opatření se v souladu s § 7a")) << lines[2];
  // Only the version changes. The expected message is the one for an unusable variant, so the old
  // format is stopped by the first checks, before any line of the full section is written.
  Variant(variant, Figures("100", "8", "80", "A"), "2022.0");
  host.expectMsgBox(vbf::Title("Upozornění"), vbf::Contains("Část H energetického průkazu nebude možné vyplnit."));
  EXPECT_EQ(WriteH(Figures("100", "12", "120", " a ")), kWithoutMeasures);
}

}  // namespace
}  // namespace certificate
