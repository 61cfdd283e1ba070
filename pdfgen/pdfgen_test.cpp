// The PDF generator run as a process on label data files, and its layout of the pages.
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QProcess>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "main/certificate/envelope_label.h"
#include "pdfgen/data_blocks.h"
#include "pdfgen/document_layout.h"
#include "pdfgen/page_writer.h"
#include "platform/qt/qt_font.h"
#include "platform/qt/qt_rasterizer.h"
#include "testsupport/temp_dir.h"

namespace pdfgen {
namespace {

namespace fs = std::filesystem;

// Creates the Qt application on the first call and hands out the same one afterwards. Tests that
// measure fonts or render pages in this process call it before they lay anything out, because Qt's
// font classes need a living QGuiApplication.
QGuiApplication& App() {
  // Static, since QGuiApplication takes argc by reference and both it and argv must stay valid as
  // long as the application lives.
  static int argc = 1;
  static char name[] = "pdfgen_test";
  static char* argv[] = {name, nullptr};
  // Left alive to the end: Qt must not be torn down among the static destructors.
  static auto* app = new QGuiApplication(argc, argv);
  return *app;
}

// Builds a small label data file in memory through the program's own writer, so the process tests
// and the layout tests read the format as it is really written. The "|" in the building's name is
// deliberate: the same character separates fields, and the first-page test expects a broken bar in
// its place.
std::string LabelBytes() {
  certificate::LabelInput in;
  in.results = {1000, 500, 0.4f, 0.5f, 300};
  in.texts = {"Rodinný dům | Lipová", "Lipová", "12", "602 00", "Brno", "Žabovřesky", "123/4", "1. 2. 2026", "Ing. Nová"};
  // The entries are numbered from 1, and the count has to agree with the two filled in below.
  in.elements.ElementCount = 2;
  in.elements.entry(1) = {"Tepelné vazby", "", 40, 0, 0};
  in.elements.entry(2) = {"Obvodová stěna", "WALL", 60, 300, 0.2f, 0, 0.25f, 0.3f};
  certificate::DataFile file;
  certificate::WriteEnvelopeLabel(file, in);
  return file.bytes();
}

struct GeneratorRun {
  int exitCode = -1;
  std::string stderrText;
};

// Runs the program whose path the build passes in as ORVANEX_PROGRAM. The arguments go over as a
// list with no shell between, so the blank in the test folder's name needs no quoting.
GeneratorRun RunGenerator(const QStringList& arguments) {
  QProcess process;
  process.start(QStringLiteral(ORVANEX_PROGRAM), arguments);
  process.waitForFinished(60000);
  // A crashed process is reported as -1, so whatever code it left behind cannot pass for a
  // successful 0.
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          process.readAllStandardError().toStdString()};
}

class GeneratorProcess : public ::testing::Test {
 protected:
  // A folder of its own for each test (runs of the suite side by side must not share one), with a
  // space in its name as users' folders have.
  void SetUp() override {
    folder_ = temp_.path() / "pdfgen_test folder";
    fs::create_directories(folder_);
  }
  fs::path write(const std::string& name, const std::string& bytes) {
    // The stream is a temporary that closes at the end of this statement, so the bytes are on disk
    // before the generator opens the file. Binary mode keeps the "\r\n" ends and the NUL byte of
    // the damaged samples unchanged.
    std::ofstream(folder_ / name, std::ios::binary) << bytes;
    return folder_ / name;
  }
  static QString q(const fs::path& p) { return QString::fromStdString(p.string()); }
  testsupport::TempDir temp_;
  fs::path folder_;
};

TEST_F(GeneratorProcess, WritesASeveralPagePdfAndDeletesItsInput) {
  const auto input = write("dum.pd2", LabelBytes());
  const auto output = folder_ / "dum_EŠOB_ČSN730540.pdf";
  const GeneratorRun run = RunGenerator({"--input", q(input), "--output", q(output), "--deleteInput", "--readonly"});
  ASSERT_EQ(run.exitCode, 0) << run.stderrText;
  std::stringstream pdf;
  pdf << std::ifstream(output, std::ios::binary).rdbuf();
  EXPECT_TRUE(pdf.str().starts_with("%PDF"));
  EXPECT_FALSE(fs::exists(input));
  // Page objects, however the writer spaces them ("/Type /Page", "/Type/Page"), not the "/Pages" tree.
  std::size_t pages = 0;
  // Counts page objects by looking at the character after each match: "/Type /Pages" is followed
  // by "s" and skipped, "/Type /Page" before a line end or "/" counts. PDF encryption covers
  // strings and streams but not names, so the keys can be searched in a locked document too.
  for (const char* key : {"/Type /Page", "/Type/Page"})
    for (std::size_t at = 0; (at = pdf.str().find(key, at)) != std::string::npos; ++at)
      if (at + std::strlen(key) < pdf.str().size() && pdf.str()[at + std::strlen(key)] != 's') ++pages;
  EXPECT_GE(pages, 2u);
  // The one entry left is the PDF itself. A leftover input would make it two, and so would a side
  // file such as the ".form" one that AddFormFields writes next to the document and then renames
  // over it.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), {}), 1);  // no temporary left
}

TEST_F(GeneratorProcess, DamagedOrMissingInputGivesACzechMessageAndNoPdf) {
  // An empty file, an end mark with no block before it, and an end mark followed by a NUL byte.
  // The last needs its explicit length, because a string built from a plain literal would stop at
  // the NUL.
  const std::string damaged[] = {std::string(), "bez bloku\r\n$$Konec\r\n", std::string("$$Konec\r\n\0\r\n", 11)};
  int n = 0;
  for (const auto& bytes : damaged) {
    const auto input = write("bad" + std::to_string(n++) + ".pd2", bytes);
    // One output name serves all three runs; as no run may create it, the check below holds for
    // each of them in turn.
    const auto output = folder_ / "bad.pdf";
    const GeneratorRun run = RunGenerator({"--input", q(input), "--output", q(output), "--deleteInput"});
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.stderrText.find("poškozen"), std::string::npos) << run.stderrText;
    EXPECT_FALSE(fs::exists(output));
    // The input must survive a failed run even with --deleteInput, or the user would lose the data
    // without getting a document.
    EXPECT_TRUE(fs::exists(input));
  }
  // A file that cannot be opened has its own message, distinct from the one for damaged content.
  const GeneratorRun missing = RunGenerator({"--input", q(folder_ / "chybi.pd2"), "--output", q(folder_ / "x.pdf")});
  EXPECT_NE(missing.exitCode, 0);
  EXPECT_NE(missing.stderrText.find("nelze otevřít"), std::string::npos);
}

