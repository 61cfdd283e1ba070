// label_layout.cpp: the two pages of the envelope label.
#include "pdfgen/label_layout.h"

#include "pdfgen/first_page_layout.h"

namespace pdfgen {
namespace {

// Draws the energy label as a label page followed by a protocol page, both through one PageWriter
// that keeps the current height, the pages and the fillable fields. Values are picked out of named
// blocks by line and field position, so the indexes here must move together with the data file's
// layout and with the masks in CheckLabel. Absent values become an empty cell, a "-" or a skipped
// sentence, depending on the place. The fields are read from the writer before its pages are
// handed over.
constexpr const char* kTitle = "Energetický štítek obálky budovy";
constexpr const char* kU = " W/(m²·K)";

// An absent value stays empty, so that a bare unit never stands alone in a table cell.
std::string WithUnit(const std::string& value, const char* unit) { return value.empty() ? std::string() : value + unit; }

// Builds the seven texts beside the class arrows from six boundary values; `n` must hold at least
// six fields. Class G has no boundary of its own and reuses F's with the sign turned: with n[5] =
// "1,25", F reads "≤ 2,5 · Uem,N = 1,25" and G "> 2,5 · Uem,N = 1,25". An empty field gives an
// empty text, which classScale skips, and the order still matches A to G.
std::vector<std::string> ClassLimits(const std::vector<std::string>& n) {
  static const char* factors[] = {"0,5", "0,75", "1,0", "1,5", "2,0", "2,5"};
  std::vector<std::string> limits;
  for (std::size_t i = 0; i < 6; ++i)
    limits.push_back(n[i].empty() ? std::string() : std::string("≤ ") + factors[i] + " · Uem,N = " + n[i]);
  limits.push_back(n[5].empty() ? std::string() : "> 2,5 · Uem,N = " + n[5]);
  return limits;
}

// Nearly everything on this page comes from the "Konec" block, line by line: 0 to 2 the building,
// 3 the classes and indicators, 4 and 5 the pairs of Uem and Uem,N, 6 the class limits, 7 the
// dates, 8 and 9 the issuer.
void LabelPage(PageWriter& page, const std::vector<DataBlock>& blocks) {
  const DataBlock* end = FindBlock(blocks, "Konec");
  page.title("ENERGETICKÝ ŠTÍTEK OBÁLKY BUDOVY", PageWriter::kTitleEm);
  page.paragraph("podle ČSN 73 0540-2:2011, příloha C", PageWriter::kSmallEm);
  page.gap(4);
  page.labelledValues({{"Typ budovy", BlockLine(end, 0)},
                       {"Místo budovy (adresa)", BlockLine(end, 1)},
                       {"Celková podlahová plocha Ac (m²)", BlockLine(end, 2)}},
                      1);
  // Fields 0 and 1 are the building's class and indicator, 2 and 3 the recommended variant's; the
  // markers and the table below both use them.
  const auto classes = LineFields(end, 3, 4);
  const auto u = LineFields(end, 4, 2), n = LineFields(end, 5, 2);
  std::vector<ClassMarker> markers{{ClassIndex(classes[0]), classes[1].empty() ? "" : "Hodnocená budova: " + classes[1]}};
  // The variant gets a marker only when its class is recognised. classScale divides its marker
  // room by the number of markers, so without a variant the building's arrow has the full width.
  if (ClassIndex(classes[2]) >= 0) markers.push_back({ClassIndex(classes[2]), "Doporučená varianta: " + classes[3]});
  page.heading("Hodnocení obálky budovy – klasifikační ukazatel CI = Uem / Uem,N");
  // No caption, since the heading above serves as one; width 0 means the full content width, and a
  // bar of 26 is past the 20 at which classScale switches to larger lettering.
  page.classScale("", ClassLimits(LineFields(end, 6, 6)), markers, PageWriter::kMargin, 0, 26);
  std::vector<std::vector<std::string>> rows = {
      {"Průměrný součinitel prostupu tepla obálky budovy Uem (W/(m²·K))", u[0], u[1].empty() ? "-" : u[1]},
      {"Požadovaná hodnota průměrného součinitele prostupu tepla Uem,N (W/(m²·K))", n[0], n[1].empty() ? "-" : n[1]},
      {"Klasifikační ukazatel CI = Uem / Uem,N (-)", classes[1], classes[3].empty() ? "-" : classes[3]},
      {"Klasifikační třída", classes[0], classes[2].empty() ? "-" : classes[2]}};
  page.table({"Ukazatel", "Hodnocená budova", "Doporučená varianta"}, rows);
  const DataBlock* classification = FindBlock(blocks, "KlasifikacniTridyProstupuTeplaObalkyHodnoceneBudovy");
  const std::string text = BlockLine(classification, 6);
  if (!text.empty()) page.labelledValues({{"Klasifikace obálky budovy", text}}, 1);
  page.heading("Vlastník nebo provozovatel budovy");
  // The values are deliberately blank: labelledValues turns a blank value with a field name into a
  // text field of the PDF, so these names become the names of the form fields.
  page.labelledValues({{"Vlastník budovy", ""}, {"Provozovatel budovy", ""}, {"Adresa vlastníka nebo provozovatele", ""}}, 1, 0,
                      {"Vlastnik", "Provozovatel", "AdresaVlastnika"});
  const auto date = LineFields(end, 7, 3);
  page.heading("Štítek vystavil");
  // The top is taken before the table moves y, so that the signature box can be drawn level with
  // the table's first row.
  const double top = page.y(), signatureWidth = 170, height = 64;
  // The table leaves the signature's width and a gap of 8 free on its right. Name and
  // qualification become fillable when blank; the two dates have empty field names and stay plain
  // text.
  page.labelledValues({{"Jméno a příjmení", BlockLine(end, 8)},
                       {"Kvalifikace", BlockLine(end, 9)},
                       {"Datum vystavení", date[1]},
                       {"Platnost štítku do", date[2]}},
                      1, PageWriter::kContentWidth - signatureWidth - 8, {"Vystavil", "Kvalifikace", "", ""});
  // The place to sign, beside the issuer.
  const double x = PageWriter::kMargin + PageWriter::kContentWidth - signatureWidth;
  page.textAt(x, top, "Podpis:", PageWriter::kSmallEm, false);
  page.box(x, top + 9, signatureWidth, height - 9, platform::draw::rgb(150, 150, 150), std::nullopt);
  // Go on below whichever reaches lower, the issuer's table or the signature box, since textAt and
  // box do not move y themselves.
  page.setY(std::max(page.y(), top + height + 4));
}

void ProtocolPage(PageWriter& page, const std::vector<DataBlock>& blocks) {
  page.title("PROTOKOL K ENERGETICKÉMU ŠTÍTKU OBÁLKY BUDOVY", PageWriter::kSectionEm);
  page.gap(4);
  const DataBlock* id = FindBlock(blocks, "IdentifikacniUdaje");
  page.heading("Identifikační údaje");
  page.labelledValues({{"Druh stavby", BlockLine(id, 0)},
                       {"Adresa", BlockLine(id, 1)},
                       {"Katastrální území a parcelní číslo", BlockLine(id, 2)}},
                      1);
  const DataBlock* building = FindBlock(blocks, "CharakteristikaBudovy");
  page.heading("Charakteristika budovy");
  page.labelledValues({{"Objem budovy V (m³)", BlockLine(building, 0)},
                       {"Celková plocha obálky budovy A (m²)", BlockLine(building, 1)},
                       {"Objemový faktor tvaru budovy A/V (m²/m³)", BlockLine(building, 2)},
                       {"Typ budovy", BlockLine(building, 3)},
                       {"Převažující vnitřní teplota θim (°C)", BlockLine(building, 4)},
                       {"Venkovní návrhová teplota θe (°C)", BlockLine(building, 5)}},
                      2);
  const DataBlock* constructions = FindBlock(blocks, "CharakteristikaEnergetickyVyznamnychUdajuOchlazovanychKontrukci");
  page.heading("Charakteristika energeticky významných údajů ochlazovaných konstrukcí");
  std::vector<std::vector<std::string>> rows;
  std::vector<bool> totals;
  std::string verdict;
  if (constructions)
    for (const auto& line : constructions->lines) {
      // A line without "|" is no table row but the wording that completes the sentence under the
      // table; if there are several, the last one counts.
      if (line.find('|') == std::string::npos) { verdict = line; continue; }
      auto fields = SplitFields(line);
      // "@@" before the first field marks a total: "@@Celkem|120" becomes the row "Celkem", "120"
      // in bold. The flag is pushed for each row, so totals and rows keep the same indexes.
      totals.push_back(fields.front().starts_with("@@"));
      if (totals.back()) fields.front().erase(0, 2);
      rows.push_back(fields);
    }
  page.table({"Ochlazovaná konstrukce", "Plocha A (m²)", "Součinitel prostupu tepla U (W/(m²·K))",
              "Požadovaný součinitel UN (W/(m²·K))", "Doporučený součinitel Urec (W/(m²·K))", "Činitel teplotní redukce b (-)",
              "Měrná ztráta prostupem HT (W/K)"},
             rows, PageWriter::kSmallEm, totals);
  if (!verdict.empty()) page.paragraph("Ochlazované konstrukce " + verdict + " požadavky na součinitel prostupu tepla.");
  const DataBlock* uem = FindBlock(blocks, "StanoveniProstupuTeplaObalkyBudovy");
  page.heading("Stanovení prostupu tepla obálky budovy");
  page.labelledValues({{"Měrná ztráta prostupem tepla HT (W/K)", BlockLine(uem, 0)},
                       {"Průměrný součinitel prostupu tepla Uem (W/(m²·K))", BlockLine(uem, 1)},
                       {"Způsob stanovení Uem,N", BlockLine(uem, 2)},
                       {"Výchozí požadovaná hodnota Uem,N,20 (W/(m²·K))", BlockLine(uem, 3)},
                       {"Doporučená hodnota Uem,rec (W/(m²·K))", BlockLine(uem, 4)},
                       {"Požadovaná hodnota Uem,N (W/(m²·K))", BlockLine(uem, 5)}},
                      1);
  if (!BlockLine(uem, 6).empty()) page.paragraph("Požadavek na průměrný součinitel prostupu tepla Uem ≤ Uem,N " + BlockLine(uem, 6) + " splněn.");
  const DataBlock* classification = FindBlock(blocks, "KlasifikacniTridyProstupuTeplaObalkyHodnoceneBudovy");
  page.heading("Klasifikační třídy prostupu tepla obálky hodnocené budovy");
  static const char* names[] = {"A – velmi úsporná", "B – úsporná",        "C – vyhovující",        "D – nevyhovující",
                                "E – nehospodárná",  "F – velmi nehospodárná", "G – mimořádně nehospodárná"};
  static const char* factors[] = {"0,5", "0,75", "1,0", "1,5", "2,0", "2,5"};
  std::vector<std::vector<std::string>> limits;
  for (std::size_t i = 0; i < 6; ++i)
    limits.push_back({names[i], "≤ " + std::string(factors[i]) + " · Uem,N", WithUnit(BlockLine(classification, i), kU)});
  // Class G has no upper limit: it is everything above F's.
  const std::string aboveF = BlockLine(classification, 5);
  limits.push_back({names[6], "> 2,5 · Uem,N", aboveF.empty() ? std::string() : "> " + aboveF + kU});
  page.table({"Třída", "Hranice třídy", "Hranice Uem"}, limits);
  page.labelledValues({{"Klasifikace obálky hodnocené budovy", BlockLine(classification, 6)}}, 1);
  const DataBlock* made = FindBlock(blocks, "UdajeOZpracovani");
  page.heading("Údaje o zpracování");
  page.labelledValues({{"Datum vystavení", BlockLine(made, 0)}, {"Zpracovatel", BlockLine(made, 1)}}, 1);
}

}  // namespace

// The writer opens its first page in its constructor, so one newPage() is enough to part label
// from protocol. The empty running title leaves the pages without a header line. finish() comes
// last because it numbers the pages and moves them out of the writer.
LaidOutDocument LayOutEnvelopeLabel(const std::vector<DataBlock>& blocks, const LayoutOptions& options) {
  LaidOutDocument document{kTitle, {}, {}, {}};
  PageWriter page("", options);
  LabelPage(page, blocks);
  page.newPage();
  ProtocolPage(page, blocks);
  document.fields = page.fields();
  document.pages = page.finish();
  return document;
}

}  // namespace pdfgen
