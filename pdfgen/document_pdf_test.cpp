// The documents of the example tasks written as PDF by the generator and read back with the PDF
// tools (pdftotext, pdfinfo, pdfimages): headings, values, class scales, pages and pictures.
#include <QGuiApplication>
#include <QImage>
#include <QProcess>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "pdfgen/certificate_schema.h"
#include "pdfgen/data_blocks.h"
#include "pdfgen/document_layout.h"
#include "pdfgen/input_check.h"
#include "pdfgen/pdf_test_support.h"
#include "platform/text/cp1250.h"
#include "testsupport/temp_dir.h"

namespace pdfgen {
namespace {

namespace fs = std::filesystem;

// The fields of a data file the document prints as text: not colours, not the share numbers that
// only size a chart's slice, not the monthly series the chart draws, not picture paths.
std::vector<std::string> PrintedFields(const DataBlock& block) {
  // In these blocks the second field only sizes a slice, so it is dropped below by its position (f
  // == 1), not by its value; the other fields of the same row are still expected in print.
  const bool chartRows = block.name.find("_Grafy_") != std::string::npos || block.name == "__PrvniStranka_2_RozdeleniDodaneEnergie";
  const bool monthly = block.name.find("_RocniPrubeh") != std::string::npos;
  std::vector<std::string> fields;
  for (std::size_t l = 0; l < block.lines.size(); ++l) {
    // The first two lines of a monthly block are still expected as text; the series from the third
    // line on is not.
    if (monthly && l >= 2) break;
    if ((block.name == "__PrvniStranka_0_Hlavicka" || block.name == "__PrvniStranka_4_Podpis") && l == 5) continue;
    if (block.name == "K_EnergetickySpecialista_3_PlatnostPrukazu" && l == 3) continue;
    const auto split = SplitFields(block.lines[l]);
    for (std::size_t f = 0; f < split.size(); ++f) {
      std::string field = split[f];
      // The "@@" mark goes before the tests below, so a field that is nothing but the mark counts
      // as empty. For a row "SV1|@@|-|#189746" only "SV1" is kept: the rest is empty, a dash and a
      // colour.
      if (field.starts_with("@@")) field.erase(0, 2);
      if (field.empty() || field == "-" || field == "#!#%#!#" || IsColour(field) || (chartRows && f == 1)) continue;
      fields.push_back(PrintedField(field));
    }
  }
  return fields;
}

// Runs the generator as a separate program on files in a temporary folder. GoogleTest builds a new
// fixture for each test, so one test's inputs and PDFs are not seen by another.
class ExampleDocuments : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder's name has a space and a letter outside ASCII, so the paths passed to the
    // generator and the PDF tools carry both.
    folder_ = temp_.path() / "dokumenty úlohy";
    fs::create_directories(folder_);
  }
  // The generator on `bytes`; the PDF's path.
  fs::path generate(const std::string& name, const std::string& bytes, ToolRun& run, QStringList extra = {}) {
    // The PDF's name keeps the input's extension: "RodinnyDum_comma.pd5" becomes
    // "RodinnyDum_comma.pd5.pdf". Without that, the .pd5 and .pd2 files of one house would write
    // to the same PDF.
    const fs::path input = folder_ / name, output = folder_ / (name + ".pdf");
    // The stream is a temporary, closed at the end of this statement, so the whole file is on disk
    // before the generator starts. Binary mode keeps the CP1250 bytes and line ends as given.
    std::ofstream(input, std::ios::binary) << bytes;
    // The path is returned even when the run failed and no PDF exists. Callers look at
    // run.exitCode first.
    run = Start(ORVANEX_PROGRAM, QStringList{"--input", Q(input), "--output", Q(output)} + extra);
    return output;
  }
  testsupport::TempDir temp_;
  fs::path folder_;
};

