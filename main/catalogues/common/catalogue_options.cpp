/*
 * Turns the words stored for a catalogue's options into flags and back; a missing or unknown word
 * gives the caller's default.
 */
#include "main/catalogues/common/catalogue_options.h"

#include <string>

#include "platform/db/criterion.h"
#include "platform/text/fixed_text.h"

namespace catalogues {

bool ReadSettingBool(const platform::settings::SettingsStore& store, std::string_view section, std::string_view key,
                     bool fallback) {
  // The default goes in as a word, so an absent key takes the same path as a stored one. A stored
  // " TRUE " is trimmed and folded to "true".
  const std::string stored = store.get("Kalorin2023OXA", section, key, BoolWord(fallback));
  const std::string word = platform::db::fold_case(std::string(platform::text::trim_blanks(stored)));
  if (word == "true" || word == "-1" || word == "1") return true;
  if (word == "false" || word == "0") return false;
  return fallback;
}

CatalogueOptions ReadCatalogueOptions(const platform::settings::SettingsStore& store, std::string_view section) {
  return {ReadSettingBool(store, section, "Enabled", true), ReadSettingBool(store, section, "Sorting", true)};
}

std::string_view BoolWord(bool value) { return value ? "True" : "False"; }

}  // namespace catalogues
