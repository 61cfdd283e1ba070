// The certificate and the envelope label as a specialist hands them over, read back from the PDF the
// generator wrote: section E's rows under the labels of what they hold, sections G and H, the first
// page's validity, class names and PV share, the label's issuer and whole construction names, the
// fields to complete and the lock.
#include <QGuiApplication>

#include <podofo/podofo.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "main/certificate/envelope_label.h"
#include "main/certificate/section_e.h"
#include "main/certificate/section_test_support.h"
#include "pdfgen/data_blocks.h"
#include "pdfgen/document_layout.h"
#include "pdfgen/pdf_test_support.h"
#include "testsupport/temp_dir.h"

namespace pdfgen {
namespace {

using Lines = std::vector<std::string>;

// Each value of the balances is a different number, so that a row under the wrong label shows.
const char* kBalances =
    "<Zones><TotNumber>1</TotNumber><Zone1><Heating>YES</Heating><Cooling>YES</Cooling></Zone1></Zones>"
    "<EnergyNeedForHeating><Qh_EnergyNeed><Qh_Annual>24</Qh_Annual></Qh_EnergyNeed><QHnd_EnergyRelArea>150"
    "</QHnd_EnergyRelArea><AnnualBalance><TransHeatLoss_WholeEnvelope>11.1</TransHeatLoss_WholeEnvelope>"
    "<VentHeatLoss_FlowIn>12.2</VentHeatLoss_FlowIn><VentHeatLoss_Leakages>13.3</VentHeatLoss_Leakages>"
    "<TotHeatLoss>36.6</TotHeatLoss><UtilHeatGains_Solar>4.1</UtilHeatGains_Solar><UtilHeatGains_People>4.2"
    "</UtilHeatGains_People><UtilHeatGains_Appliances>4.3</UtilHeatGains_Appliances><UtilHeatGains_Total>12.6"
    "</UtilHeatGains_Total></AnnualBalance></EnergyNeedForHeating>"
    "<EnergyNeed><Cooling><QCnd_Annual>9</QCnd_Annual></Cooling></EnergyNeed><EnergyNeedForCooling>"
    "<QCnd_EnergyRelArea>56</QCnd_EnergyRelArea><AnnualBalance><InternalGains>6.1</InternalGains>"
    "<SolarGains_Total>6.2</SolarGains_Total><TotalGains>13</TotalGains><TransHeatLoss_WholeEnvelope>7.1"
    "</TransHeatLoss_WholeEnvelope><VentHeatLoss_FlowIn>7.2</VentHeatLoss_FlowIn><VentHeatLoss_Leakages>7.3"
    "</VentHeatLoss_Leakages><TotHeatLoss>21.6</TotHeatLoss></AnnualBalance></EnergyNeedForCooling>";

// What each labelled row of the two balances must hold, by the result it was written from.
const std::vector<std::pair<std::string, std::string>> kHeatingRows = {
    {"Tepelná ztráta prostupem", "11,100"},     {"Tepelná ztráta větráním", "12,200"},
    {"Tepelná ztráta infiltrací", "13,300"},    {"Tepelná ztráta celkem", "36,600"},
    {"Solární tepelné zisky", "4,100"},         {"Vnitřní tepelné zisky – lidé", "4,200"},
    {"Vnitřní tepelné zisky – ostatní", "4,300"}, {"Tepelné zisky celkem", "12,600"}};
const std::vector<std::pair<std::string, std::string>> kCoolingRows = {
    {"Vnitřní tepelné zisky", "6,100"},     {"Solární tepelné zisky", "6,200"},
    {"Ostatní tepelné zisky", "0,700"},     {"Tepelné zisky celkem", "13,000"},
    {"Tepelná ztráta prostupem", "7,100"},  {"Tepelná ztráta větráním", "7,200"},
    {"Tepelná ztráta infiltrací", "7,300"}, {"Tepelná ztráta celkem", "21,600"}};

// A ventilation unit and a PV system, as the section G writer gives them.
const Lines kVentilation = {"$$G_TechnickeSystemyBudovy_3_NuceneVetrani",
                            "VZT1|Rekuperační jednotka|300,0|250,0|0,512|52,0|85,0|1200,0|100,0"};
// A humidifier and a dehumidifier, as the section G writer gives them: a humidifier's efficiency in the
// last cell and its moisture recovery before it, a dehumidifier's efficiency in the eighth cell.
const Lines kHumidity = {"$$G_TechnickeSystemyBudovy_4_UpravaVlhkosti",
                         "ZV1|Parní zvlhčovač|vlhčení|elektřina|1,7|0,0|15,0|-|12,0|95,0",
                         "ZO1|Chladicí registr|odvlhčení|elektřina|0,068|0,0|8,0|300,0|-|-"};
const Lines kPhotovoltaics = {"$$G_TechnickeSystemyBudovy_9_FotovoltaickySystem",
                              "FV1|Fotovoltaika na střeše|vlastní spotřeba|25,00|14||18,5 %|-||5,0|4,250|3,100|"};

// The value that stands after `label` on a row of the lines from `from` on (the first such row).
std::string ValueAfter(const Lines& lines, std::size_t from, const std::string& label) {
  for (std::size_t l = from; l < lines.size(); ++l) {
    std::size_t at = lines[l].find(label);
    // A longer label that starts with this one is another row.
    while (at != std::string::npos && lines[l].compare(at + label.size(), 2, "  ") != 0 &&
           at + label.size() != lines[l].size())
      at = lines[l].find(label, at + 1);
    if (at == std::string::npos) continue;
    std::string rest = lines[l].substr(at + label.size());
    rest.erase(0, rest.find_first_not_of(' '));
    return rest.substr(0, rest.find(' '));
  }
  return {};
}

std::size_t LineOf(const Lines& lines, const std::string& text) {
  const auto found = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
  return static_cast<std::size_t>(found - lines.begin());
}

// The words of a layout line with the character (not byte) at which each begins.
std::vector<std::pair<std::size_t, std::string>> WordsOf(const std::string& line) {
  std::vector<std::pair<std::size_t, std::string>> words;
  std::size_t chars = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const bool continuation = (static_cast<unsigned char>(line[i]) & 0xC0) == 0x80;
    if (line[i] == ' ') {
    } else if (i == 0 || line[i - 1] == ' ') {
      words.emplace_back(chars, std::string(1, line[i]));
    } else {
      words.back().second += line[i];
    }
    if (!continuation) ++chars;
  }
  return words;
}

// The head of the table column over `value` on the row that starts with `row`; the heads begin on
// line `heads` and wrap over the lines down to the first row. The column is the one whose head begins
// last at or before the value; its head the words that begin within it on each head line.
std::string HeadOver(const Lines& lines, std::size_t heads, const std::string& row, const std::string& value) {
  const std::size_t row_line = LineOf(lines, row);
  if (row_line >= lines.size()) return "no row " + row;
  std::size_t column = std::string::npos;
  for (const auto& [at, word] : WordsOf(lines[row_line]))
    if (word == value) column = at;
  if (column == std::string::npos) return "no value " + value;
  const auto first = WordsOf(lines[heads]);
  std::size_t begin = 0, end = std::string::npos;
  for (std::size_t w = 0; w < first.size(); ++w) {
    // Words of one head are one blank apart; a new head begins after a wider gap.
    const bool starts_head = w == 0 || first[w].first > first[w - 1].first + first[w - 1].second.size() + 1;
    if (!starts_head) continue;
    if (first[w].first <= column) begin = first[w].first;
    else if (end == std::string::npos) end = first[w].first;
  }
  std::string head;
  for (std::size_t l = heads; l < lines.size() && (l == heads || lines[l].rfind(' ', 0) == 0); ++l)
    for (const auto& [at, word] : WordsOf(lines[l]))
      if (at + 1 >= begin && at < end) head += (head.empty() ? "" : " ") + word;
  return head;
}

std::size_t Count(const std::string& text, const std::string& piece) {
  std::size_t n = 0;
  for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
  return n;
}

// The text fields of a PDF by name, with their read-only flag.
std::map<std::string, bool> FormFields(const fs::path& pdf) {
  PoDoFo::PdfError::EnableLogging(false);
  PoDoFo::PdfMemDocument document;
  document.Load(pdf.string().c_str());
  std::map<std::string, bool> fields;
  for (int p = 0; p < document.GetPageCount(); ++p) {
    PoDoFo::PdfPage* page = document.GetPage(p);
    for (int a = 0; a < page->GetNumAnnots(); ++a) {
      PoDoFo::PdfAnnotation* annotation = page->GetAnnotation(a);
      if (annotation->GetType() != PoDoFo::ePdfAnnotation_Widget) continue;
      const PoDoFo::PdfField field(annotation->GetObject(), annotation);
      fields[field.GetFieldName().GetStringUtf8()] = field.IsReadOnly();
    }
  }
  return fields;
}

class HandedOverDocument : public certificate::SectionTest {
 protected:
  void SetUp() override { folder_ = temp_.path() / "předání"; fs::create_directories(folder_); }

