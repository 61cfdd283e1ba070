// material_catalogue_seed.cpp: public and earlier material rows merged into the catalogue's seed.
#include "tools/material_catalogue_seed.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <optional>
#include <set>
#include <vector>

#include "platform/csv/csv_field.h"
#include "platform/db/czech_collation.h"
#include "platform/text/utf8.h"
#include "tools/text_io.h"

namespace tools {
namespace {

// Both headers are compared byte for byte with the first non-empty line, so a renamed or reordered
// column is refused. This one also fixes the indexes into Row used below: 0 group, 1 name, 2 λ, 3
// c, 4 ρ, 5 μ, 6 δ, 12 note.
constexpr std::string_view kCatalogueHeader = "Kategorie;nazev;LambdaP;c;Ro;Mi;delta;LambdaK;Zw;Wmk;z2;Fu;Poznamka";
constexpr std::string_view kPublicHeader = "group\tname_cs\tlambda\trho\tc\tmu_dry\tmu_wet\tsource";
// Starts with a full stop because it is appended directly to the source text of a public row.
constexpr std::string_view kNoteEnd = ". Startovní sada veřejně citovaných hodnot.";
// Must equal the number of names in kCatalogueHeader; it sizes Row and is the cell count demanded
// of earlier rows.
constexpr std::size_t kColumns = 13;

using Row = std::array<std::string, kColumns>;

// The non-empty lines of a text.
std::vector<std::string_view> NonEmptyLines(std::string_view text) {
  // The views own no characters, so the text behind them must outlive the result.
  std::vector<std::string_view> lines;
  for (std::string_view line : TextLines(text))
    if (!line.empty()) lines.push_back(line);
  return lines;
}

std::optional<double> Number(std::string_view text) {
  double value = 0;
  // from_chars ignores the locale and stops at the first character it cannot use. Requiring the
  // end to be reached rejects "0,04" (stops at the comma) and "12 kg".
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// A cell that is empty (no value) or a plain decimal number.
bool EmptyOrNumber(std::string_view text) { return text.empty() || Number(text).has_value(); }

std::string Permeability(std::string_view mu) {
  const auto value = Number(mu);
  // Stops an unknown μ, and a zero that would be divided by, from yielding a δ; the cell stays
  // empty instead.
  if (!value || *value <= 0) return "";
  char buffer[32];
  const auto [end, ec] =
      std::to_chars(buffer, buffer + sizeof buffer, kAirVapourPermeability / *value, std::chars_format::general, 6);
  return ec == std::errc() ? std::string(buffer, end) : std::string();
}

std::variant<std::vector<Row>, SeedError> PublicRows(std::string_view tsv) {
  const auto lines = NonEmptyLines(tsv);
  if (lines.empty() || lines.front() != kPublicHeader) return SeedError{"materials-public.tsv: unexpected header"};
  std::vector<Row> rows;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const auto c = SplitCells(lines[i], '\t');
    const std::string where = "materials-public.tsv line " + std::to_string(i + 1);
    if (c.size() != 8) return SeedError{where + ": expected 8 cells"};
    if (c[0].empty() || c[1].empty() || c[7].empty()) return SeedError{where + ": group, name and source are needed"};
    if (!Number(c[2]) || !Number(c[3]) || !EmptyOrNumber(c[4]) || !EmptyOrNumber(c[5]))
      return SeedError{where + ": λ and ρ must be numbers, c and μ numbers or empty"};
    // The public order is λ, ρ, c but the catalogue wants λ, c, ρ, hence c[4] before c[3]. δ is
    // derived from the dry μ in c[5]; the wet μ in c[6] is neither checked nor carried over.
    rows.push_back(Row{std::string(c[0]), std::string(c[1]), std::string(c[2]), std::string(c[4]), std::string(c[3]),
                       std::string(c[5]), Permeability(c[5]), "0", "0", "0", "0", "0",
                       "Zdroj: " + std::string(c[7]) + std::string(kNoteEnd)});
  }
  return rows;
}

std::variant<std::vector<Row>, SeedError> EarlierRows(std::string_view csv) {
  const auto lines = NonEmptyLines(csv);
  if (lines.empty() || lines.front() != kCatalogueHeader) return SeedError{"earlier_materials.csv: unexpected header"};
  std::vector<Row> rows;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const auto c = SplitCells(lines[i], ';');
    if (c.size() != kColumns) return SeedError{"earlier_materials.csv line " + std::to_string(i + 1) + ": expected 13 cells"};
    Row row;
    // The cell count check above guarantees that the cells fill the fixed-size row exactly.
    std::transform(c.begin(), c.end(), row.begin(), [](std::string_view cell) { return std::string(cell); });
    rows.push_back(std::move(row));
  }
  return rows;
}

// The words of a name of three letters or more, upper-cased.
std::set<std::string> Words(std::string_view name) {
  std::set<std::string> words;
  std::string word;
  // The added space ends the last word, which would otherwise never reach the set.
  for (const char ch : std::string(name) + " ") {
    if (ch == ' ' || ch == '(' || ch == ')' || ch == ',' || ch == '/') {
      // Numbers and units (a density class) say nothing about what the material is.
      if (word.size() >= 3 && word.find_first_of("0123456789") == std::string::npos && word.find("³") == std::string::npos)
        words.insert(platform::text::to_upper(word));
      word.clear();
    } else {
      word += ch;
    }
  }
  return words;
}

// λ and ρ are compared as numbers, so "0.040" equals "0.04", and one shared word is then enough.
// Public rows always have both values, so an earlier row lacking either is never a repeat.
bool Repeats(const Row& earlier, const Row& public_row) {
  if (Number(earlier[2]) != Number(public_row[2]) || Number(earlier[4]) != Number(public_row[4])) return false;
  const auto a = Words(earlier[1]), b = Words(public_row[1]);
  return std::any_of(a.begin(), a.end(), [&b](const std::string& w) { return b.contains(w); });
}

}  // namespace

