/*
 * Opens a catalogue through the form runtime's data control and works on its records.
 * CatalogueSelect builds a query of the kind OpenCatalogue takes, and FindRecord moves within the
 * record set opened that way. DeleteMatching goes past the control over a connection of its own,
 * so the control does not notice the change by itself.
 */
#include "main/catalogues/common/catalogue_data.h"

#include "platform/db/czech_collation.h"
#include "platform/db/database.h"
#include "platform/forms/error.h"

namespace catalogues {

std::string CatalogueSelect(std::string_view table, std::string_view category_column,
                            std::string_view name_column, bool sorting) {
  std::string sql = "SELECT * FROM " + std::string(table);
  if (!sorting) return sql;
  const std::string collate = " COLLATE " + std::string(platform::db::kCzechCollation);
  return sql + " ORDER BY " + std::string(category_column) + collate + ", " + std::string(name_column) + collate;
}

bool OpenCatalogue(vbf::DataControl& data, const std::string& path, bool read_only, const std::string& select,
                   int* error) {
  data.databaseName = path;
  data.readOnly = read_only;
  data.setRecordSource(select);
  // Path, mode and query are set before refresh because it is the step that acts on them.
  try {
    data.refresh();
  } catch (const vbf::Error& e) {
    if (error) *error = e.number();
    return false;
  }
  return true;
}

bool FindRecord(vbf::DataControl& data, std::string_view column, const std::string& value) {
  // A look-up that raises an error counts as a record not found.
  try {
    data.recordset().findFirst({std::string(column), platform::db::Compare::Equal, platform::db::Value(value)});
    return !data.recordset().noMatch();
  } catch (const vbf::Error&) {
    return false;
  }
}

platform::db::Result<int> DeleteMatching(const vbf::DataControl& data, std::string_view table,
                                         std::string_view column, const std::string& value) {
  // The path comes from the control, so OpenCatalogue must have set it before.
  auto db = platform::db::Database::open(data.databaseName, platform::db::Access::Writable);
  if (!db) return db.error();
  // Both sides are folded alike, so the value "Okna" also deletes rows holding "OKNA".
  const std::string fold(platform::db::kFoldFunction);
  const std::string sql = "DELETE FROM " + std::string(table) + " WHERE " + fold + "(" + std::string(column) +
                          ") = " + fold + "(?)";
  return db->execute(sql, {platform::db::Value(value)});
}

void BindTwins(std::span<const TwinColumn> twins, vbf::DataControl& own, vbf::DataControl& standard) {
  for (const TwinColumn& t : twins) {
    own.bind(t.twin[0], t.column);
    standard.bind(t.twin[1], t.column);
    t.twin[0].setVisible(false);
    t.twin[1].setVisible(false);
  }
}

}  // namespace catalogues