  // The example's data file with section E written from `balances` and `inserted` after section G's title.
  std::string Certificate(const std::string& balances, const std::vector<Lines>& inserted) {
    const auto sectionE = Write("<evlBuilding>" + balances + "</evlBuilding>", ',', [](certificate::DataFile& f, const auto& s) {
      certificate::WriteCertificateSectionE(f, s);
    });
    const auto example = ParseDataBlocks(ReadBytes(fs::path(CERTIFICATE_GOLDEN_DIR) / "RodinnyDum_comma.pd5"));
    EXPECT_EQ(example.error, "");
    certificate::DataFile file;
    bool eWritten = false;
    for (const auto& block : example.blocks) {
      if (block.name.starts_with("E_")) {
        if (!eWritten) file.lines(sectionE);
        eWritten = true;
        continue;
      }
      file.line("$$" + block.name);
      file.lines(block.lines);
      if (block.name == "G_TechnickeSystemyBudovy_0_Nadpis")
        for (const auto& lines : inserted) file.lines(lines);
    }
    return file.bytes();
  }

  // The PDF the generator writes from `bytes`.
  fs::path Generate(const std::string& name, const std::string& bytes, QStringList extra = {}) {
    const fs::path input = folder_ / name, output = folder_ / (name + ".pdf");
    std::ofstream(input, std::ios::binary) << bytes;
    const ToolRun run = Start(ORVANEX_PROGRAM, QStringList{"--input", Q(input), "--output", Q(output)} + extra);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return output;
  }