// Goes through the whole golden folder, so a new example file there is tested without being listed
// here, but the count at the end must then be raised. An ASSERT that fails ends the whole test,
// and the examples after it are not tried.
TEST_F(ExampleDocuments, EveryBlockHeadingAndValueIsPrintedOnNumberedPages) {
  int documents = 0;
  for (const auto& entry : fs::directory_iterator(CERTIFICATE_GOLDEN_DIR)) {
    const std::string name = entry.path().filename().string();
    if (entry.path().extension() != ".pd5" && entry.path().extension() != ".pd2") continue;
    SCOPED_TRACE(name);
    const std::string bytes = ReadBytes(entry.path());
    const auto content = ParseDataBlocks(bytes);
    ASSERT_EQ(content.error, "");
    ToolRun run;
    const fs::path pdf = generate(name, bytes, run);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ++documents;
    const bool label = IsLabel(content.blocks);
    const int pages = PdfPages(pdf);
    // A label has a fixed length, one page for the label and one for its protocol. A certificate
    // grows with its data, so only a lower bound is held.
    if (label) EXPECT_EQ(pages, 2);
    else EXPECT_GE(pages, 6);
    // pdftotext counts pages from 1, and so does the printed number: the second page of six must
    // read "Strana 2 z 6".
    for (int p = 1; p <= pages; ++p)
      EXPECT_NE(PdfText(pdf, p).find("Strana " + std::to_string(p) + " z " + std::to_string(pages)), std::string::npos) << p;
    const std::string text = PdfText(pdf);
    // The first page is read on its own because its headings and scale letters would also be found
    // if they had slipped to a later page of the full text.
    const std::string first = PdfText(pdf, 1);
    if (label) {
      for (const char* heading : {"ENERGETICKÝ ŠTÍTEK OBÁLKY BUDOVY", "Charakteristika energeticky významných údajů ochlazovaných konstrukcí",
                                  "Stanovení prostupu tepla obálky budovy", "Klasifikační třídy prostupu tepla obálky hodnocené budovy",
                                  "Údaje o zpracování", "Měrná ztráta prostupem HT (W/K)", "Plocha A (m²)"})
        EXPECT_NE(text.find(heading), std::string::npos) << heading;
    } else {
      for (const char* heading : {"PRŮKAZ ENERGETICKÉ NÁROČNOSTI BUDOVY", "Primární energie z neobnovitelných zdrojů energie",
                                  "Celková dodaná energie", "Ukazatele energetické náročnosti budovy"})
        EXPECT_NE(first.find(heading), std::string::npos) << heading;
      for (const auto& block : content.blocks) {
        std::string base = block.name;
        // The suffix is 15 characters long. The schema is looked up by the name without it, so a
        // block marked as not relevant must still have a schema and, unless that is Hidden, print
        // its heading.
        if (base.ends_with("_NeniRelevantni")) base.resize(base.size() - 15);
        const BlockSchema* schema = FindCertificateBlock(base);
        ASSERT_NE(schema, nullptr) << block.name;
        if (schema->kind != BlockKind::Hidden) EXPECT_NE(text.find(schema->heading), std::string::npos) << schema->heading;
      }
    }
    // Runs for labels and certificates alike. The block's name is part of the failure text,
    // because a short value alone would not tell where it came from.
    for (const auto& block : content.blocks)
      for (const auto& field : PrintedFields(block)) EXPECT_TRUE(Present(text, field)) << block.name << ": " << field;
    // The scales' letters on the first page: each letter of A to G standing alone.
    for (const char* letter : {" A ", " B ", " C ", " D ", " E ", " F ", " G "})
      EXPECT_NE(first.find(letter), std::string::npos) << letter;
    // No identifier of the data file and no file path reaches the page.
    for (const char* leak : {"Nadpis", "NeniRelevantni", "Stranka", "IdentifikacniUdaje", "$$", "Yes", "No ", ".pd5", ".pd2"})
      EXPECT_EQ(text.find(leak), std::string::npos) << leak;
    EXPECT_EQ(text.find(folder_.string()), std::string::npos);
  }
  // Guards against a run that proves nothing: with an empty folder or changed extensions the loop
  // would do no checks and the test would pass.
  EXPECT_EQ(documents, 8);
}

