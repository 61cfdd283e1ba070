#include "main/catalogues/shading/movable_shading_catalogue.h"

#include <cmath>

#include "common/string_table.h"
#include "platform/db/database.h"
#include "platform/text/fixed_text.h"
#include "platform/text/utf8.h"

namespace shading {
namespace {

namespace db = platform::db;
using pages::windows::MovableShadingInputs;

constexpr std::string_view kOrdered = "SELECT * FROM hodnoty ORDER BY Nazev COLLATE CS_CZ";
constexpr std::string_view kByName = "SELECT * FROM hodnoty WHERE FOLD(TRIM(Nazev)) = FOLD(?)";
constexpr std::size_t kLongestNameToExtend = 251;

std::string Trimmed(std::string_view s) { return std::string(platform::text::trim_blanks(s)); }

double Number(const db::RecordSet& rows, std::string_view field, double fallback) {
  const auto v = rows.field(field);
  if (!v) return fallback;
  const auto n = db::to_number(v.value());
  return n && std::isfinite(*n) ? *n : fallback;
}

std::string Text(const db::RecordSet& rows, std::string_view field) {
  const auto v = rows.field(field);
  return v ? db::to_text(v.value()) : std::string();
}

MovableShadingDevice DeviceOf(const db::RecordSet& rows) {
  MovableShadingDevice d;
  d.name = Trimmed(Text(rows, "Nazev"));
  d.comment = Text(rows, "Poznamka");
  MovableShadingInputs& in = d.inputs;
  in.device = Number(rows, "OknoStineno", 0) == 1 ? 1 : 0;
  in.detailsKnown = Number(rows, "ZnamyParametry", 0) == 1 ? 1 : 0;
  in.lightTransmittance = static_cast<float>(Number(rows, "CinProstupuSvetla", 1));
  in.shadingFactor = static_cast<float>(Number(rows, "CinCloneni", 1));
  in.solarTransmittance = static_cast<float>(Number(rows, "SolPropustnost", 0));
  in.solarReflectance = static_cast<float>(Number(rows, "SolOdrazivost", 0.7));
  const int position = pages::windows::PositionOfCode(Text(rows, "Umisteni"));
  in.position = position >= 0 ? position : in.position;
  in.blinds45 = Number(rows, "Zaluzie", 1) == 1 ? 1 : 0;
  const int control = pages::windows::ControlModeOfText(Text(rows, "Ovladani"));
  in.control = control >= 0 ? control : in.control;
  return d;
}

std::vector<db::Value> Columns(const MovableShadingDevice& d) {
  const MovableShadingInputs& in = d.inputs;
  const std::string comment = Trimmed(d.comment);
  return {Trimmed(d.name),
          comment.empty() ? std::string(" ") : comment,
          std::int64_t{in.device},
          std::int64_t{in.detailsKnown},
          static_cast<double>(in.lightTransmittance),
          static_cast<double>(in.shadingFactor),
          static_cast<double>(in.solarTransmittance),
          static_cast<double>(in.solarReflectance),
          std::string(pages::windows::PositionCode(in.position)),
          std::int64_t{in.blinds45},
          Trimmed(pages::windows::ControlModeText(in.control))};
}

constexpr std::string_view kInsert =
    "INSERT INTO hodnoty (Nazev, Poznamka, OknoStineno, ZnamyParametry, CinProstupuSvetla, CinCloneni, "
    "SolPropustnost, SolOdrazivost, Umisteni, Zaluzie, Ovladani) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
constexpr std::string_view kUpdate =
    "UPDATE hodnoty SET Nazev = ?, Poznamka = ?, OknoStineno = ?, ZnamyParametry = ?, CinProstupuSvetla = ?, "
    "CinCloneni = ?, SolPropustnost = ?, SolOdrazivost = ?, Umisteni = ?, Zaluzie = ?, Ovladani = ? "
    "WHERE rowid = (SELECT rowid FROM hodnoty WHERE FOLD(TRIM(Nazev)) = FOLD(?) LIMIT 1)";
constexpr std::string_view kDelete =
    "DELETE FROM hodnoty WHERE rowid = (SELECT rowid FROM hodnoty WHERE FOLD(TRIM(Nazev)) = FOLD(?) LIMIT 1)";

}  // namespace

std::vector<std::string> MovableShadingCatalogue::Names() const {
  std::vector<std::string> names;
  const auto path = file_.Readable();
  if (!path) return names;
  auto base = db::Database::open(*path, db::Access::ReadOnly);
  if (!base) return names;
  auto rows = base->open_recordset(kOrdered);
  if (!rows) return names;
  for (; !rows->eof(); (void)rows->move_next())
    if (std::string name = Trimmed(Text(rows.value(), "Nazev")); !name.empty()) names.push_back(std::move(name));
  return names;
}

std::size_t MovableShadingCatalogue::Count() const {
  const auto path = file_.Readable();
  if (!path) return 0;
  auto base = db::Database::open(*path, db::Access::ReadOnly);
  if (!base) return 0;
  auto rows = base->open_recordset(kOrdered);
  return rows ? rows->record_count() : 0;
}

std::optional<MovableShadingDevice> MovableShadingCatalogue::Find(std::string_view name) const {
  const auto path = file_.Readable();
  if (!path) return std::nullopt;
  auto base = db::Database::open(*path, db::Access::ReadOnly);
  if (!base) return std::nullopt;
  auto rows = base->open_recordset(kByName, {Trimmed(name)});
  if (!rows || rows->eof()) return std::nullopt;
  return DeviceOf(rows.value());
}

bool MovableShadingCatalogue::IsNameTaken(std::string_view name) const { return Find(name).has_value(); }

CatalogueWrite MovableShadingCatalogue::Add(const MovableShadingDevice& device) {
  const auto path = file_.Writable();
  if (!path) return CatalogueWrite::Refused;
  auto base = db::Database::open(*path, db::Access::Writable);
  if (!base) return CatalogueWrite::Refused;
  const auto done = base->execute(kInsert, Columns(device));
  return done && done.value() == 1 ? CatalogueWrite::Done : CatalogueWrite::Refused;
}

CatalogueWrite MovableShadingCatalogue::Replace(std::string_view name, const MovableShadingDevice& device) {
  const auto path = file_.Writable();
  if (!path) return CatalogueWrite::Refused;
  auto base = db::Database::open(*path, db::Access::Writable);
  if (!base) return CatalogueWrite::Refused;
  auto values = Columns(device);
  values.emplace_back(Trimmed(name));
  const auto done = base->execute(kUpdate, std::move(values));
  return done && done.value() == 1 ? CatalogueWrite::Done : CatalogueWrite::Refused;
}

CatalogueWrite MovableShadingCatalogue::Remove(std::string_view name) {
  const auto path = file_.Writable();
  if (!path) return CatalogueWrite::Refused;
  auto base = db::Database::open(*path, db::Access::Writable);
  if (!base) return CatalogueWrite::Refused;
  const auto done = base->execute(kDelete, {Trimmed(name)});
  return done && done.value() == 1 ? CatalogueWrite::Done : CatalogueWrite::Refused;
}

std::optional<std::string> FreeDeviceName(const MovableShadingCatalogue& catalogue, std::string name) {
  const auto characters = [](std::string_view s) {
    std::size_t n = 0;
    for (std::size_t pos = 0; pos < s.size(); ++n) (void)platform::text::next_code_point(s, pos);
    return n;
  };
  while (catalogue.IsNameTaken(name)) {
    name += common::str(20196);
    if (characters(name) >= kLongestNameToExtend) return std::nullopt;  // grown too long: nothing stored
  }
  return name;
}

}  // namespace shading