std::variant<std::string, SeedError> MaterialCatalogueRows(std::string_view public_tsv, std::string_view earlier_csv) {
  auto public_rows = PublicRows(public_tsv);
  if (auto* error = std::get_if<SeedError>(&public_rows)) return *error;
  auto earlier_rows = EarlierRows(earlier_csv);
  if (auto* error = std::get_if<SeedError>(&earlier_rows)) return *error;
  std::vector<Row> rows = std::get<std::vector<Row>>(std::move(public_rows));
  // Taken before any earlier row is appended, so earlier rows are compared with public ones only
  // and never drop each other.
  const std::size_t public_count = rows.size();
  for (Row& earlier : std::get<std::vector<Row>>(earlier_rows)) {
    const bool repeated = std::any_of(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(public_count),
                                      [&earlier](const Row& p) { return Repeats(earlier, p); });
    if (!repeated) rows.push_back(std::move(earlier));
  }
  // Stable, so rows that compare equal keep public before earlier.
  std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
    const int group = platform::db::czech_compare(a[0], b[0]);
    return group != 0 ? group < 0 : platform::db::czech_compare(a[1], b[1]) < 0;
  });
  // Looks at neighbours only and therefore relies on the sort above; one exact duplicate fails the
  // whole merge.
  for (std::size_t i = 1; i < rows.size(); ++i)
    if (rows[i][0] == rows[i - 1][0] && rows[i][1] == rows[i - 1][1])
      return SeedError{"the name " + rows[i][1] + " stands twice in the group " + rows[i][0]};
  std::string out = std::string(kCatalogueHeader) + "\r\n";
  for (const Row& row : rows) {
    // Twelve separators for thirteen cells: the last cell is followed by the line end.
    for (std::size_t i = 0; i < kColumns; ++i)
      out += platform::csv::encode_field(row[i], ';') + (i + 1 < kColumns ? ";" : "\r\n");
  }
  return out;
}

}  // namespace tools
