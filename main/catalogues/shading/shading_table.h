// shading_table.h: the table `hodnoty` of a shading catalogue, one named row per set or device, read
// and written by its column names. Names are compared trimmed and without regard to letter case, and
// always reach the database as bound parameters. A write the database refuses (locked, read only)
// changes nothing and answers Refused.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "main/catalogues/shading/shading_catalogue_file.h"
#include "platform/db/recordset.h"

namespace shading {

enum class CatalogueWrite { Done, Refused };

class ShadingTable {
 public:
  // `columns`: the columns written, the name first and the comment second.
  ShadingTable(std::string_view file_name, std::filesystem::path user_folder, std::vector<std::string> columns);

  [[nodiscard]] bool Exists() const { return file_.Readable().has_value(); }
  // True when the catalogue there opens as a database with its table.
  [[nodiscard]] bool Opens() const;
  // The non-empty names ordered by name, and the count of all rows.
  [[nodiscard]] std::vector<std::string> Names() const;
  [[nodiscard]] std::size_t Count() const;
  // The first row of that name handed to `read`; false when there is none.
  bool Find(std::string_view name, const std::function<void(const platform::db::RecordSet&)>& read) const;
  [[nodiscard]] bool IsNameTaken(std::string_view name) const;

  // `values` in the order of the columns.
  CatalogueWrite Add(std::vector<platform::db::Value> values);
  // The row stored under `name` replaced (its name may change).
  CatalogueWrite Replace(std::string_view name, std::vector<platform::db::Value> values);
  CatalogueWrite Remove(std::string_view name);

 private:
  CatalogueWrite write(const std::string& sql, std::vector<platform::db::Value> values);
  ShadingCatalogueFile file_;
  std::string insert_, update_;
};

// Reading a row: a number (the fallback for an empty or foreign value), a flag 0/1 and a text.
[[nodiscard]] double RowNumber(const platform::db::RecordSet& rows, std::string_view field, double fallback);
[[nodiscard]] int RowFlag(const platform::db::RecordSet& rows, std::string_view field, int fallback);
[[nodiscard]] std::string RowText(const platform::db::RecordSet& rows, std::string_view field);
// The name and comment as stored: trimmed, an empty comment as one blank.
[[nodiscard]] std::string StoredName(std::string_view name);
[[nodiscard]] std::string StoredComment(std::string_view comment);

// The name made free by appending "_kopie" while `taken` finds it; nullopt once the appending has made
// a taken name 251 characters or longer (that name is not tested again).
[[nodiscard]] std::optional<std::string> FreeShadingName(const std::function<bool(std::string_view)>& taken,
                                                         std::string name);

}  // namespace shading
