/*
 * Translates between FixedShadingSet and a row of the shading table, leaving the lookups and the
 * writing to ShadingTable. ColumnNames gives the table its columns once, at construction; Add and
 * Replace then send values alone, so Columns must produce them in that same order. Reading goes by
 * column name through SetOf.
 */
#include "main/catalogues/shading/fixed_shading_catalogue.h"

#include <array>

namespace shading {
namespace {

namespace db = platform::db;

// The position here is the index in inputs.numbers. The walls are not mirrored: index 5 is the
// left wall's distance, but index 7 is the right wall's projection, with its distance at 8.
constexpr std::array<std::string_view, pages::kFixedShadingNumbers> kNumberColumns{
    "Fs_Okoli",         "Fs_Markyza",        "Fs_BocniStena",     "Markyza_vylozeni",
    "Markyza_odstup",   "LevaStena_odstup",  "LevaStena_presah",  "PravaStena_presah",
    "PravaStena_odstup", "Okoli_odstup",     "Okoli_presah"};

std::string SectorColumn(std::size_t i) { return "Okoli_vysek" + std::to_string(i); }

// Two texts, two switches, eleven numbers and eight sectors: 23 names, paired one to one with the
// values from Columns.
std::vector<std::string> ColumnNames() {
  std::vector<std::string> columns{"Nazev", "Poznamka", "OknoStineno", "DetailniParametry"};
  for (std::string_view c : kNumberColumns) columns.emplace_back(c);
  for (std::size_t i = 0; i < 8; ++i) columns.push_back(SectorColumn(i));
  return columns;
}

FixedShadingSet SetOf(const db::RecordSet& rows) {
  FixedShadingSet set;
  set.name = StoredName(RowText(rows, "Nazev"));
  set.comment = RowText(rows, "Poznamka");
  pages::FixedShadingInputs& in = set.inputs;
  in.obstacles = RowFlag(rows, "OknoStineno", 0);
  in.detailed = RowFlag(rows, "DetailniParametry", 0);
  for (std::size_t i = 0; i < kNumberColumns.size(); ++i)
    in.numbers[i] = static_cast<float>(RowNumber(rows, kNumberColumns[i], in.numbers[i]));
  for (std::size_t i = 0; i < in.sectors.size(); ++i) in.sectors[i] = RowFlag(rows, SectorColumn(i), 0);
  return set;
}

std::vector<db::Value> Columns(const FixedShadingSet& set) {
  const pages::FixedShadingInputs& in = set.inputs;
  std::vector<db::Value> values{StoredName(set.name), StoredComment(set.comment), std::int64_t{in.obstacles},
                                std::int64_t{in.detailed}};
  for (float n : in.numbers) values.emplace_back(static_cast<double>(n));
  for (int s : in.sectors) values.emplace_back(std::int64_t{s});
  return values;
}

}  // namespace

FixedShadingCatalogue::FixedShadingCatalogue(std::filesystem::path user_folder)
    : table_(kFixedShadingCatalogue, std::move(user_folder), ColumnNames()) {}

std::optional<FixedShadingSet> FixedShadingCatalogue::Find(std::string_view name) const {
  // Filled by the callback only when a row was found; otherwise it stays empty.
  std::optional<FixedShadingSet> found;
  (void)table_.Find(name, [&found](const db::RecordSet& rows) { found = SetOf(rows); });
  return found;
}

CatalogueWrite FixedShadingCatalogue::Add(const FixedShadingSet& set) { return table_.Add(Columns(set)); }

CatalogueWrite FixedShadingCatalogue::Replace(std::string_view name, const FixedShadingSet& set) {
  return table_.Replace(name, Columns(set));
}

}  // namespace shading
