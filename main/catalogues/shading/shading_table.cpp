/*
 * Runs the catalogue's reads and writes against the table `hodnoty`, opening the database anew for
 * each operation and keeping no connection between calls. Reads take the path from Readable() and
 * open it read only; changes all pass through write(), which takes the path from Writable(). A
 * read that fails at any step answers with an empty result, a write that fails with Refused. The
 * constructor builds the insert and update statements once from the column list, so bound values
 * must follow that same order.
 */
#include "main/catalogues/shading/shading_table.h"

#include <cmath>

#include "common/string_table.h"
#include "platform/db/database.h"
#include "platform/text/fixed_text.h"
#include "platform/text/utf8.h"

namespace shading {
namespace {

namespace db = platform::db;

constexpr std::string_view kOrdered = "SELECT * FROM hodnoty ORDER BY Nazev COLLATE CS_CZ";
// TRIM is applied to the stored side only, so the bound name has to go through StoredName first,
// as Find does.
constexpr std::string_view kByName = "SELECT * FROM hodnoty WHERE FOLD(TRIM(Nazev)) = FOLD(?)";
// The subselect narrows a change to one row even where several names are equal after trimming and
// folding. For an unknown name it yields NULL, which matches no row.
constexpr std::string_view kRowOfName = "rowid = (SELECT rowid FROM hodnoty WHERE FOLD(TRIM(Nazev)) = FOLD(?) LIMIT 1)";
constexpr std::size_t kLongestNameToExtend = 251;

// The statements are made of the catalogue's own column names only; every value is bound.
std::string InsertSql(const std::vector<std::string>& columns) {
  // Columns {Nazev, U} give "INSERT INTO hodnoty (Nazev, U) VALUES (?, ?)".
  std::string names, marks;
  for (const std::string& c : columns) {
    names += (names.empty() ? "" : ", ") + c;
    marks += marks.empty() ? "?" : ", ?";
  }
  return "INSERT INTO hodnoty (" + names + ") VALUES (" + marks + ")";
}

// The mark inside kRowOfName comes after those of the columns, so the old name is bound last.
std::string UpdateSql(const std::vector<std::string>& columns) {
  std::string set;
  for (const std::string& c : columns) set += (set.empty() ? "" : ", ") + c + " = ?";
  return "UPDATE hodnoty SET " + set + " WHERE " + std::string(kRowOfName);
}

}  // namespace

ShadingTable::ShadingTable(std::string_view file_name, std::filesystem::path user_folder,
                           std::vector<std::string> columns)
    : file_(file_name, std::move(user_folder)), insert_(InsertSql(columns)), update_(UpdateSql(columns)) {}

// Rows whose name is blank after trimming are left out, so the list can be shorter than Count().
std::vector<std::string> ShadingTable::Names() const {
  std::vector<std::string> names;
  const auto path = file_.Readable();
  if (!path) return names;
  auto base = db::Database::open(*path, db::Access::ReadOnly);
  if (!base) return names;
  auto rows = base->open_recordset(kOrdered);
  if (!rows) return names;
  for (; !rows->eof(); (void)rows->move_next())
    if (std::string name = StoredName(RowText(rows.value(), "Nazev")); !name.empty()) names.push_back(std::move(name));
  return names;
}

// Runs the query as well, because opening the file alone does not show that the table is there.
bool ShadingTable::Opens() const {
  const auto path = file_.Readable();
  if (!path) return false;
  auto base = db::Database::open(*path, db::Access::ReadOnly);
  return base && static_cast<bool>(base->open_recordset(kOrdered));
}

std::size_t ShadingTable::Count() const {
  const auto path = file_.Readable();
  if (!path) return 0;
  auto base = db::Database::open(*path, db::Access::ReadOnly);
  if (!base) return 0;
  auto rows = base->open_recordset(kOrdered);
  return rows ? rows->record_count() : 0;
}

// `read` runs while the database and its record set are still open, so it must copy what it needs
// and not keep the reference.
bool ShadingTable::Find(std::string_view name, const std::function<void(const db::RecordSet&)>& read) const {
  const auto path = file_.Readable();
  if (!path) return false;
  auto base = db::Database::open(*path, db::Access::ReadOnly);
  if (!base) return false;
  auto rows = base->open_recordset(kByName, {StoredName(name)});
  if (!rows || rows->eof()) return false;
  read(rows.value());
  return true;
}

bool ShadingTable::IsNameTaken(std::string_view name) const {
  return Find(name, [](const db::RecordSet&) {});
}

// Done requires exactly one changed row: replacing or removing a name that is not there changes
// none and answers Refused.
CatalogueWrite ShadingTable::write(const std::string& sql, std::vector<db::Value> values) {
  const auto path = file_.Writable();
  if (!path) return CatalogueWrite::Refused;
  auto base = db::Database::open(*path, db::Access::Writable);
  if (!base) return CatalogueWrite::Refused;
  const auto done = base->execute(sql, std::move(values));
  return done && done.value() == 1 ? CatalogueWrite::Done : CatalogueWrite::Refused;
}

CatalogueWrite ShadingTable::Add(std::vector<db::Value> values) { return write(insert_, std::move(values)); }

CatalogueWrite ShadingTable::Replace(std::string_view name, std::vector<db::Value> values) {
  // `values` carries the new name at its front; the old one, appended here, fills the last mark of
  // the update.
  values.emplace_back(StoredName(name));
  return write(update_, std::move(values));
}

CatalogueWrite ShadingTable::Remove(std::string_view name) {
  return write("DELETE FROM hodnoty WHERE " + std::string(kRowOfName), {StoredName(name)});
}

// The fallback also covers a column the row does not have and a NaN or infinite number.
double RowNumber(const db::RecordSet& rows, std::string_view field, double fallback) {
  const auto v = rows.field(field);
  if (!v) return fallback;
  const auto n = db::to_number(v.value());
  return n && std::isfinite(*n) ? *n : fallback;
}

// Only exactly 1 gives 1; a stored 2 reads as 0. The fallback passes the same test.
int RowFlag(const db::RecordSet& rows, std::string_view field, int fallback) {
  return RowNumber(rows, field, fallback) == 1 ? 1 : 0;
}

std::string RowText(const db::RecordSet& rows, std::string_view field) {
  const auto v = rows.field(field);
  return v ? db::to_text(v.value()) : std::string();
}

std::string StoredName(std::string_view name) { return std::string(platform::text::trim_blanks(name)); }

std::string StoredComment(std::string_view comment) {
  std::string trimmed(platform::text::trim_blanks(comment));
  return trimmed.empty() ? std::string(" ") : trimmed;
}

std::optional<std::string> FreeShadingName(const std::function<bool(std::string_view)>& taken, std::string name) {
  // Counts code points, not bytes: "č" is two bytes in UTF-8 but one character here.
  const auto characters = [](std::string_view s) {
    std::size_t n = 0;
    for (std::size_t pos = 0; pos < s.size(); ++n) (void)platform::text::next_code_point(s, pos);
    return n;
  };
  // A free name returns unchanged. With the six characters of "_kopie", a taken name of 244 grows
  // to 250 and is tested again, while one of 245 reaches 251 and gives nullopt.
  while (taken(name)) {
    name += common::str(20196);
    // A taken name grown this long by the appending is not tested again: nothing is stored.
    if (characters(name) >= kLongestNameToExtend) return std::nullopt;
  }
  return name;
}

}  // namespace shading
