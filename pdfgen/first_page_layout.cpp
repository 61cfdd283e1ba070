// first_page_layout.cpp: the graphic part of the certificate.
#include "pdfgen/first_page_layout.h"

#include <array>

#include "pdfgen/certificate_schema.h"
#include "pdfgen/document_layout.h"
#include "platform/text/decimal_text.h"

namespace pdfgen {
namespace {

// Turns the parsed data blocks into drawing calls on a PageWriter. LayOutCertificateFirstPage
// writes the title and the validity row itself and then runs the section helpers in page order.
// Each helper starts at the y the one before it left, so this cursor is their shared state and the
// call order is the layout. The helpers find their blocks by name, split lines into fields by
// position, and show a dash for an empty value or leave it out. A picture that cannot be drawn
// adds a note and the layout goes on. LayOutSignature is a second entry point that draws one
// signature frame.
constexpr const char* kSpecific = " kWh/(m²·rok)";

// Strips blanks only, so a tab or line break at either end stays.
std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  // Text that is empty or all blanks has to return here, because substr would throw when given
  // npos as its start.
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The last field of a line (the total in MWh of the section B and C building lines).
std::string LastField(const DataBlock* block) {
  const auto fields = LineFields(block, 0);
  // back() on an empty vector is undefined, so a line without fields gives an empty string, which
  // the callers treat as "no total".
  return fields.empty() ? std::string() : fields.back();
}

// The marker of a scale gives the per-area value and the total each on a line of its own: wrapped
// as one text, a line could begin with the separator.
constexpr const char* kMarkerLines = "<br />";

// Blank parts are dropped together with their separator: {"", "5 MWh/rok"} gives "5 MWh/rok" with
// no leading break.
std::string Joined(std::initializer_list<std::string> parts, const char* between) {
  std::string out;
  for (const auto& part : parts)
    if (!Trimmed(part).empty()) out += (out.empty() ? "" : between) + Trimmed(part);
  return out;
}

// The decree's verbal names of the classes A to G.
constexpr std::array<const char*, 7> kClassNames = {"mimořádně úsporná", "velmi úsporná", "úsporná", "méně úsporná",
                                                    "nehospodárná", "velmi nehospodárná", "mimořádně nehospodárná"};

// Beside each arrow: the class's name and its limit ("≤ L" for A to F, "> L" for G).
std::vector<std::string> ScaleTexts(const std::vector<std::string>& limits) {
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < kClassNames.size(); ++i) {
    // Seven classes share six limits: F (i = 5) and G (i = 6) both read limits[5], one as its
    // upper bound and the other as the value it exceeds. The caller must therefore supply at least
    // six entries, of which any may be empty.
    const std::string& limit = limits[std::min<std::size_t>(i, 5)];
    // An empty limit leaves the bare class name. A limit of 146 for the third class gives "úsporná
    // (≤ 146)".
    const std::string bound = limit.empty() ? "" : (i < 6 ? " (≤ " : " (> ") + limit + ")";
    texts.push_back(kClassNames[i] + bound);
  }
  return texts;
}

// `what` becomes the subject of the finished sentence, so callers pass a capitalised Czech noun
// phrase.
void NotePicture(std::vector<std::string>& notes, const char* what) {
  notes.push_back(std::string(what) + " chybí nebo není obrázek – dokument je vytvořen bez něj.");
}

void Identification(PageWriter& page, const std::vector<DataBlock>& blocks, std::vector<std::string>& notes) {
  const DataBlock* head = FindBlock(blocks, "__PrvniStranka_0_Hlavicka");
  const auto geometry = FindBlock(blocks, "A_IdentifikacniUdaje_3_GeometrickeCharakteristiky");
  // The top is taken before the table is written, because labelledValues moves the cursor and the
  // photo has to start level with the first row.
  const double top = page.y(), photoWidth = 170, photoHeight = 120;
  // The last argument is matched to the rows by position: seven empty names, then the form field
  // names of the owner and operator rows, whose values are empty so that they can be completed in
  // the PDF. Adding or moving a row means moving its name too. The table's width leaves a gap of 8
  // beside the photo.
  page.labelledValues({{"Ulice, číslo", BlockLine(head, 0)},
                       {"PSČ, obec", BlockLine(head, 1)},
                       {"Katastrální území a parcelní číslo", JoinedLines(BlockLine(head, 2))},
                       {"Typ budovy", BlockLine(head, 3)},
                       {"Energeticky vztažná plocha (m²)", BlockLine(head, 4)},
                       {"Celková plocha obálky budovy A (m²)", BlockLine(geometry, 1)},
                       {"Objemový faktor tvaru budovy A/V (m²/m³)", BlockLine(geometry, 2)},
                       {"Vlastník budovy", ""},
                       {"Provozovatel budovy", ""}},
                      1, PageWriter::kContentWidth - photoWidth - 8, {"", "", "", "", "", "", "", "Vlastnik", "Provozovatel"});
  const double x = PageWriter::kMargin + PageWriter::kContentWidth - photoWidth;
  const std::string photo = Trimmed(BlockLine(head, 5));
  if (!page.picture(photo, x, top, photoWidth, photoHeight)) {
    // An empty value means that no photo was given, so the grey frame is drawn without a note. A
    // note is written only when there was a value and it could not be drawn.
    if (!photo.empty()) NotePicture(notes, "Fotografie budovy");
    page.box(x, top, photoWidth, photoHeight, platform::draw::rgb(150, 150, 150), std::nullopt);
  }
  // Continues below whichever is taller, the table or the photo with 4 to spare.
  page.setY(std::max(page.y(), top + photoHeight + 4));
}

void Scales(PageWriter& page, const std::vector<DataBlock>& blocks) {
  const DataBlock* classes = FindBlock(blocks, "__PrvniStranka_1_KlasifikacniTrida");
  const DataBlock* indicators = FindBlock(blocks, "__PrvniStranka_3_UkazateleEnergerickeNarocnosti");
  // Here the class letter comes first and the value second. The delivered-energy line below has
  // them the other way round, hence the different indices in the two markers.
  const auto primary = LineFields(classes, 1, 2);
  const std::string primaryTotal = LastField(FindBlock(blocks, "C_NeobnovitelnaPrimarniEnergie_2_NeobnovitelnaPrimarniEnergie"));
  const auto delivered = LineFields(indicators, 2, 2);
  const std::string deliveredTotal = LastField(FindBlock(blocks, "B_CelkovaDodanaEnergie_2b_CelkovaDodanaEnergie"));
  page.heading("Hodnocená budova – klasifikační třídy");
  // The two scales side by side, each with the building's marker.
  const double top = page.y(), half = PageWriter::kContentWidth / 2 - 6;
  // The unit is added only to a value that exists, since a bare unit would not count as blank in
  // Joined and would be printed alone. A total of "-" counts as absent as well.
  page.classScale("Primární energie z neobnovitelných zdrojů energie (kWh/(m²·rok))", ScaleTexts(LineFields(classes, 0, 6)),
                  {{ClassIndex(primary[0]), Joined({primary[1].empty() ? "" : primary[1] + kSpecific,
                                                    primaryTotal.empty() || primaryTotal == "-" ? "" : primaryTotal + " MWh/rok"},
                                                   kMarkerLines)}},
                  PageWriter::kMargin, half);
  const double bottom = page.y();
  // Goes back to the saved top so that the second scale stands beside the first. Its left edge is
  // half + 12 from the margin, and as half is the content width / 2 - 6, it ends exactly at the
  // right edge of the content.
  page.setY(top);
  page.classScale("Celková dodaná energie<br />(kWh/(m²·rok))", ScaleTexts(LineFields(classes, 3, 6)),
                  {{ClassIndex(delivered[1]), Joined({delivered[0].empty() ? "" : delivered[0] + kSpecific,
                                                      deliveredTotal.empty() || deliveredTotal == "-" ? "" : deliveredTotal + " MWh/rok"},
                                                     kMarkerLines)}},
                  PageWriter::kMargin + half + 12, half);
  // The first scale's end was kept in `bottom`, because the second may be shorter and the text
  // below must clear both.
  page.setY(std::max(bottom, page.y()));
  page.paragraph("Hranice klasifikačních tříd v kWh/(m²·rok) jsou odvozeny z referenční budovy.", PageWriter::kSmallEm);
  const auto requirement = LineFields(classes, 2, 2);
  // Without a requirement text the whole row is left out; with a text but no result, a dash stands
  // for the result.
  if (!requirement[0].empty())
    page.labelledValues({{JoinedLines(requirement[0]), requirement[1].empty() ? "–" : requirement[1]}}, 1);
}

// The PV system's electricity as section G.9 gives it: produced, used in the building and sent to the
// grid, each on its own line (the export is no share of the building's own consumption).
void Photovoltaics(PageWriter& page, const std::vector<DataBlock>& blocks) {
  const DataBlock* pv = FindBlock(blocks, "G_TechnickeSystemyBudovy_9_FotovoltaickySystem");
  // An absent or empty block, or one whose name carries the not-relevant ending, adds no rows at
  // all.
  if (!pv || pv->lines.empty() || pv->name.ends_with("_NeniRelevantni")) return;
  const auto fields = LineFields(pv, 0, 13);
  // The number is parsed only to test the field; the original text is printed, so "4,250" keeps
  // its comma and its last zero. A field that does not parse shows "-".
  const auto shown = [&](std::size_t i) {
    bool ok = false;
    (void)FieldNumber(fields[i], ok);
    return ok ? fields[i] : std::string("-");
  };
  page.labelledValues({{"Fotovoltaický systém – vyrobená elektřina (MWh/rok)", shown(10)},
                       {"Elektřina z FV využitá v budově (MWh/rok)", shown(11)},
                       {"Elektřina z FV dodaná do sítě (MWh/rok)", shown(12)}},
                      1);
}

void Shares(PageWriter& page, const std::vector<DataBlock>& blocks) {
  page.heading("Podíl dodané energie podle účelů užití a energonositelů");
  const auto building = LineFields(FindBlock(blocks, "B_CelkovaDodanaEnergie_2b_CelkovaDodanaEnergie"), 0, 24);
  static const std::array<const char*, 6> purposes = {"Vytápění", "Chlazení", "Větrání", "Úprava vlhkosti", "Teplá voda", "Osvětlení"};
  std::vector<std::string> heads, shares;
  for (std::size_t i = 0; i < purposes.size(); ++i) {
    heads.emplace_back(std::string(purposes[i]) + " (%)");
    // Each purpose takes three fields and its share is the first of them: heating reads field 0,
    // cooling 3, lighting 15.
    shares.push_back(building[i * 3].empty() ? "-" : building[i * 3]);
  }
  page.table(heads, {shares});
  std::vector<std::vector<std::string>> carriers;
  if (const DataBlock* block = FindBlock(blocks, "__PrvniStranka_2_RozdeleniDodaneEnergie"))
    for (const auto& line : block->lines) {
      const auto fields = SplitFields(line);
      // Only lines of exactly three fields become rows, with the third field in the first column
      // and the first field in the second. If none qualifies, the table is left out.
      if (fields.size() == 3) carriers.push_back({fields[2], fields[0]});
    }
  if (!carriers.empty()) page.table({"", "Energonositel – dodaná energie v MWh/rok (podíl)"}, carriers);
  Photovoltaics(page, blocks);
}

void Indicators(PageWriter& page, const std::vector<DataBlock>& blocks) {
  const DataBlock* block = FindBlock(blocks, "__PrvniStranka_3_UkazateleEnergerickeNarocnosti");
  // A name's position is the number of the block's line it labels, so the order must follow the
  // data. Index 2, the total delivered energy, is the same line that Scales reads for its marker.
  static const std::array<const char*, 9> names = {
      "Obálka budovy – průměrný součinitel prostupu tepla Uem (W/(m²·K))", "Měrná potřeba tepla na vytápění (kWh/(m²·rok))",
      "Celková dodaná energie (kWh/(m²·rok))", "Vytápění (kWh/(m²·rok))", "Chlazení (kWh/(m²·rok))",
      "Nucené větrání (kWh/(m²·rok))", "Úprava vlhkosti (kWh/(m²·rok))", "Příprava teplé vody (kWh/(m²·rok))",
      "Osvětlení (kWh/(m²·rok))"};
  std::vector<std::vector<std::string>> rows;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const auto fields = LineFields(block, i, 2);
    rows.push_back({names[i], fields[0].empty() ? "-" : fields[0], Trimmed(fields[1]).empty() ? "-" : Trimmed(fields[1])});
  }
  page.heading("Ukazatele energetické náročnosti budovy");
  page.table({"Ukazatel", "Hodnota", "Klasifikační třída"}, rows, PageWriter::kSmallEm);
}