// The flow of the examples' certificates, with section H of a variant as well: no page ends with a
// heading (its block begins on the next), section K stands whole on the last page, and no line of
// the scales' markers begins with a separator.
TEST(CertificateFlow, HeadingsStayWithTheirBlocksAndTheLastPageHoldsSectionK) {
  for (const auto& entry : fs::directory_iterator(CERTIFICATE_GOLDEN_DIR)) {
    if (entry.path().extension() != ".pd5") continue;
    SCOPED_TRACE(entry.path().filename().string());
    const auto content = ParseDataBlocks(ReadBytes(entry.path()));
    ASSERT_EQ(content.error, "");
    // Holds the printable headings of this one file, to be compared with the last text of its
    // pages. Hidden blocks and names without a schema add nothing.
    std::set<std::string> heads;
    for (const auto& block : content.blocks) {
      std::string base = block.name;
      if (base.ends_with("_NeniRelevantni")) base.resize(base.size() - 15);
      if (const BlockSchema* schema = FindCertificateBlock(base); schema && schema->kind != BlockKind::Hidden)
        heads.insert(schema->heading);
    }
    // Checks the display lists directly, without writing a PDF, so a text here is one drawing
    // operation and not a line put together again by pdftotext.
    const auto pages = LayOutDocument(content.blocks, {}).pages;
    for (std::size_t p = 0; p < pages.size(); ++p) {
      auto texts = PageTexts(pages[p]);
      ASSERT_FALSE(texts.empty());
      // The page number is taken off when it is the last text drawn, so that back() is the last
      // text of the content. The second ASSERT_FALSE then fails on a page that holds nothing but
      // its number.
      if (texts.back().starts_with("Strana ")) texts.pop_back();
      ASSERT_FALSE(texts.empty());
      EXPECT_FALSE(heads.contains(texts.back())) << "page " << p + 1 << " ends with " << texts.back();
      for (const auto& text : texts) EXPECT_FALSE(text.starts_with("·")) << text;
      // The heading must be one text on the last page, equal in full; a heading split over two
      // texts would not be found.
      if (p + 1 == pages.size())
        EXPECT_NE(std::find(texts.begin(), texts.end(), "K. Energetický specialista"), texts.end());
    }
  }
}

// The two scales of the first page (and the label's one) with the building's class marked, and a
// labelled value on the row of its label.
TEST_F(ExampleDocuments, ScalesMarkTheClassAndValuesStandBesideTheirLabels) {
  // QGuiApplication keeps references to argc and argv, so both must live as long as it does, hence
  // static. A process may have only one such object, so the instance made by an earlier test is
  // used again.
  static int argc = 1;
  static char arg0[] = "document_pdf_test";
  static char* argv[] = {arg0, nullptr};
  if (!QGuiApplication::instance()) new QGuiApplication(argc, argv);  // left alive: Qt is not torn down statically
  struct Case {
    const char* file;
    // The least number of single letters A to G drawn on the first page: 14 for the two scales of
    // seven classes, 7 for the label's one scale. More are allowed, since other texts on the page
    // may also be one letter.
    std::size_t letters;
    const char* label;
    const char* value;
  };
  for (const Case& c : {Case{"RodinnyDum_comma.pd5", 14, "Objem budovy V (m³)", "480,0"},
                        Case{"RodinnyDum_dot.pd5", 14, "Datum vyhotovení", "15.3.2026"},
                        Case{"RodinnyDum_comma.pd2", 7, "Průměrný součinitel prostupu tepla Uem (W/(m²·K))", "0,20"}}) {
    SCOPED_TRACE(c.file);
    const auto content = ParseDataBlocks(ReadBytes(fs::path(CERTIFICATE_GOLDEN_DIR) / c.file));
    const auto document = LayOutDocument(content.blocks, {});
    std::size_t letters = 0;
    for (const auto& op : document.pages[0].ops)
      if (const auto* t = std::get_if<platform::draw::TextOp>(&op); t && t->text.size() == 1 && t->text[0] >= 'A' && t->text[0] <= 'G')
        ++letters;
    EXPECT_GE(letters, c.letters);
    // Tries each occurrence of the label against each equal value on the same page; one good pair
    // is enough. Tops less than 1 apart count as one row: a label at y 100 matches a value at
    // 100.4 but not at 101, and the value must start further right.
    bool beside = false;
    for (const auto& page : document.pages)
      for (const auto& op : page.ops)
        if (const auto* l = std::get_if<platform::draw::TextOp>(&op); l && l->text == c.label)
          for (const auto& other : page.ops)
            if (const auto* v = std::get_if<platform::draw::TextOp>(&other); v && v->text == c.value)
              beside = beside || (std::abs(v->topLeft.y - l->topLeft.y) < 1 && v->topLeft.x > l->topLeft.x);
    EXPECT_TRUE(beside) << c.label << " / " << c.value;
  }
}