  testsupport::TempDir temp_;
  fs::path folder_;
};

TEST_F(HandedOverDocument, BalanceRowsStandUnderTheLabelsOfWhatTheyHold) {
  const fs::path pdf = Generate("bilance.pd5", Certificate(kBalances, {}));
  const Lines lines = PdfLayoutLines(pdf);
  const std::size_t heating = LineOf(lines, "Bilance pro režim vytápění (MWh/rok)");
  const std::size_t cooling = LineOf(lines, "Bilance pro režim chlazení (MWh/rok)");
  ASSERT_LT(heating, cooling);
  ASSERT_LT(cooling, lines.size());
  for (const auto& [label, value] : kHeatingRows) EXPECT_EQ(ValueAfter(lines, heating, label), value) << "vytápění: " << label;
  for (const auto& [label, value] : kCoolingRows) EXPECT_EQ(ValueAfter(lines, cooling, label), value) << "chlazení: " << label;
}

TEST_F(HandedOverDocument, SectionsGAndHAndTheFirstPageCarryTheDecreesItems) {
  const fs::path pdf = Generate("prukaz.pd5", Certificate(kBalances, {kVentilation, kHumidity, kPhotovoltaics}));
  const std::string text = PdfText(pdf), first = PdfText(pdf, 1);
  // The humidity devices' efficiencies stand under heads that name them: a dehumidifier's is no recovery.
  const Lines lines = PdfLayoutLines(pdf);
  const std::size_t table = LineOf(lines, "Úprava vlhkosti vzduchu"), heads = table + 1;
  ASSERT_LT(heads, lines.size());
  ASSERT_EQ(lines[heads].rfind("Označení", 0), 0u) << lines[heads];
  EXPECT_EQ(HeadOver(lines, heads, "ZO1", "300,0"), "Účinnost odvlhčování (%)");
  EXPECT_EQ(HeadOver(lines, heads, "ZV1", "95,0"), "Účinnost zvlhčování (%)");
  EXPECT_EQ(HeadOver(lines, heads, "ZV1", "12,0"), "Zpětné získávání vlhkosti (%)");
  // Section G: the ventilation's units as its values are, the PV system with its electricity.
  // (Column heads wrap over lines: their words are looked for.)
  EXPECT_TRUE(Present(text, "Doba provozu (%)"));
  EXPECT_TRUE(Present(text, "Měrný příkon ventilátorů (W/(m³/s))"));
  EXPECT_EQ(text.find("h/den"), std::string::npos);
  EXPECT_EQ(text.find("W/(m³/h)"), std::string::npos);
  EXPECT_NE(text.find("Fotovoltaický systém"), std::string::npos);
  EXPECT_TRUE(Present(text, "Vyrobená elektřina (MWh/rok) 4,250 3,100"));
  // Section H is there with its statement though no variant was chosen.
  EXPECT_NE(text.find("H. Doporučená opatření pro snížení energetické náročnosti budovy"), std::string::npos);
  EXPECT_NE(text.find("Návrh opatření nebyl proveden."), std::string::npos);
  // The first page: validity as section K gives it, the seven classes by name, the evidence number
  // once, the PV system's electricity (its use counts the export too, so no share of the consumption).
  EXPECT_EQ(ValueAfter(PdfLayoutLines(pdf, 1), 0, "Platnost průkazu do"), "15.3.2036");
  for (const char* name : {"mimořádně úsporná", "velmi úsporná", "méně úsporná", "nehospodárná", "velmi nehospodárná",
                           "mimořádně nehospodárná"})
    EXPECT_NE(first.find(name), std::string::npos) << name;
  EXPECT_NE(first.find("úsporná (≤ 146)"), std::string::npos) << "delivered-energy limit of class C";
  EXPECT_EQ(Count(first, "Evidenční číslo průkazu"), 1u);
  EXPECT_NE(first.find("4,250"), std::string::npos);
  EXPECT_NE(first.find("3,100"), std::string::npos);
  EXPECT_EQ(first.find("Podíl využité elektřiny"), std::string::npos);
  // Sections F and I say in words what their colours show.
  EXPECT_NE(text.find("splněno"), std::string::npos);
}

TEST_F(HandedOverDocument, EmptyItemsAreFieldsToCompleteAndTheLockMakesThemReadOnly) {
  const std::string bytes = Certificate(kBalances, {});
  const fs::path open = Generate("otevreny.pd5", bytes);
  const auto fields = FormFields(open);
  for (const char* name : {"Vlastnik", "Provozovatel", "Telefon"}) {
    ASSERT_TRUE(fields.count(name)) << name;
    EXPECT_FALSE(fields.at(name)) << name;
  }
  EXPECT_NE(Start("pdfinfo", {Q(open)}).out.find("Encrypted:       no"), std::string::npos);

  const fs::path locked = Generate("zamceny.pd5", bytes, {"--readonly"});
  const auto lockedFields = FormFields(locked);
  EXPECT_EQ(lockedFields.size(), fields.size());
  for (const auto& [name, readonly] : lockedFields) EXPECT_TRUE(readonly) << name;
  const std::string info = Start("pdfinfo", {Q(locked)}).out;
  EXPECT_NE(info.find("change:no"), std::string::npos) << info;
  EXPECT_NE(info.find("addNotes:no"), std::string::npos) << info;
  EXPECT_NE(info.find("print:yes"), std::string::npos) << info;
  EXPECT_NE(PdfText(locked).find("Tepelná ztráta prostupem"), std::string::npos);  // still readable
}

TEST_F(HandedOverDocument, LabelNamesItsIssuerAndKeepsConstructionNamesWhole) {
  certificate::LabelInput in;
  in.results = {1000, 500, 0.4f, 0.5f, 300};
  in.texts = {"Rodinný dům", "Lipová", "12", "602 00", "Brno", "Žabovřesky", "123/4", "1.2.2026", "Projekce s.r.o.",
              "Ing. Jan Svoboda", "1234"};
  in.variant_u = 0.3f;
  in.variant_n = 0.5f;
  in.elements.ElementCount = 3;
  in.elements.entry(1) = {"Tepelné vazby", "", 40, 0, 0};
  const std::string longName = "Obvodová stěna z keramických tvárnic s kontaktním zateplením z minerální vlny";
  in.elements.entry(2) = {longName, "WALL", 60, 300, 0.2f, 0, 0.25f, 0.3f};
  in.elements.entry(3) = {"Okno", "WINDOW", 26, 20, 1.3f, 0, 1.2f, 1.5f};
  certificate::DataFile file;
  certificate::WriteEnvelopeLabel(file, in);
  const fs::path pdf = Generate("stitek.pd2", file.bytes());
  const std::string text = PdfText(pdf), label = PdfText(pdf, 1);
  EXPECT_NE(label.find("Ing. Jan Svoboda"), std::string::npos);
  EXPECT_NE(label.find("energetický specialista, číslo oprávnění 1234"), std::string::npos) << label;
  EXPECT_EQ(text.find("(Kvalifikace)"), std::string::npos);
  EXPECT_NE(label.find("Platnost štítku do 1.2.2036"), std::string::npos) << label;
  EXPECT_NE(label.find("Podpis"), std::string::npos);
  EXPECT_NE(text.find("G – mimořádně nehospodárná"), std::string::npos);
  EXPECT_TRUE(Present(text, longName)) << "every word of the name stands whole";
  const auto fields = FormFields(pdf);
  for (const char* name : {"Vlastnik", "Provozovatel"}) EXPECT_TRUE(fields.count(name)) << name;
}

// The building's and the variant's markers in one class row stand side by side, apart, each with its
// value inside its own box.
TEST_F(HandedOverDocument, MarkersOfTheBuildingAndTheVariantNeverOverlap) {
  static int argc = 1;
  static char arg0[] = "pdfgen_test";
  static char* argv[] = {arg0, nullptr};
  if (!QGuiApplication::instance()) new QGuiApplication(argc, argv);  // left alive: Qt is not torn down statically
  certificate::LabelInput in;
  in.results = {1000, 500, 0.4f, 0.5f, 300};  // CI 0,80: class C
  in.variant_u = 0.45f;                        // CI 0,90: class C as well
  in.variant_n = 0.5f;
  in.elements.ElementCount = 1;
  in.elements.entry(1) = {"Tepelné vazby", "", 40, 0, 0};
  certificate::DataFile file;
  certificate::WriteEnvelopeLabel(file, in);
  const auto content = ParseDataBlocks(file.bytes());
  ASSERT_EQ(content.error, "");
  const auto document = LayOutDocument(content.blocks, {});  // kept: the page is read from it below
  const auto& page = document.pages.at(0);
  std::vector<const platform::draw::BoxOp*> markers;
  for (const auto& op : page.ops)
    if (const auto* box = std::get_if<platform::draw::BoxOp>(&op); box && box->fill && box->color == platform::draw::rgb(0, 0, 0))
      for (int c = 0; c < 7; ++c)
        if (*box->fill == ClassColour(c)) markers.push_back(box);
  ASSERT_EQ(markers.size(), 2u);
  EXPECT_LT(markers[0]->corner2.x, markers[1]->corner1.x) << "the first marker ends before the second begins";
  std::string inside[2];
  for (const auto& op : page.ops)
    if (const auto* t = std::get_if<platform::draw::TextOp>(&op))
      for (std::size_t m = 0; m < 2; ++m)
        if (t->topLeft.x >= markers[m]->corner1.x && t->topLeft.x < markers[m]->corner2.x &&
            t->topLeft.y >= markers[m]->corner1.y && t->topLeft.y < markers[m]->corner2.y) {
          inside[m] += t->text + " ";
          EXPECT_LE(t->topLeft.x + t->width, markers[m]->corner2.x) << t->text;
        }
  EXPECT_NE(inside[0].find("0,80"), std::string::npos) << inside[0];
  EXPECT_NE(inside[1].find("0,90"), std::string::npos) << inside[1];
}

// A value with no blank to break at, too long for its box, is broken inside the box: no piece of it
// reaches beyond the box's right edge into the next one.
TEST_F(HandedOverDocument, AValueTooLongForItsBoxStaysInsideIt) {
  static int argc = 1;
  static char arg0[] = "pdfgen_test";
  static char* argv[] = {arg0, nullptr};
  if (!QGuiApplication::instance()) new QGuiApplication(argc, argv);  // left alive: Qt is not torn down statically
  auto content = ParseDataBlocks(ReadBytes(fs::path(CERTIFICATE_GOLDEN_DIR) / "RodinnyDum_comma.pd5"));
  const std::string longValue(160, 'X');
  for (auto& block : content.blocks)
    if (block.name == "A_IdentifikacniUdaje_1_UdajeOBudove") block.lines[0] = longValue + "|" + block.lines[0];
  const auto document = LayOutDocument(content.blocks, {});
  // The two-per-row grid of section A: the value box is 45 % of half the content width.
  const double valueRight = PageWriter::kMargin + PageWriter::kContentWidth / 2;
  std::string pieces;
  for (const auto& page : document.pages)
    for (const auto& op : page.ops)
      if (const auto* t = std::get_if<platform::draw::TextOp>(&op); t && t->text.find_first_not_of('X') == std::string::npos) {
        pieces += t->text;
        EXPECT_LE(t->topLeft.x + t->width, valueRight) << t->text;
      }
  EXPECT_EQ(pieces, longValue);
}

}  // namespace
}  // namespace pdfgen
