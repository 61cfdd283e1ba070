// construction_catalogue_seed.cpp: typical constructions to rows of the construction catalogue.
#include "tools/construction_catalogue_seed.h"

#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

#include "common/records/construction_catalogue_record.h"
#include "main/catalogues/constructions/construction_texts.h"
#include "main/catalogues/constructions/construction_u.h"
#include "platform/csv/csv_field.h"
#include "platform/text/cp1250.h"
#include "platform/text/decimal_text.h"
#include "tools/text_io.h"

namespace tools {
namespace {

namespace t = constructions::texts;
using common::records::LayerColumn;
using Record = std::map<std::string, std::string>;

// This and the three endings below begin with a space because they are joined straight onto the
// note from the list: first the one for the kind, then this common one.
constexpr std::string_view kNoteEnd =
    " Typická skladba, nikoli údaje výrobce. Hodnoty materiálů z katalogu materiálů (startovní sada veřejně "
    "citovaných hodnot).";
constexpr std::string_view kOpaqueNote = " U vypočteno ze skladby podle ČSN EN ISO 6946.";
constexpr std::string_view kWindowNote = " Uw vypočteno z parametrů zasklení a rámu pro rozměry okna.";
constexpr std::string_view kWallNote = " U vypočteno z dílčích částí charakteristického výseku.";

// The values stay as the material catalogue's text, so a row repeats them digit for digit. An
// empty lambda marks a material no layer can use.
struct Material {
  std::string lambda, c, rho, mu;
};

// Thrown by the helpers below and caught in ConstructionCatalogueRows, which returns its message
// as a ConstructionSeedError. Each message should therefore say where in the input the trouble is.
struct Fail {
  std::string message;
};

// Accepts a text only if it is a finite number to its last character. from_chars ignores the
// locale and stops at the first character that does not fit, so "0,2" ends after the "0" and is
// refused, as is a leading space or plus sign.
float Number(std::string_view text, const std::string& where) {
  float value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    throw Fail{where + ": \"" + std::string(text) + "\" is not a number"};
  return value;
}

// A number as the catalogue's files hold it: decimal point, no trailing zeros.
std::string Text(float value, int decimals) {
  std::string text = platform::text::fixed_decimal(value, decimals);
  // Only a text with a decimal point loses zeros: "1.20" becomes "1.2", "2.00" becomes "2." and
  // then "2", while "100" without a point stays whole.
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  // A small negative value rounded to no digits would otherwise be stored as "-0".
  return text == "-0" ? "0" : text;
}

// Indexes the materials by name, the second cell, leaving out the header line. A repeated name
// does not stop the reading; its lambda is emptied, and the list is refused only if a layer asks
// for that name.
std::map<std::string, Material> Materials(std::string_view csv) {
  std::map<std::string, Material> materials;
  const auto lines = TextLines(csv);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    // Name, λ, c, ρ and μ stand before the note, the only cell that may be quoted.
    const auto c = SplitCells(lines[i], ';');
    // A lower bound only: cells beyond the thirteenth do not matter, since the values used come
    // first. The index counts from 0, hence the + 1 in the message.
    if (c.size() < 13) throw Fail{"material catalogue line " + std::to_string(i + 1) + ": too few cells"};
    // emplace leaves an entry that is already there untouched and returns false in second, which
    // is how a repeated name is noticed.
    if (!materials.emplace(std::string(c[1]), Material{std::string(c[2]), std::string(c[3]), std::string(c[4]),
                                                       std::string(c[5])}).second)
      materials[std::string(c[1])].lambda.clear();  // a name in two groups cannot be told apart
  }
  return materials;
}

// A page that takes a construction writes its names into the task files, which hold code page 1250
// only: a character outside it would come back as "?" and the type would no longer match its name.
void CheckCodePage(std::string_view text, const std::string& where, std::string_view what) {
  if (!platform::text::fits_cp1250(text))
    throw Fail{where + ": the " + std::string(what) + " \"" + std::string(text) +
               "\" holds a character the task files cannot store (code page 1250); write it in letters, e.g. psi"};
}

// The forbidden characters apply to names alone, so "Stěna, nová" is refused; a category goes
// through CheckCodePage only.
void CheckName(std::string_view name, const std::string& where) {
  if (name.empty() || name.find_first_of("{},\\") != std::string_view::npos)
    throw Fail{where + ": a name is needed and must not hold { } , or \\"};
  CheckCodePage(name, where, "name");
}


// Starts a row with every catalogue column present and empty, because Csv reads each one with
// at(), which throws for a missing key. The builder of each kind then overwrites its own columns,
// and Window turns Okno to "1".
Record Common(const std::string& category, std::string_view name, std::string_view kind, std::string_view note) {
  Record r;
  for (const auto& column : common::records::ConstructionCatalogueColumns()) r[column.name] = "";
  r["Kategorie"] = category;
  r["Nazev"] = std::string(name);
  r["TypKce"] = std::string(kind);
  r["Poznamka"] = std::string(note);
  r["Okno"] = "0";
  return r;
}

// Builds the row of a konstrukce line, whose cells are the keyword, name, character, arrangement,
// Rsi, Rse and note. The row is unfinished on return: AddLayer fills in the vrstva lines that
// follow and FinishOpaque adds U.
Record Opaque(const std::string& category, const std::vector<std::string_view>& f, const std::string& where) {
  if (f.size() != 7) throw Fail{where + ": konstrukce needs 7 cells"};
  CheckName(f[1], where);
  Record r = Common(category, f[1], t::kKinds[0], std::string(f[6]) + std::string(kOpaqueNote) + std::string(kNoteEnd));
  r["TypZadaniNK"] = std::string(t::kOpaqueInput[0]);
  // Both resistances are copied as text here and parsed only in FinishOpaque, so a bad number is
  // refused there.
  r["Rsi"] = std::string(f[4]);
  r["Rse"] = std::string(f[5]);
  r["DeltaU"] = "0";
  r["EmisivitaNK"] = "0.9";
  r["PohltivostNK"] = "0.6";
  r["Charakter"] = std::string(f[2]);
  r["Usporadani"] = std::string(f[3]);
  r["Dvouplast"] = "0";
  // Every layer slot starts at "0", so one that no vrstva line fills keeps Chk "0" and is skipped
  // by FinishOpaque. Its name stays empty from Common.
  for (int i = 0; i < common::records::kCatalogueLayers; ++i) {
    for (const char* stem : {"D", "Lambda", "C", "Ro", "Mi", "Chk", "Zahrnout"}) r[LayerColumn(stem, i)] = "0";
  }
  // The two cells must equal one of the editor's choices letter for letter, since they go into the
  // row as they are.
  bool known = false;
  for (const auto& choice : t::kCharacter) known = known || choice == f[2];
  bool arranged = false;
  for (const auto& choice : t::kArrangement) arranged = arranged || choice == f[3];
  if (!known || !arranged) throw Fail{where + ": the character or the arrangement is not one of the editor's"};
  return r;
}

// Fills slot `layer`, counted from 0, from a vrstva line: the keyword, the material's name and the
// thickness. The other values come from the material, so the name must match the catalogue
// exactly.
void AddLayer(Record& r, int layer, const std::map<std::string, Material>& materials, const std::vector<std::string_view>& f,
              const std::string& where) {
  if (f.size() != 3) throw Fail{where + ": vrstva needs 3 cells"};
  if (layer >= common::records::kCatalogueLayers) throw Fail{where + ": more than 15 layers"};
  const auto found = materials.find(std::string(f[1]));
  // An empty lambda covers two cases, a name that occurs more than once and a material listed
  // without one; neither could give a U.
  if (found == materials.end() || found->second.lambda.empty())
    throw Fail{where + ": no single material named \"" + std::string(f[1]) + "\" in the material catalogue"};
  (void)Number(f[2], where);
  const Material& m = found->second;
  r[LayerColumn("Nazev", layer)] = std::string(f[1]);
  // The thickness was parsed above only to refuse a bad one under its own line number; the row
  // keeps the text of the list.
  r[LayerColumn("D", layer)] = std::string(f[2]);
  r[LayerColumn("Lambda", layer)] = m.lambda;
  // A value the material catalogue does not give is 0 in a layer, as the editor stores an empty field.
  r[LayerColumn("C", layer)] = m.c.empty() ? "0" : m.c;
  r[LayerColumn("Ro", layer)] = m.rho;
  r[LayerColumn("Mi", layer)] = m.mu.empty() ? "0" : m.mu;
  // Marks the slot as used, which is what makes FinishOpaque count it.
  r[LayerColumn("Chk", layer)] = "1";
}

// Completes the last opaque row once all its layers are in. It parses the texts already stored in
// the row, so U always follows from the values that are written out beside it.
void FinishOpaque(Record& r, const std::string& where) {
  // The array needs at least kCatalogueLayers elements, as i runs up to that count and is used as
  // its index. Slots not in use keep their zero-initialised value.
  std::array<constructions::OpaqueLayer, 15> layers{};
  int count = 0;
  for (int i = 0; i < common::records::kCatalogueLayers; ++i) {
    if (r[LayerColumn("Chk", i)] != "1") continue;
    ++count;
    layers[static_cast<std::size_t>(i)] = {true, true, Number(r[LayerColumn("D", i)], where),
                                           Number(r[LayerColumn("Lambda", i)], where)};
  }
  if (count == 0) throw Fail{where + ": a construction without layers"};
  const float u = constructions::OpaqueU(layers, Number(r["Rsi"], where), Number(r["Rse"], where), 0);
  // Unlike the values that go through Text(), U keeps all three decimals, so 0.250 is not
  // shortened to 0.25.
  r["U"] = platform::text::fixed_decimal(u, 3);
}

// The slope is tested first, so a 1.10 by 2.20 window at 45 gives 1 and not 2. At 90 the same size
// gives 2, with less than 0.01 of difference allowed on each side because the sizes are floats,
// and 1.23 by 1.48 gives 0.
int StandardType(float width, float height, float slope) {
  if (slope < 90) return 1;
  if (std::abs(width - 1.10f) < 0.01f && std::abs(height - 2.20f) < 0.01f) return 2;
  return 0;
}

// Builds a complete row from one okno line. After the keyword and name come width, height, frame
// width, Ug, Uf, psi, gW, PocetSkelW, slope and note. The geometry turns the sizes into glazing
// area, frame area and glazing perimeter, and these with Ug, Uf and psi give Uw.
Record Window(const std::string& category, const std::vector<std::string_view>& f, const std::string& where) {
  if (f.size() != 12) throw Fail{where + ": okno needs 12 cells"};
  CheckName(f[1], where);
  Record r = Common(category, f[1], t::kKinds[1], std::string(f[11]) + std::string(kWindowNote) + std::string(kNoteEnd));
  const float width = Number(f[2], where), height = Number(f[3], where), frame = Number(f[4], where);
  const float ug = Number(f[5], where), uf = Number(f[6], where), psi = Number(f[7], where);
  const float slope = Number(f[10], where);
  const int type = StandardType(width, height, slope);
  constructions::WindowFrameInput in;
  in.width = width, in.height = height, in.frame = frame, in.type = type, in.sashes = 1, in.horizontal_members = 2;
  const constructions::WindowGeometry g = constructions::ComputeWindowGeometry(in);
  constructions::WindowComponents c;
  c.width = width, c.height = height, c.ag = g.glazing_area, c.ug = ug, c.af = g.frame_area, c.uf = uf;
  c.lg = g.glazing_perimeter, c.psi = psi, c.slope = slope;
  const auto uw = constructions::WindowUForDimensions(c);
  // A result of zero or less is refused just like a missing one, so no such Uw reaches the
  // catalogue.
  if (!uw || *uw <= 0) throw Fail{where + ": the window's areas do not fit its size"};
  r["Okno"] = "1";
  r["TypZadaniUw"] = std::string(t::kWindowInput[0]);
  // Computed values go through Text(), while those given in the list are copied as written, which
  // keeps their digits.
  r["Uw"] = Text(*uw, 2);
  r["gW"] = std::string(f[8]);
  r["EmisivitaW"] = "0.84";
  r["SirkaW"] = std::string(f[2]);
  r["VyskaW"] = std::string(f[3]);
  r["fgW"] = Text(g.fg, 2);
  r["SklonW"] = std::string(f[10]);
  r["UhelW"] = "0";
  r["PocetSkelW"] = std::string(f[9]);
  r["PokoveniW"] = std::string(t::kCoating[1]);
  r["ProcentoW"] = "0";
  r["StandRozmerW"] = "0";
  r["SirkaRamuW"] = std::string(f[4]);
  // Repeats in.sashes from above; the two have to change together, or the stored areas no longer
  // belong to the stored window.
  r["PocetKridel"] = "1";
  r["Poutec"] = "0";
  r["PocetPoutcu"] = "1";
  // The column counts the types from 1 and StandardType from 0, so a sloping window, type 1, is
  // stored as "2".
  r["StandTypW"] = std::to_string(type + 1);
  r["AgW"] = Text(g.glazing_area, 4);
  r["UgW"] = std::string(f[5]);
  r["ViceTypuZaskl"] = "0";
  r["PlnyPanel"] = "0";
  r["Ag2W"] = "0";
  r["Ug2W"] = "0";
  r["AfW"] = Text(g.frame_area, 4);
  r["UfW"] = std::string(f[6]);
  r["DelkaW"] = Text(g.glazing_perimeter, 4);
  r["PsiW"] = std::string(f[7]);
  r["RuznePsi"] = "0";
  r["Delka2W"] = "0";
  r["Psi2W"] = "0";
  return r;
}

// Builds a complete row from one lop line by describing a section one column wide: a glazed field
// and, if the panel height is above 0, a panel below it. After the keyword and name come width,
// glazed height, panel height, member width, two member U-values, Ug, Up, two psi values, gCW,
// PocetSkelLOP and note.
Record CurtainWall(const std::string& category, const std::vector<std::string_view>& f, const std::string& where) {
  if (f.size() != 15) throw Fail{where + ": lop needs 15 cells"};
  CheckName(f[1], where);
  Record r = Common(category, f[1], t::kKinds[2], std::string(f[14]) + std::string(kWallNote) + std::string(kNoteEnd));
  const float panel = Number(f[4], where);
  constructions::CurtainWallInput in;
  in.columns = 1;
  in.rows_choice = panel > 0 ? 1 : 0;  // row 2 glazed, row 3 the panel below it
  // The first row is left at height 0, so the glazing and the panel sit at indexes 1 and 2. V1 to
  // V3 below repeat this order.
  in.heights = {0, Number(f[3], where), panel};
  in.widths = {Number(f[2], where), 0, 0};
  in.cells.fill(constructions::Infill::Glazing);
  // Index 2 is column 1, row 3, counted down the column. TypVyplne below counts along the rows
  // instead, so the same field is 2 * 3 + 1 = 7 there.
  in.cells[2] = constructions::Infill::Panel;
  in.bm = in.bt = in.bf = Number(f[5], where);
  // The list gives no U of its own for the frame; it takes that of um, and UckoRamu is stored to
  // match.
  in.um = Number(f[6], where), in.ut = Number(f[7], where), in.uf = in.um;
  in.ug = Number(f[8], where), in.up = Number(f[9], where);
  in.psi_g = Number(f[10], where), in.psi_p = Number(f[11], where);
  const constructions::CurtainWallResult result = constructions::CurtainWallU(in);
  if (result.failed || result.fault) throw Fail{where + ": the section gives no U"};
  // The result, not the panel height, decides whether the row stores separate U-values for the two
  // parts.
  const bool split = result.opaque_u.has_value();
  r["TypZadaniUcw"] = std::string(t::kWallInput[0]);
  r["Ulop"] = Text(result.u, 3);
  r["SklonLOP"] = "90";
  r["PrusvLOP"] = Text(result.transparent_area, 3);
  r["NeprusvLOP"] = Text(result.opaque_area, 3);
  r["VolbaU"] = std::string(t::kSplit[split ? 1 : 0]);
  r["SirkaVyseku"] = Text(result.width, 3);
  if (split) {
    // The transparent part's U is worked out from the whole wall's U, the two areas and the opaque
    // part's U. If that gives nothing, "0" is stored.
    const auto transparent = constructions::SplitCurtainWallPart(result.u, result.transparent_area, result.opaque_area,
                                                                 *result.opaque_u, 1);
    r["NeprusvU"] = Text(*result.opaque_u, 3);
    r["PrusvU"] = transparent ? Text(*transparent, 3) : "0";
  } else {
    // Without an opaque part the whole wall's U is also the transparent part's.
    r["PrusvU"] = Text(result.u, 3);
    r["NeprusvU"] = "0";
  }
  r["gCW"] = std::string(f[12]);
  r["fgCW"] = Text(result.fg, 2);
  // Each count is one more than the fields it encloses: one column gives 2, glazing above a panel
  // 3, glazing alone 2.
  r["PocetSloupku"] = "2";
  r["PocetPricniku"] = panel > 0 ? "3" : "2";
  r["V1"] = "0", r["V2"] = std::string(f[3]), r["V3"] = panel > 0 ? std::string(f[4]) : "0";
  r["S1"] = std::string(f[2]), r["S2"] = "0", r["S3"] = "0";
  for (int n = 1; n <= 9; ++n) r["TypVyplne" + std::to_string(n)] = std::string(t::kInfill[0]);
  if (panel > 0) r["TypVyplne7"] = std::string(t::kInfill[1]);  // column 1, row 3
  r["SirkaSloupku"] = r["SirkaPricniku"] = r["SirkaRamu"] = std::string(f[5]);
  r["UckoSloupku"] = r["UckoRamu"] = std::string(f[6]);
  r["UckoPricniku"] = std::string(f[7]);
  r["UckoZaskleni"] = std::string(f[8]);
  r["UckoPanelu"] = std::string(f[9]);
  r["PsiLOP_G"] = std::string(f[10]);
  r["PsiLOP_F"] = "0";
  r["PsiG_F"] = "0";
  r["PsiLOP_P"] = std::string(f[11]);
  r["EmisivitaLOPg"] = "0.84";
  r["EmisivitaLOPp"] = "0.9";
  r["PohltivostLOP"] = "0.6";
  r["UhelLOP"] = "0";
  r["PocetSkelLOP"] = std::string(f[13]);
  r["PokoveniLOP"] = std::string(t::kCoating[1]);
  return r;
}

// The header and the rows walk the same column list, which keeps the cells under their names
// whatever order the map has. The last cell of a line is followed by CR LF instead of a semicolon.
std::string Csv(const std::vector<Record>& rows) {
  std::string out;
  const auto columns = common::records::ConstructionCatalogueColumns();
  for (std::size_t i = 0; i < columns.size(); ++i) out += columns[i].name + (i + 1 < columns.size() ? ";" : "\r\n");
  for (const Record& r : rows)
    for (std::size_t i = 0; i < columns.size(); ++i)
      out += platform::csv::encode_field(r.at(columns[i].name), ';') + (i + 1 < columns.size() ? ";" : "\r\n");
  return out;
}

}  // namespace