// Parses the file, sets one value line of the named block and writes everything back in CP1250
// with CRLF. `line` counts from 0 after the "$$" line, and `value` is UTF-8. A line the block
// lacks throws from at(), while a block name that does not occur leaves the data without the
// change and gives no error.
std::string Rewritten(const std::string& bytes, const std::string& block, std::size_t line, const std::string& value) {
  auto content = ParseDataBlocks(bytes);
  std::string out;
  for (auto& b : content.blocks) {
    if (b.name == block) b.lines.at(line) = value;
    out += "$$" + b.name + "\r\n";
    for (const auto& l : b.lines) out += l + "\r\n";
  }
  return platform::text::cp1250_from_utf8(out);
}

// Drops the "$$" line together with its values; if only the name went, the values would be read as
// part of the block before. A name that does not occur removes nothing, so a misspelt one shows
// only as a failed expectation in the test.
std::string WithoutBlock(const std::string& bytes, const std::string& block) {
  auto content = ParseDataBlocks(bytes);
  std::string out;
  for (const auto& b : content.blocks) {
    if (b.name == block) continue;
    out += "$$" + b.name + "\r\n";
    for (const auto& l : b.lines) out += l + "\r\n";
  }
  return platform::text::cp1250_from_utf8(out);
}

TEST_F(ExampleDocuments, BrokenDataGivesACzechMessageExitCodeTwoAndNoPdf) {
  const std::string certificate = ReadBytes(fs::path(CERTIFICATE_GOLDEN_DIR) / "RodinnyDum_comma.pd5");
  const std::string label = ReadBytes(fs::path(CERTIFICATE_GOLDEN_DIR) / "RodinnyDum_comma.pd2");
  struct Case {
    std::string name, bytes, message;
  };
  // Covers missing blocks and values that are not numbers, in both kinds of document. The messages
  // are fragments to be found in the error output. "0,2x" shows that a number with a letter after
  // it is refused and not read as 0,2, and "sto" stands in the fifth field of its row, so a single
  // bad cell is found.
  const Case cases[] = {
      {"bez_f.pd5", WithoutBlock(certificate, "F_ObalkaBudovy_0_Nadpis"), "chybí část „F. Obálka budovy“"},
      {"bez_podpisu.pd5", WithoutBlock(certificate, "__PrvniStranka_4_Podpis"), "chybí část „Zpracovatel průkazu“"},
      {"objem.pd5", Rewritten(certificate, "A_IdentifikacniUdaje_3_GeometrickeCharakteristiky", 0, "velký"),
       "v části „Geometrické charakteristiky budovy“ stojí „velký“ místo čísla"},
      {"plocha.pd5", Rewritten(certificate, "F_ObalkaBudovy_1_StenyVnejsi", 1,
                               "SV1|Obvodová stěna|20,0|EXT|sto|0,140|0,30|#189746|0,21|#189746|67 %"),
       "v části „Stěny vnější“ stojí „sto“ místo čísla"},
      {"bez_konce.pd2", WithoutBlock(label, "Konec"), "chybí část „Energetický štítek obálky budovy“"},
      {"uem.pd2", Rewritten(label, "StanoveniProstupuTeplaObalkyBudovy", 1, "0,2x"), "stojí „0,2x“ místo čísla"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ToolRun run;
    const fs::path pdf = generate(c.name, c.bytes, run);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("Dokument v PDF nebyl vytvořen."), std::string::npos);
    // The cases have different file names, so a PDF written by one case cannot be taken for the
    // output of another.
    EXPECT_FALSE(fs::exists(pdf));
  }
}