void Specialist(PageWriter& page, const std::vector<DataBlock>& blocks, std::vector<std::string>& notes) {
  const DataBlock* block = FindBlock(blocks, "__PrvniStranka_4_Podpis");
  // Space is requested before y is read, so that all offsets below count from where room leaves
  // the cursor. The frame ends 9 + 50 = 59 below the top and the cursor goes to at least 64,
  // within the 80 requested.
  page.room(80);
  const double top = page.y(), width = 150, height = 50;
  // The evidence number stands at the top of the page only.
  page.labelledValues({{"Energetický specialista", BlockLine(block, 0)},
                       {"Číslo oprávnění", BlockLine(block, 1)},
                       {"E-mail", BlockLine(block, 2)},
                       {"Datum vyhotovení", BlockLine(block, 4)}},
                      1, PageWriter::kContentWidth - width - 8, {"Specialista", "CisloOpravneni", "EmailPrvniStrana", ""});
  const double x = PageWriter::kMargin + PageWriter::kContentWidth - width;
  page.textAt(x, top, "Podpis:", PageWriter::kSmallEm, false);
  page.box(x, top + 9, width, height, platform::draw::rgb(150, 150, 150), std::nullopt);
  const std::string signature = Trimmed(BlockLine(block, 5));
  // The picture is inset by 2 on each side of the frame. As with the photo, an empty value leaves
  // the frame blank without a note.
  if (!page.picture(signature, x + 2, top + 11, width - 4, height - 4) && !signature.empty())
    NotePicture(notes, "Podpis na první straně");
  page.setY(std::max(page.y(), top + height + 14));
}

}  // namespace