// Reads the list with two pieces of state: the current category, and `layer`, which is -1 outside
// a construction and otherwise the slot of the next vrstva. A konstrukce line sets it to 0, two
// vrstva lines take it to 2, and the next line of another kind finishes the row and puts it back
// to -1.
std::variant<std::string, ConstructionSeedError> ConstructionCatalogueRows(std::string_view constructions_tsv,
                                                                           std::string_view materials_csv) {
  try {
    const auto materials = Materials(materials_csv);
    std::vector<Record> rows;
    std::string category;
    int layer = -1;
    const auto lines = TextLines(constructions_tsv);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      // Empty lines and # lines may stand between layers, as they do not end a construction. They
      // still count in the line numbers of the messages.
      if (lines[i].empty() || lines[i].front() == '#') continue;
      const std::string where = "constructions.tsv line " + std::to_string(i + 1);
      const auto f = SplitCells(lines[i], '\t');
      // Has to run before the branches below add a row, while rows.back() is still the
      // construction whose layers are complete.
      if (f[0] != "vrstva" && layer >= 0) {
        FinishOpaque(rows.back(), where);
        layer = -1;
      }
      // A kategorie line with another number of cells falls through to one of the errors below.
      if (f[0] == "kategorie" && f.size() == 2) {
        CheckCodePage(f[1], where, "category");
        category = std::string(f[1]);
      } else if (category.empty()) {
        throw Fail{where + ": an entry before the first kategorie"};
      } else if (f[0] == "konstrukce") {
        rows.push_back(Opaque(category, f, where));
        layer = 0;
      } else if (f[0] == "vrstva" && layer >= 0) {
        // A vrstva with no open construction, such as one after an okno line, does not match here
        // and ends in the last branch.
        AddLayer(rows.back(), layer++, materials, f, where);
      } else if (f[0] == "okno") {
        rows.push_back(Window(category, f, where));
      } else if (f[0] == "lop") {
        rows.push_back(CurtainWall(category, f, where));
      } else {
        throw Fail{where + ": not a line of the list"};
      }
    }
    // The last construction has no following line to finish it, so it is finished here.
    if (layer >= 0) FinishOpaque(rows.back(), "constructions.tsv end");
    // Compares each row with those before it. A name may be used again in another category, but
    // not twice in the same one.
    for (std::size_t i = 0; i < rows.size(); ++i)
      for (std::size_t j = 0; j < i; ++j)
        if (rows[i]["Kategorie"] == rows[j]["Kategorie"] && rows[i]["Nazev"] == rows[j]["Nazev"])
          throw Fail{"the name " + rows[i]["Nazev"] + " stands twice in " + rows[i]["Kategorie"]};
    return Csv(rows);
  } catch (const Fail& fail) {
    return ConstructionSeedError{fail.message};
  }
}

}  // namespace tools