// The right end of every word the PDF draws on each page, with the word.
std::vector<std::vector<std::pair<double, std::string>>> WordRightEnds(const fs::path& pdf) {
  const ToolRun run = Start("pdftotext", {"-bbox", "-enc", "UTF-8", Q(pdf), "-"});
  // EXPECT and not ASSERT, because ASSERT returns without a value and this function returns one.
  // Callers must check that the result is not empty.
  EXPECT_EQ(run.exitCode, 0);
  std::vector<std::vector<std::pair<double, std::string>>> pages;
  // Group 1 is xMax, the right end in points, and group 2 is the word, with XML entities left as
  // they are.
  const std::regex word(R"re(<word xMin="[^"]*" yMin="[^"]*" xMax="([^"]*)" yMax="[^"]*">([^<]*)</word>)re");
  std::istringstream lines(run.out);
  for (std::string line; std::getline(lines, line);) {
    // A page tag opens a new list and the words after it go there, so the index is the page number
    // less one. A page without words keeps its place as an empty list.
    if (line.find("<page ") != std::string::npos) pages.emplace_back();
    std::smatch m;
    if (!pages.empty() && std::regex_search(line, m, word)) pages.back().emplace_back(std::stod(m[1]), m[2]);
  }
  return pages;
}

// The layout measures text with its own metric; the PDF draws the font's exact glyphs. A long
// wrapped paragraph (the building's description) and the right-aligned page numbers still end
// inside the content's right edge, the edge the tables keep.
TEST_F(ExampleDocuments, NoTextRunsPastTheRightEdgeOfThePage) {
  // A4 is 595 points wide, which puts the edge at 559. With the tolerance of 0.5 used below, a
  // word ending at 559.4 passes and one ending at 559.6 fails.
  constexpr double kRightEdge = 595 - 36;
  const std::string certificate = ReadBytes(fs::path(CERTIFICATE_GOLDEN_DIR) / "DvouzonovyDum_comma.pd5");
  // The tail of wide letters (W, M, w, m) makes a line much longer than ordinary text with the
  // same number of characters, so a metric that measures them too narrow would break the line too
  // late.
  const std::string wide =
      "Dvoupodlažní rodinný dům s obytným podkrovím, zděný z pórobetonových tvárnic, zateplený minerální "
      "vlnou, střecha sedlová s dvojitou krytinou; vytápění plynovým kondenzačním kotlem, mnoho místností "
      "WWW MMM wmwm wmwm wmwm wmwm wmwm wmwm wmwm wmwm wmwm wmwm wmwm wmwm wmwm wmwm wmwm wmwm wmwm wmwm.";
  struct Case {
    std::string name, bytes;
  };
  const Case cases[] = {
      {"DvouzonovyDum_comma.pd5", certificate},
      {"RodinnyDum_comma.pd2", ReadBytes(fs::path(CERTIFICATE_GOLDEN_DIR) / "RodinnyDum_comma.pd2")},
      {"popis.pd5", Rewritten(certificate, "A_IdentifikacniUdaje_2_PopisHodnoceneBudovy", 0, wide)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ToolRun run;
    const fs::path pdf = generate(c.name, c.bytes, run);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto pages = WordRightEnds(pdf);
    // Without this a result with no pages would skip the loops and pass.
    ASSERT_FALSE(pages.empty());
    for (std::size_t p = 0; p < pages.size(); ++p)
      for (const auto& [right, text] : pages[p]) EXPECT_LE(right, kRightEdge + 0.5) << "page " << p + 1 << ": " << text;
  }
}

TEST_F(ExampleDocuments, PicturesAreEmbeddedAndAMissingOrBrokenOneIsLeftOutWithANote) {
  static int argc = 1;
  static char arg0[] = "document_pdf_test";
  static char* argv[] = {arg0, nullptr};
  if (!QGuiApplication::instance()) new QGuiApplication(argc, argv);
  // One picture of each kind: a real PNG, a text file with a picture's extension, and further down
  // a path where no file is ever made.
  const fs::path photo = folder_ / "foto domu.png", notPicture = folder_ / "podpis.jpg";
  QImage image(80, 60, QImage::Format_RGB32);
  image.fill(Qt::darkGreen);
  ASSERT_TRUE(image.save(Q(photo)));
  std::ofstream(notPicture) << "toto není obrázek";
  std::string bytes = ReadBytes(fs::path(CERTIFICATE_GOLDEN_DIR) / "RodinnyDum_comma.pd5");
  // The calls can be chained because Rewritten takes and returns CP1250 bytes. Each one changes
  // the picture line of a different block.
  bytes = Rewritten(bytes, "__PrvniStranka_0_Hlavicka", 5, photo.string());
  bytes = Rewritten(bytes, "__PrvniStranka_4_Podpis", 5, notPicture.string());
  bytes = Rewritten(bytes, "K_EnergetickySpecialista_3_PlatnostPrukazu", 3, (folder_ / "chybí.png").string());
  ToolRun run;
  const fs::path pdf = generate("obrazky.pd5", bytes, run, {"--readonly"});
  // Exit code 4 differs from both 0 and the 2 of refused data: the PDF exists, but pictures are
  // missing from it.
  ASSERT_EQ(run.exitCode, 4) << "written, with pictures left out: " << run.err;
  ASSERT_TRUE(fs::exists(pdf));
  EXPECT_EQ(PdfImages(pdf), 1) << "the photograph only";
  // The notes name the place of the picture in the document. The loop below makes sure that the
  // paths themselves are not printed on the pages.
  EXPECT_NE(run.err.find("Podpis na první straně chybí nebo není obrázek"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("Podpis na poslední straně chybí nebo není obrázek"), std::string::npos) << run.err;
  const std::string text = PdfText(pdf);
  for (const std::string leak : {std::string("foto domu"), std::string("podpis.jpg"), std::string("chybí.png"), folder_.string()})
    EXPECT_EQ(text.find(leak), std::string::npos) << leak;
}

// The data file with `h` for its section H.
void WithSectionH(std::string& bytes, const std::string& h) {
  // Replaces everything from section H's first "$$" line up to section I's, which stays. `h` must
  // already be CP1250 like the rest. The function is void because ASSERT_NE needs that; when it
  // fails, only this helper returns and the caller goes on with unchanged bytes.
  const std::size_t from = bytes.find("$$H_DoporuceniProSnizeniNarocnosti_0_Nadpis");
  ASSERT_NE(from, std::string::npos);
  bytes.replace(from, bytes.find("$$I_PrehledPlneniPozadavku_0_Nadpis") - from, h);
}

// Section H as the certificate run writes it with a recommended variant: each step and each
// alternative system under its name, the feasibility columns in the order of the data (technical,
// economic, ecological), the rows of the measures named; the check leaves the texts alone.
TEST(CertificateSectionH, EveryRowColumnAndTextOfTheRecommendedMeasuresIsNamed) {
  std::string bytes = ReadBytes(fs::path(CERTIFICATE_GOLDEN_DIR) / "RodinnyDum_comma.pd5");
  // "#!#%#!#" parts the texts, and a text belongs to a step or system by its position. In block 2
  // the first four lines are the table's rows; three empty texts follow, so the fourth text falls
  // to the fourth system, the heat pump. In block 3 the third row is the first less the second: 41
  // - 30 = 11 and 6,5 - 4,8 = 1,7.
  const std::string h = platform::text::cp1250_from_utf8(
      "$$H_DoporuceniProSnizeniNarocnosti_0_Nadpis\r\n"
      "$$H_DoporuceniProSnizeniNarocnosti_1_SnizeniCelkoveDodaneEnergie\r\nZateplení střechy.\r\n#!#%#!#\r\n"
      "Výměna oken.\r\n#!#%#!#\r\n\r\n"
      "$$H_DoporuceniProSnizeniNarocnosti_2_PosouzeniProveditelnosti\r\nANO|NE|-\r\nNE|ANO|NE\r\nNE|NE|NE\r\n"
      "ANO|ANO|ANO\r\n\r\n#!#%#!#\r\n\r\n#!#%#!#\r\n\r\n#!#%#!#\r\nTepelné čerpadlo lze použít.\r\n"
      "$$H_DoporuceniProSnizeniNarocnosti_3_NavrzenySouborOpatreni\r\n41|6,5|84|13,5|117|18,7|A\r\n"
      "30|4,8|70|11,2|90|14,4|A\r\n11|1,7|14|2,3|27|4,3|-\r\nSoubor opatření: střecha a okna.\r\n");
  WithSectionH(bytes, h);
  const auto content = ParseDataBlocks(bytes);
  ASSERT_EQ(content.error, "");
  EXPECT_EQ(CheckDataBlocks(content.blocks), "");
  std::string all;  // a head or name wrapped in its cell reads on as one text
  for (const auto& page : LayOutDocument(content.blocks, {}).pages)
    for (const auto& text : PageTexts(page)) all += text + " ";
  // The joined texts follow the drawing order, so an entry such as "Hodnocená budova 41 6,5"
  // proves that the name is drawn right before its own row's values.
  for (const char* wanted :
       {"H. Doporučená opatření pro snížení energetické náročnosti budovy",
        "Krok 1 – Zlepšení konstrukcí obálky budov včetně stínění Zateplení střechy.",
        "Krok 2 – Využití zařízení pro zpětné získávání tepla Výměna oken.",
        "Alternativní systém dodávky energie Technicky proveditelné Ekonomicky proveditelné Ekologicky proveditelné",
        "Místní systém využívající energie z OZE ANO NE -", "Kombinovaná výroba elektřiny a tepla NE ANO NE",
        "Soustava zásobování tepelnou energií NE NE NE", "Tepelné čerpadlo ANO ANO ANO",
        "Tepelné čerpadlo Tepelné čerpadlo lze použít.", "Dodaná energie (MWh/rok)",
        "Hodnocená budova 41 6,5", "Doporučená varianta 30 4,8", "Úspora 11 1,7",
        "Popis navrženého souboru opatření Soubor opatření: střecha a okna."})
    EXPECT_NE(all.find(wanted), std::string::npos) << wanted << "\n" << all.substr(all.find("H. Dopor"));
  // The separator must not be printed, the empty third step must not get a name, and the
  // ecological column must not come before the economic one.
  for (const char* absent : {"#!#", "Krok 3", "Ekologicky proveditelné Ekonomicky"})
    EXPECT_EQ(all.find(absent), std::string::npos) << absent;
  // A number column of the table still must hold numbers.
  bytes.replace(bytes.find("41|6,5"), 6, "41|x,5");
  EXPECT_NE(CheckDataBlocks(ParseDataBlocks(bytes).blocks).find("Navržený soubor opatření"), std::string::npos);
}

// Without a variant the section says once that nothing is proposed, under no step's name.
TEST(CertificateSectionH, WithoutAVariantTheOneTextStandsUnderNoStep) {
  // Two forms of the same statement: one line without separators, and one text repeated for three
  // steps. Both must come out as a single text.
  for (const char* texts : {"Návrh opatření nebyl proveden.\r\n",
                            "Beze změn.\r\n#!#%#!#\r\nBeze změn.\r\n#!#%#!#\r\nBeze změn.\r\n"}) {
    std::string bytes = ReadBytes(fs::path(CERTIFICATE_GOLDEN_DIR) / "RodinnyDum_comma.pd5");
    const std::string h = platform::text::cp1250_from_utf8(
        std::string("$$H_DoporuceniProSnizeniNarocnosti_0_Nadpis\r\n$$H_DoporuceniProSnizeniNarocnosti_1_SnizeniCelkoveDodaneEnergie\r\n") +
        texts);
    WithSectionH(bytes, h);
    std::string all;
    for (const auto& page : LayOutDocument(ParseDataBlocks(bytes).blocks, {}).pages)
      for (const auto& text : PageTexts(page)) all += text + " ";
    // The text up to the first line end, "Beze změn." in the second case. The search after its
    // first occurrence must then find no other in the whole document.
    const std::string said = std::string(texts).substr(0, std::string(texts).find('\r'));
    const std::size_t at = all.find(said);
    EXPECT_NE(at, std::string::npos) << texts;
    EXPECT_EQ(all.find(said, at + 1), std::string::npos) << "once: " << texts;
    EXPECT_EQ(all.find("Krok "), std::string::npos) << texts;
  }
}

// Section I of a changed building assessed by its changed elements: each column of the constructions'
// table is headed by what its lines hold (ID, name, interior temperature, the space beyond, U, the U a
// changed construction may reach), the devices' table by theirs; a U that is no number is refused.
TEST(CertificateSectionI, ChangedConstructionsAndSystemsAreHeadedByWhatTheirColumnsHold) {
  std::string bytes = ReadBytes(fs::path(CERTIFICATE_GOLDEN_DIR) / "RodinnyDum_comma.pd5");
  // The two "$$" lines must follow each other directly, with no values between them, for this
  // search to succeed. They are replaced by the same names without the suffix, now with rows.
  const std::string from = "$$I_PrehledPlneniPozadavku_3a_MeneneNoveStavebniPrvkyKonstrukce_NeniRelevantni\r\n"
                           "$$I_PrehledPlneniPozadavku_3b_MeneneNoveTechnickeSystemy_NeniRelevantni\r\n";
  const std::size_t at = bytes.find(from);
  ASSERT_NE(at, std::string::npos);
  bytes.replace(at, from.size(),
                platform::text::cp1250_from_utf8(
                    "$$I_PrehledPlneniPozadavku_3a_MeneneNoveStavebniPrvkyKonstrukce\r\n"
                    "ST1|Šikmá střecha|20,0|EXT|0,142|0,160|ANO|#189746\r\n"
                    "VO1|Okno|20,0|EXT|2,700|1,200|NE|#DB3435\r\n"
                    "$$I_PrehledPlneniPozadavku_3b_MeneneNoveTechnickeSystemy\r\n"
                    "Sezónní účinnost výroby energie zdrojem tepla|%|ZT1|Kotel|94,0|80,0|ANO|#189746\r\n"));
  const auto content = ParseDataBlocks(bytes);
  ASSERT_EQ(content.error, "");
  EXPECT_EQ(CheckDataBlocks(content.blocks), "");
  std::string all;
  for (const auto& page : LayOutDocument(content.blocks, {}).pages)
    for (const auto& text : PageTexts(page)) all += text + " ";
  // The colour that ends each data row is not part of the expected texts: "ANO|#189746" is drawn
  // as "ANO".
  for (const char* wanted :
       {"Označení Název konstrukce θi (°C) Prostředí U (W/(m²·K)) Požadavek U (W/(m²·K)) Splněno",
        "ST1 Šikmá střecha 20,0 EXT 0,142 0,160 ANO", "VO1 Okno 20,0 EXT 2,700 1,200 NE",
        "Zařízení Jednotka Označení Název Hodnota Požadavek Splněno",
        "Sezónní účinnost výroby energie zdrojem tepla % ZT1 Kotel 94,0 80,0 ANO"})
    EXPECT_NE(all.find(wanted), std::string::npos) << wanted << "\n" << all.substr(all.find("I. P"));
  EXPECT_EQ(all.find("Konstrukce Jednotka"), std::string::npos);
  // Only the first five bytes of the match change, so the row reads "x,142|0,160" and keeps its
  // number of fields. The refusal is therefore about the value and not about the row's shape.
  bytes.replace(bytes.find("0,142|0,160"), 5, "x,142");
  EXPECT_NE(CheckDataBlocks(ParseDataBlocks(bytes).blocks).find("Měněné a nové stavební prvky"), std::string::npos);
}

}  // namespace
}  // namespace pdfgen