int ClassIndex(const std::string& letter) {
  const std::string t = Trimmed(letter);
  // The length test rejects empty text and anything longer than one character, so "AB" gives -1,
  // as does a lower-case "e". For "E" the result is 'E' - 'A' = 4.
  if (t.size() != 1 || t[0] < 'A' || t[0] > 'G') return -1;
  return t[0] - 'A';
}

void LayOutCertificateFirstPage(PageWriter& page, const std::vector<DataBlock>& blocks, std::vector<std::string>& notes) {
  page.title("PRŮKAZ ENERGETICKÉ NÁROČNOSTI BUDOVY", PageWriter::kTitleEm);
  page.paragraph("vydaný podle zákona č. 406/2000 Sb., o hospodaření energií, a vyhlášky č. 264/2020 Sb., "
                 "o energetické náročnosti budov",
                 PageWriter::kSmallEm);
  const DataBlock* number = FindBlock(blocks, "EvidencniCislo");
  const DataBlock* validity = FindBlock(blocks, "K_EnergetickySpecialista_3_PlatnostPrukazu");
  page.labelledValues({{"Evidenční číslo průkazu", BlockLine(number, 0)}, {"Platnost průkazu do", BlockLine(validity, 2)}}, 2);
  Identification(page, blocks, notes);
  Scales(page, blocks);
  Shares(page, blocks);
  Indicators(page, blocks);
  Specialist(page, blocks, notes);
}

void LayOutSignature(PageWriter& page, const std::vector<DataBlock>& blocks, std::vector<std::string>& notes) {
  const DataBlock* validity = FindBlock(blocks, "K_EnergetickySpecialista_3_PlatnostPrukazu");
  // Without the validity block nothing is drawn and the cursor stays where it was.
  if (!validity) return;
  // The frame's lower edge lies 12 + 55 = 67 below the caption's y, within the 70 requested here.
  page.room(70);
  page.textAt(PageWriter::kMargin, page.y(), "Podpis energetického specialisty:", PageWriter::kBodyEm, false);
  const double top = page.y() + 12;
  page.box(PageWriter::kMargin, top, 180, 55, platform::draw::rgb(150, 150, 150), std::nullopt);
  const std::string signature = Trimmed(BlockLine(validity, 3));
  if (!page.picture(signature, PageWriter::kMargin + 2, top + 2, 176, 51) && !signature.empty())
    NotePicture(notes, "Podpis na poslední straně");
  page.setY(top + 60);
}

}  // namespace pdfgen
