// catalogue_values.h: a row taken from the construction catalogue as the type pages receive it:
// column name -> text in the user's notation (choices as the full text of their list entry), and the
// few readers and writers the pages share to move it between the row and their own fields.
#pragma once

#include <map>
#include <string>

#include "platform/forms/buttons.h"
#include "platform/forms/list_controls.h"

namespace pages {

using CatalogueValues = std::map<std::string, std::string>;

// The text of a column; empty when the row has no such column.
[[nodiscard]] std::string CatalogueColumnText(const CatalogueValues& c, const std::string& name);

// A flag column is ticked when it holds anything but "0" (blanks trimmed).
[[nodiscard]] bool CatalogueColumnTicked(const CatalogueValues& c, const std::string& name);

// A number column as a field takes it: converted and written back as the shortest text of a single,
// with the user's decimal separator (a text that does not convert gives 0).
[[nodiscard]] std::string CatalogueNumberText(const CatalogueValues& c, const std::string& name, char separator);

// Selects the list item whose trimmed text the column stores; the list stays when none matches.
void ChooseListItemByText(vbf::ComboBox& box, const std::string& text);

// The other way, a page's type handed to the catalogue: a check box as a flag column ("1" or "0"),
// and a list's chosen entry (no column when nothing is chosen).
[[nodiscard]] std::string CatalogueFlag(const vbf::CheckBox& box);
void PutCatalogueChoice(CatalogueValues& c, const std::string& name, const vbf::ComboBox& box);

}  // namespace pages
