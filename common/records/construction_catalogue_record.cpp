/*
 * Builds the column list of the construction catalogue once, in table order, and answers from it
 * which kind a column has. Two further functions interpret stored texts of a row: which kind of
 * construction it is and whether a layer is left out. Both trim blanks first, so padding in the
 * database does not change the answer.
 */
#include "common/records/construction_catalogue_record.h"

#include <vector>

namespace common::records {
namespace {

using K = CatalogueColumnKind;

// Strips blanks at both ends, not tabs or line breaks; empty or all-blank text gives an empty
// view. The result points into the caller's text and must not outlive it.
std::string_view Trim(std::string_view s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// The order of the push_backs is the table order, so a column must be added at its place. The
// groups add up to 6 common, 8 × 15 = 120 layer, 6 + 3 further opaque, 31 window and 19 + 9 + 15 +
// 3 curtain-wall columns, 212 in all.
std::vector<CatalogueColumn> MakeColumns() {
  std::vector<CatalogueColumn> c{{"Kategorie", K::Text}, {"Nazev", K::Text},  {"Poznamka", K::Text},
                                 {"TypKce", K::Choice},  {"Okno", K::Flag},   {"TypZadaniNK", K::Choice}};
  const std::pair<const char*, K> layer[] = {{"Nazev", K::Text},  {"D", K::Number},  {"Lambda", K::Number},
                                             {"C", K::Number},     {"Ro", K::Number}, {"Mi", K::Number},
                                             {"Chk", K::Flag},     {"Zahrnout", K::Flag}};
  // The stem is the outer loop: Nazev0 to Nazev14 come first, then D0 to D14. Layer suffixes start
  // at 0, so layer 15 has suffix 14.
  for (const auto& [stem, kind] : layer)
    for (int i = 0; i < kCatalogueLayers; ++i) c.push_back({LayerColumn(stem, i), kind});
  for (const char* n : {"Rsi", "Rse", "DeltaU", "U", "EmisivitaNK", "PohltivostNK"}) c.push_back({n, K::Number});
  c.push_back({"Charakter", K::Choice});
  c.push_back({"Usporadani", K::Choice});
  c.push_back({"Dvouplast", K::Flag});
  const std::pair<const char*, K> window[] = {
      {"TypZadaniUw", K::Choice}, {"Uw", K::Number},         {"gW", K::Number},         {"EmisivitaW", K::Number},
      {"SirkaW", K::Number},      {"VyskaW", K::Number},     {"fgW", K::Number},        {"SklonW", K::Number},
      {"UhelW", K::Flag},         {"PocetSkelW", K::Count},  {"PokoveniW", K::Choice},  {"ProcentoW", K::Flag},
      {"StandRozmerW", K::Flag},  {"SirkaRamuW", K::Number}, {"PocetKridel", K::Count}, {"Poutec", K::Flag},
      {"PocetPoutcu", K::Count},  {"StandTypW", K::Count},   {"AgW", K::Number},        {"UgW", K::Number},
      {"ViceTypuZaskl", K::Flag}, {"PlnyPanel", K::Flag},    {"Ag2W", K::Number},       {"Ug2W", K::Number},
      {"AfW", K::Number},         {"UfW", K::Number},        {"DelkaW", K::Number},     {"PsiW", K::Number},
      {"RuznePsi", K::Flag},      {"Delka2W", K::Number},    {"Psi2W", K::Number}};
  for (const auto& [n, kind] : window) c.push_back({n, kind});
  const std::pair<const char*, K> wall[] = {
      {"TypZadaniUcw", K::Choice}, {"Ulop", K::Number},       {"SklonLOP", K::Number},  {"PrusvLOP", K::Number},
      {"NeprusvLOP", K::Number},   {"VolbaU", K::Choice},     {"SirkaVyseku", K::Number}, {"PrusvU", K::Number},
      {"NeprusvU", K::Number},     {"gCW", K::Number},        {"fgCW", K::Number},      {"PocetSloupku", K::Count},
      {"PocetPricniku", K::Count}, {"V1", K::Number},         {"V2", K::Number},        {"V3", K::Number},
      {"S1", K::Number},           {"S2", K::Number},         {"S3", K::Number}};
  for (const auto& [n, kind] : wall) c.push_back({n, kind});
  // Unlike the layers, the infill columns are numbered from 1, and across the rows;
  // InfillListOfColumn converts to the list order.
  for (int n = 1; n <= 9; ++n) c.push_back({"TypVyplne" + std::to_string(n), K::Choice});
  for (const char* n : {"SirkaSloupku", "SirkaPricniku", "SirkaRamu", "UckoSloupku", "UckoPricniku", "UckoRamu",
                        "UckoZaskleni", "UckoPanelu", "PsiLOP_G", "PsiLOP_F", "PsiG_F", "PsiLOP_P", "EmisivitaLOPg",
                        "EmisivitaLOPp", "PohltivostLOP"})
    c.push_back({n, K::Number});
  c.push_back({"UhelLOP", K::Flag});
  c.push_back({"PocetSkelLOP", K::Count});
  c.push_back({"PokoveniLOP", K::Choice});
  return c;
}

}  // namespace

// The number is appended unchecked. A layer of 15 gives "D15", which is not in the table and which
// the kind look-up would answer with Text.
std::string LayerColumn(std::string_view stem, int layer) { return std::string(stem) + std::to_string(layer); }

std::span<const CatalogueColumn> ConstructionCatalogueColumns() {
  // Built on the first call and kept until the program ends, so the returned span stays valid. The
  // vector must not change afterwards, since growth could move the elements under spans already
  // handed out.
  static const std::vector<CatalogueColumn> columns = MakeColumns();
  return columns;
}

// Compares names exactly, including case. A misspelled name is not reported but comes back as
// Text, so a Number column would then be handled as text.
CatalogueColumnKind ConstructionCatalogueColumnKind(std::string_view name) {
  for (const CatalogueColumn& c : ConstructionCatalogueColumns())
    if (c.name == name) return c.kind;
  return CatalogueColumnKind::Text;
}

// A recognised text wins over the flag; the flag decides for blank or unknown texts, which
// therefore never yield a curtain wall.
CatalogueConstructionKind ConstructionKindOf(std::string_view typ_kce, bool okno) {
  const std::string_view t = Trim(typ_kce);
  // The index of the matching text becomes the enumerator, so kKindTexts and
  // CatalogueConstructionKind must keep the same order, and a fourth kind needs this bound raised.
  for (int k = 0; k < 3; ++k)
    if (t == kKindTexts[k]) return static_cast<CatalogueConstructionKind>(k);
  return okno ? CatalogueConstructionKind::Window : CatalogueConstructionKind::Opaque;
}

// Compares text, not a number: "01" or "1.0" would still count the layer.
bool CatalogueLayerLeftOut(std::string_view zahrnout) { return Trim(zahrnout) == "1"; }

}  // namespace common::records