// The certificate's data file of an example, as the certificate run writes it (the golden file).
std::string CertificateBytes() {
  std::stringstream bytes;
  // If the golden file cannot be opened, nothing is copied and the result is empty; the generator
  // then refuses it, and the test using it stops at its exit code check.
  bytes << std::ifstream(fs::path(CERTIFICATE_GOLDEN_DIR) / "RodinnyDum_comma.pd5", std::ios::binary).rdbuf();
  return bytes.str();
}

// Checks the same bytes twice: first through the real process, for exit code and file size, then
// laid out in this process, where texts and shapes can be inspected as display list operations
// instead of being dug out of a PDF.
TEST_F(GeneratorProcess, CertificateOfAnExampleHasItsPagesTextsAndCharts) {
  const auto input = write("RodinnyDum.pd5", CertificateBytes());
  const auto output = folder_ / "RodinnyDum_PENB_vyhl264.pdf";
  const GeneratorRun run = RunGenerator({"--input", q(input), "--output", q(output), "--withoutBG"});
  ASSERT_EQ(run.exitCode, 0) << run.stderrText;
  EXPECT_GT(fs::file_size(output), 1000u);

  App();
  const auto content = ParseDataBlocks(CertificateBytes());
  ASSERT_EQ(content.error, "");
  // Default options: the grey backgrounds stay, unlike in the run above, and with no pictureSize
  // set no picture is drawn.
  const auto document = LayOutDocument(content.blocks, {});
  ASSERT_GE(document.pages.size(), 4u);
  std::string all;
  std::size_t slices = 0, chartPage = 0;
  for (std::size_t p = 0; p < document.pages.size(); ++p) {
    for (const auto& text : PageTexts(document.pages[p])) all += text + "\n";
    for (const auto& op : document.pages[p].ops)
      if (const auto* c = std::get_if<platform::draw::CircleOp>(&op); c && c->sector && c->fill) {
        ++slices;
        // Remembers the first page with a slice for the image below; 0 doubles as "none found
        // yet".
        if (chartPage == 0) chartPage = p;
      }
  }
  for (const char* wanted : {"Rodinný dům", "Polní 12", "Zemní plyn", "0,20"})
    EXPECT_NE(all.find(wanted), std::string::npos) << wanted;
  EXPECT_GE(slices, 4u) << "the pies of sections B and C";
  const QImage image = platform::qt::QtRasterizer().renderQImage(document.pages[chartPage], {595, 842});
  // Saved for looking at by eye; no check depends on the image.
  image.save(QString::fromStdString((fs::temp_directory_path() / "pdfgen_certificate_charts.png").string()));
}

