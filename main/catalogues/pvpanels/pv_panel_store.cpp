/*
 * Keeps the panels of table hodnoty behind one open database handle that the store owns. Open
 * finds and opens the file, then proves it with a trial Load before handing the store out. Values
 * turns a panel into bound parameters for both Insert and Update, while Text and Number turn
 * columns back into a PvPanel. Failures come back as nullopt or false, without a message.
 */
#include "main/catalogues/pvpanels/pv_panel_store.h"

#include "common/file_name_lookup.h"

namespace pvpanels {
namespace {

namespace db = platform::db;

std::string Text(const db::RecordSet& rows, const char* column) {
  const auto value = rows.field(column);
  return value ? db::to_text(value.value()) : std::string();
}

// A whole number may arrive as an integer, so both kinds are accepted: 20 and 20.0 both give 20.
// Text, null or an unreadable field gives 0.
double Number(const db::RecordSet& rows, const char* column) {
  const auto value = rows.field(column);
  if (!value) return 0;
  if (const auto* d = std::get_if<double>(&value.value())) return *d;
  if (const auto* i = std::get_if<std::int64_t>(&value.value())) return static_cast<double>(*i);
  return 0;
}

// The order must match the column lists of Insert and Update: category, name, the six values,
// note, nine in all. Update adds the id as the tenth.
std::vector<db::Value> Values(const PvPanel& p) {
  std::vector<db::Value> v{p.category, p.name};
  for (double x : p.values) v.emplace_back(x);
  v.emplace_back(p.note);
  return v;
}

}  // namespace

std::optional<std::filesystem::path> PvPanelStore::FileIn(const std::filesystem::path& folder) {
  return common::FindFileIgnoringCase(folder / "fvpanels.mdb");
}

std::optional<PvPanelStore> PvPanelStore::Open(const std::filesystem::path& folder, bool writable) {
  const auto file = FileIn(folder);
  if (!file) return std::nullopt;
  auto opened = db::Database::open(*file, writable ? db::Access::Writable : db::Access::ReadOnly);
  if (!opened && writable) opened = db::Database::open(*file, db::Access::ReadOnly);  // a read-only file
  if (!opened) return std::nullopt;
  PvPanelStore store(std::move(opened.value()));
  // Fails when the table or one of its columns is absent; an empty table passes, since Load then
  // returns an empty list.
  if (!store.Load(false)) return std::nullopt;  // not a panel catalogue
  return store;
}

std::optional<std::vector<PvPanel>> PvPanelStore::Load(bool sorted) const {
  std::string sql = "SELECT rowid AS Id, Kategorie, Nazev, Plocha, TeplSouc, Ucinnost, ProvTeplota, ZtratCinitel, "
                    "Rezerva1, Poznamka FROM hodnoty";
  sql += sorted ? " ORDER BY Kategorie COLLATE CS_CZ, Nazev COLLATE CS_CZ" : " ORDER BY rowid";
  auto rows = db_.open_recordset(sql);
  if (!rows) return std::nullopt;
  std::vector<PvPanel> panels;
  for (; !rows->eof(); (void)rows->move_next()) {
    PvPanel p;
    p.id = static_cast<std::int64_t>(Number(rows.value(), "Id"));
    p.category = Text(rows.value(), "Kategorie");
    p.name = Text(rows.value(), "Nazev");
    p.note = Text(rows.value(), "Poznamka");
    for (std::size_t k = 0; k < kValueColumns.size(); ++k) p.values[k] = Number(rows.value(), kValueColumns[k]);
    panels.push_back(std::move(p));
  }
  return panels;
}

std::optional<std::int64_t> PvPanelStore::Insert(const PvPanel& panel) const {
  const auto done = db_.execute(
      "INSERT INTO hodnoty (Kategorie, Nazev, Plocha, TeplSouc, Ucinnost, ProvTeplota, ZtratCinitel, Rezerva1, "
      "Poznamka) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
      Values(panel));
  if (!done || done.value() != 1) return std::nullopt;
  auto last = db_.open_recordset("SELECT max(rowid) AS Id FROM hodnoty");
  if (!last || last->eof()) return std::nullopt;
  return static_cast<std::int64_t>(Number(last.value(), "Id"));
}

// The row is found by its id, so name and category may both change. An id that no row has gives
// false.
bool PvPanelStore::Update(const PvPanel& panel) const {
  auto values = Values(panel);
  values.emplace_back(panel.id);
  const auto done = db_.execute(
      "UPDATE hodnoty SET Kategorie = ?, Nazev = ?, Plocha = ?, TeplSouc = ?, Ucinnost = ?, ProvTeplota = ?, "
      "ZtratCinitel = ?, Rezerva1 = ?, Poznamka = ? WHERE rowid = ?",
      values);
  return done && done.value() == 1;
}

// Success means that the statement ran: an id already gone also gives true, unlike in Update,
// which counts the rows.
bool PvPanelStore::Remove(std::int64_t id) const {
  const auto done = db_.execute("DELETE FROM hodnoty WHERE rowid = ?", {id});
  return done.ok();
}

bool PvPanelStore::RemoveCategory(const std::string& category) const {
  const auto done = db_.execute("DELETE FROM hodnoty WHERE Kategorie = ?", {category});
  return done.ok();
}

}  // namespace pvpanels
