#include "main/ui/page_defaults.h"

#include "common/number_text.h"

namespace pages {

void LoadNumberDefaults(const shell::SettingsStore& store, char separator, std::span<const NumberDefault> defaults) {
  for (const auto& d : defaults) {
    const std::string text = store.get(shell::kAppKey, shell::kSettingsSection, d.key, "");
    if (text.empty()) continue;
    const float v = common::TextToNumber(text, separator);
    if (v > d.lower && v < d.upper) *d.value = v;
  }
}

void SaveNumberDefaults(shell::SettingsStore& store, char separator, std::span<const NumberDefault> defaults) {
  for (const auto& d : defaults)
    if (*d.value > d.lower && *d.value < d.upper)
      (void)store.save(shell::kAppKey, shell::kSettingsSection, d.key, common::PlainNumberText(*d.value, separator));
}

}  // namespace pages