TEST(GeneratorLayout, FirstPageShowsTheBuildingUemAndTheClassScale) {
  App();
  const auto content = ParseDataBlocks(LabelBytes());
  ASSERT_EQ(content.error, "");
  const auto document = LayOutDocument(content.blocks, {});
  ASSERT_GE(document.pages.size(), 2u);
  std::string all;
  for (const auto& page : document.pages)
    for (const auto& text : PageTexts(page)) all += text + "\n";
  // "\xC2\xA6" is the broken bar in UTF-8, standing where the input had "|". The 0.4 given to the
  // label must appear with a decimal comma and two places.
  for (const char* wanted : {"Rodinný dům \xC2\xA6 Lipová", "0,40", "ENERGETICKÝ ŠTÍTEK OBÁLKY BUDOVY", "C - vyhovující"})
    EXPECT_NE(all.find(wanted), std::string::npos) << wanted;
  // Each letter must be a whole piece of text on the first page. A substring search as above would
  // find an "A" inside nearly any heading.
  const auto first = PageTexts(document.pages[0]);
  for (const char* letter : {"A", "B", "C", "D", "E", "F", "G"})
    EXPECT_NE(std::find(first.begin(), first.end(), letter), first.end()) << letter;

  // Rendering at one pixel per point and sampling every second pixel both ways gives 298 x 421
  // samples. More than 500 of them must be darker than mid-grey, which a blank page could not
  // reach.
  const QImage image = platform::qt::QtRasterizer().renderQImage(document.pages[0], {595, 842});
  int dark = 0;
  for (int y = 0; y < image.height(); y += 2)
    for (int x = 0; x < image.width(); x += 2) dark += qGray(image.pixel(x, y)) < 128;
  EXPECT_GT(dark, 500);
  image.save(QString::fromStdString((fs::temp_directory_path() / "pdfgen_label_page1.png").string()));
}

// A long construction name in the small type of the label's table wraps inside its cell: every line,
// measured in the font it is drawn with, ends before the cell's right edge.
TEST(GeneratorLayout, WrappedCellTextStaysInsideItsCell) {
  App();
  PageWriter writer("", {});
  const std::string name = "Plochá střecha se spádovou tepelnou izolací (vnitřní teplota 16,0 °C)";
  writer.table({"Ochlazovaná konstrukce", "Plocha A (m²)", "Součinitel prostupu tepla U (W/(m²·K))",
                "Požadovaný součinitel UN (W/(m²·K))", "Doporučený součinitel Urec (W/(m²·K))",
                "Činitel teplotní redukce b (-)", "Měrná ztráta prostupem HT (W/K)"},
               {{name, "48,0", "0,152", "0,32", "0,21", "1,00", "7,3"},
                {"Obvodová stěna z keramických tvárnic se zateplením (vnitřní teplota 20,0 °C)", "643,7", "0,167",
                 "0,30", "0,25", "1,00", "107,5"}},
               PageWriter::kSmallEm, {});
  const auto pages = writer.finish();
  ASSERT_FALSE(pages.empty());
  std::vector<platform::draw::BoxOp> boxes;
  for (const auto& op : pages[0].ops)
    if (const auto* box = std::get_if<platform::draw::BoxOp>(&op)) boxes.push_back(*box);
  int measured = 0;
  for (const auto& op : pages[0].ops) {
    const auto* text = std::get_if<platform::draw::TextOp>(&op);
    if (!text) continue;
    // The narrowest box around the text's start is its cell.
    const platform::draw::BoxOp* cell = nullptr;
    // A box owns its left and top edges but not its right and bottom ones, so a text starting on a
    // border shared by two cells falls to one of them.
    for (const auto& b : boxes)
      if (b.corner1.x <= text->topLeft.x && text->topLeft.x < b.corner2.x && b.corner1.y <= text->topLeft.y &&
          text->topLeft.y < b.corner2.y && (!cell || b.corner2.x - b.corner1.x < cell->corner2.x - cell->corner1.x))
        cell = &b;
    // Text outside every box belongs to no cell and has no edge to be held against.
    if (!cell) continue;
    const QFontMetricsF metrics(platform::qt::drawingFont(text->font, text->emPixels));
    const double drawn = metrics.horizontalAdvance(QString::fromStdString(text->text));
    // Half a point of tolerance absorbs rounding in the measured widths.
    EXPECT_LE(text->topLeft.x + drawn, cell->corner2.x + 0.5) << text->text;
    ++measured;
  }
  // Without this the test would also pass if no text had been matched to a cell. Seven columns
  // with a head and two rows give at least 21 filled cells.
  EXPECT_GT(measured, 10);
}

