#include "main/ui/page_defaults.h"

#include "common/number_text.h"

namespace pages {

void LoadNumberDefaults(const shell::SettingsStore& store, char separator, std::span<const NumberDefault> defaults) {
  for (const auto& d : defaults) {
    const std::string text = store.get(shell::kAppKey, shell::kSettingsSection, d.key, "");
    if (text.empty()) continue;
    // Taken as stored, even outside the range: only the saving keeps to it, so such a setting serves
    // the blank forms and is never written back.
    *d.value = common::TextToNumber(text, separator);
  }
}

void SaveNumberDefaults(shell::SettingsStore& store, char separator, std::span<const NumberDefault> defaults) {
  for (const auto& d : defaults)
    if (*d.value > d.lower && *d.value < d.upper)
      (void)store.save(shell::kAppKey, shell::kSettingsSection, d.key, common::PlainNumberText(*d.value, separator));
}

}  // namespace pages
