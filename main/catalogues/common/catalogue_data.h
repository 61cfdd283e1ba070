// catalogue_data.h: the data layer every catalogue window stands on, over the form runtime's data
// control: the record source in the table's own or in Czech alphabetical order, opening a catalogue
// database (the user's own writable unless editing is switched off, the shipped one read-only), the
// look-up by name, the delete of a whole category in one statement, and the hidden bound twins of the
// visible fields (element 0 over the own catalogue, element 1 over the shipped one; the data control
// clears their changed mark when it shows a record and any later change sets it).
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/db/db_value.h"
#include "platform/forms/control_array.h"
#include "platform/forms/data_control.h"
#include "platform/forms/text_box.h"

namespace catalogues {

// "SELECT * FROM <table>", with "Sorting" on followed by " ORDER BY <category> COLLATE CS_CZ, <name>
// COLLATE CS_CZ" (Czech order: "ch" after "h", Č after C ...).
[[nodiscard]] std::string CatalogueSelect(std::string_view table, std::string_view category_column,
                                          std::string_view name_column, bool sorting);

// Points the data control at the database file and shows its first record. False (the control left
// closed) when the file cannot be opened as a catalogue; `error` then holds the database's number.
[[nodiscard]] bool OpenCatalogue(vbf::DataControl& data, const std::string& path, bool read_only,
                                 const std::string& select, int* error = nullptr);

// Makes the first record whose `column` equals `value` current (compared as FindFirst compares: the
// value is data, never SQL, so quotes in a name are just characters). False when there is none.
bool FindRecord(vbf::DataControl& data, std::string_view column, const std::string& value);

// Deletes every row of the catalogue whose `column` equals `value` as FindFirst compares (letter case
// does not count) in one parameterised statement; the data control must be refreshed afterwards.
[[nodiscard]] platform::db::Result<int> DeleteMatching(const vbf::DataControl& data, std::string_view table,
                                                       std::string_view column, const std::string& value);

// One hidden twin array (elements 0 and 1) and the column both its elements are bound to.
struct TwinColumn {
  vbf::ControlArray<vbf::TextBox>& twin;
  std::string_view column;
};

// Binds element 0 of every twin to `own` and element 1 to `standard`, and hides them all.
void BindTwins(std::span<const TwinColumn> twins, vbf::DataControl& own, vbf::DataControl& standard);

}  // namespace catalogues