// A table wider than the page (the envelope's eleven columns beside a long name) narrows the name,
// never a head word or a number: every drawn word is a whole word of its head or its value.
TEST(GeneratorLayout, AnOverfullTableBreaksNoWordOfItsHeadsOrNumbers) {
  App();
  PageWriter writer("", {});
  const std::vector<std::string> heads = {"Označení", "Název konstrukce", "θi (°C)", "Prostředí", "Plocha A (m²)",
                                          "U (W/(m²·K))", "UN (W/(m²·K))", "U ≤ UN", "Uref (W/(m²·K))", "U ≤ Uref",
                                          "U / Uref (%)"};
  const std::vector<std::string> row = {"ST1", "Šikmá střecha s tepelnou izolací mezi a pod krokvemi", "20,0", "EXT",
                                        "106,0", "0,142", "0,24", "#189746 splněno", "0,17", "#189746 splněno", "85 %"};
  writer.table(heads, {row}, PageWriter::kSmallEm, {});
  std::set<std::string> words = {"Strana", "1", "z", "splněno"};  // the page number, the swatch's word
  for (const auto* texts : {&heads, &row})
    for (const auto& text : *texts) {
      std::istringstream in(text);
      for (std::string word; in >> word;) words.insert(word);
    }
  const auto pages = writer.finish();
  ASSERT_FALSE(pages.empty());
  int drawn = 0;
  for (const auto& line : PageTexts(pages[0])) {
    std::istringstream in(line);
    // A name broken inside a word would show up as a fragment such as "konstruk", which is not in
    // the set.
    for (std::string word; in >> word; ++drawn) EXPECT_TRUE(words.count(word)) << "broken word: " << word;
  }
  // A floor against text silently dropped. Repeated words count each time, so it does not prove
  // that every single word was drawn.
  EXPECT_GE(drawn, static_cast<int>(words.size()));
}

// The first page's marker holds the building's value with its unit on one line, inside its box.
TEST(GeneratorLayout, ClassMarkerKeepsEachValueWithItsUnit) {
  App();
  PageWriter writer("", {});
  // Half the content width less half of a 12 point gutter: 523 / 2 - 6 = 255.5. The scale below
  // then starts at 36 + 255.5 + 12 = 303.5 and ends at 559, exactly the right margin.
  const double half = PageWriter::kContentWidth / 2 - 6;
  writer.classScale("Celková dodaná energie<br />(kWh/(m²·rok))",
                    {"mimořádně úsporná (≤ 85)", "velmi úsporná (≤ 110)", "úsporná (≤ 146)", "méně úsporná (≤ 183)",
                     "nehospodárná (≤ 244)", "velmi nehospodárná (≤ 305)", "mimořádně nehospodárná (> 305)"},
                    {{0, "77 kWh/(m²·rok)<br />88,12 MWh/rok"}}, PageWriter::kMargin + half + 12, half);
  const auto pages = writer.finish();
  ASSERT_FALSE(pages.empty());
  // The rightmost edge among the black-outlined boxes. It stays 0 if there is none, and the width
  // check below then fails instead of passing by chance.
  double boxRight = 0;
  for (const auto& op : pages[0].ops)
    if (const auto* box = std::get_if<platform::draw::BoxOp>(&op); box && box->color == platform::draw::rgb(0, 0, 0))
      boxRight = std::max(boxRight, box->corner2.x);
  bool found = false;
  for (const auto& op : pages[0].ops) {
    const auto* text = std::get_if<platform::draw::TextOp>(&op);
    // The comparison is with the whole text, so if "88,12" and "MWh/rok" were wrapped apart
    // neither piece would match and `found` would stay false.
    if (!text || text->text != "88,12 MWh/rok") continue;
    found = true;
    const QFontMetricsF metrics(platform::qt::drawingFont(text->font, text->emPixels));
    EXPECT_LE(text->topLeft.x + metrics.horizontalAdvance(QString::fromStdString(text->text)), boxRight);
  }
  EXPECT_TRUE(found) << "the value and its unit were drawn on separate lines";
}

TEST(GeneratorLayout, WithoutBackgroundDrawsNoGrey) {
  const auto content = ParseDataBlocks(LabelBytes());
  auto grey_fills = [&](bool without) {
    int count = 0;
    // `{without}` fills the first member of LayoutOptions, so withoutBackground has to remain
    // first. The loop may run over a member of the returned temporary, whose life is extended to
    // the end of the loop.
    for (const auto& page : LayOutDocument(content.blocks, {without}).pages)
      for (const auto& op : page.ops)
        if (const auto* box = std::get_if<platform::draw::BoxOp>(&op); box && box->fill == BackgroundGrey()) ++count;
    return count;
  };
  // Shows that the label does have grey boxes by default; otherwise the zero below would prove
  // nothing.
  EXPECT_GT(grey_fills(false), 0);
  EXPECT_EQ(grey_fills(true), 0);
}

