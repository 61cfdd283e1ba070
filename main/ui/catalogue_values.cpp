/*
 * Moves single values between a catalogue row and a page's controls; reads look a column up
 * without adding it, so asking for one the row lacks leaves the map as it was.
 */
#include "main/ui/catalogue_values.h"

#include <string_view>

#include "common/number_format.h"
#include "common/number_text.h"
#include "platform/text/fixed_text.h"

namespace pages {

std::string CatalogueColumnText(const CatalogueValues& c, const std::string& name) {
  const auto it = c.find(name);
  return it == c.end() ? std::string() : it->second;
}

bool CatalogueColumnTicked(const CatalogueValues& c, const std::string& name) {
  const std::string text = CatalogueColumnText(c, name);  // the view below must not outlive it
  const std::string_view v = platform::text::trim_blanks(text);
  return !v.empty() && v != "0";
}

std::string CatalogueNumberText(const CatalogueValues& c, const std::string& name, char separator) {
  std::string value = CatalogueColumnText(c, name);
  // The text is brought to the given separator first, because the conversion and the writing back
  // both work with that one character.
  common::FixDecimalSeparator(value, separator);
  return common::SingleText(common::TextToNumber(value, separator), separator);
}

void ChooseListItemByText(vbf::ComboBox& box, const std::string& text) {
  const std::string_view wanted = platform::text::trim_blanks(text);
  // The first match wins, so of two equal entries the upper one is chosen.
  for (int i = 0; i < box.listCount(); ++i)
    if (platform::text::trim_blanks(box.list(i)) == wanted) {
      box.setListIndex(i);
      return;
    }
}

std::string CatalogueFlag(const vbf::CheckBox& box) { return box.value() == 1 ? "1" : "0"; }

void PutCatalogueChoice(CatalogueValues& c, const std::string& name, const vbf::ComboBox& box) {
  // With nothing chosen, a column already in the map keeps its old text.
  if (box.listIndex() >= 0) c[name] = box.text();
}

}  // namespace pages