TEST(GeneratorLayout, ChartBlocksBecomePiesAndBars) {
  // Each line is label, value and colour. The first block should become a pie and the second bars;
  // in the third the value is no number, so it must add no slice to the two counted below.
  const std::vector<DataBlock> blocks = {
      {"B_CelkovaDodanaEnergie_2c_Grafy_PodilDodaneEnergieDleUcelu",
       {"Vytápění (75,0 %)|75,0|#DB3435", "Teplá voda (25,0 %)|25,0|#0070C0"}},
      {"E_BilanceTepelnychToku_1c_Grafy_BilancePotrebyEnergieNaVytapeni",
       {"Solární zisky (1200,0)|1200,00|#FCDA05", "Potřeba energie<br />na vytápění (2400,0)|2400,00|#DB3435",
        "Ostatní vnitřní zisky nelze zobrazit|0|#6A6A6C"}},
      {"C_NeobnovitelnaPrimarniEnergie_3_Grafy_PodilDodaneEnergieDleUcelu", {"Vytápění|bez čísla|#DB3435"}}};
  // Held in a named variable because `slices` and `bars` keep pointers into its pages.
  const LaidOutDocument document = LayOutDocument(blocks, {});
  ASSERT_EQ(document.pages.size(), 2u) << "the first page, then the protocol";
  std::vector<const platform::draw::CircleOp*> slices;
  std::vector<const platform::draw::BoxOp*> bars;
  for (const auto& op : document.pages[1].ops) {
    if (const auto* c = std::get_if<platform::draw::CircleOp>(&op); c && c->fill) slices.push_back(c);
    // Taking only boxes wider than 30 points in the red of the need's line leaves out narrow ones
    // of the same colour, such as a colour swatch.
    if (const auto* b = std::get_if<platform::draw::BoxOp>(&op); b && b->fill && b->corner2.x - b->corner1.x > 30 &&
                                                               *b->fill == platform::draw::rgb(0xDB, 0x34, 0x35))
      bars.push_back(b);
  }
  ASSERT_EQ(slices.size(), 2u);
  // 75 of a total of 100 is three quarters of 2π, that is 1.5π or about 4.712 radians.
  EXPECT_NEAR(slices[0]->end - slices[0]->start, 1.5 * 3.14159265, 1e-6) << "75 % of the turn";
  EXPECT_EQ(*slices[1]->fill, platform::draw::rgb(0x00, 0x70, 0xC0));
  ASSERT_EQ(bars.size(), 1u) << "the longest bar is the need";
  const auto texts = PageTexts(document.pages[1]);
  const auto has = [&](const std::string& t) { return std::find(texts.begin(), texts.end(), t) != texts.end(); };
  // The "<br />" of the label has become a blank.
  EXPECT_TRUE(has("Potřeba energie na vytápění (2400,0)"));
  EXPECT_TRUE(has("Ostatní vnitřní zisky nelze zobrazit")) << "a row without a share stays in the legend";
}

TEST(GeneratorInput, FieldsNumbersAndBlocks) {
  bool ok = false;
  // A no-break space between thousands is skipped and the comma read as the decimal sign. The
  // literal is split in two because a hex escape would otherwise swallow the digits "234" after
  // A0.
  EXPECT_DOUBLE_EQ(FieldNumber("1\xC2\xA0" "234,5", ok), 1234.5);
  EXPECT_TRUE(ok);
  EXPECT_DOUBLE_EQ(FieldNumber("0.75", ok), 0.75);
  (void)FieldNumber("není", ok);
  EXPECT_FALSE(ok);
  // Three separators make four fields; the empty ones at the end are kept, so later positions do
  // not shift.
  EXPECT_EQ(SplitFields("C|0,80||").size(), 4u);
  // A block marked as not relevant still counts, with no lines of its own. The byte F9 is "ů" in
  // Windows-1250, and the parser hands the text on as UTF-8.
  const auto content = ParseDataBlocks("$$A\r\nx\r\n$$B_NeniRelevantni\r\n$$C\r\nD\xF9m\r\n");
  ASSERT_EQ(content.blocks.size(), 3u);
  EXPECT_EQ(content.blocks[1].lines.size(), 0u);
  EXPECT_EQ(content.blocks[2].lines.at(0), "Dům");
}

}  // namespace
}  // namespace pdfgen
