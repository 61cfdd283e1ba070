#include "main/pages/windowtypes/window_type_defaults.h"

#include "common/number_text.h"

namespace windowtypes {
namespace {

struct NumberSetting {
  const char* key;
  float common::records::WindowTypeDefaults::* value;
  float upper;  // saved when 0 < value < upper
};

constexpr NumberSetting kNumbers[] = {
    {"UgForUw", &common::records::WindowTypeDefaults::ug, 10},
    {"UfForUw", &common::records::WindowTypeDefaults::uf, 20},
    {"PsiForUw", &common::records::WindowTypeDefaults::psi_g, 1},
    {"bfForUw", &common::records::WindowTypeDefaults::frame_width, 0.5f},
    {"ProcAfForUw", &common::records::WindowTypeDefaults::frame_percent, 100},
};

}  // namespace

common::records::WindowTypeDefaults LoadWindowTypeDefaults(const shell::SettingsStore& store, char separator) {
  common::records::WindowTypeDefaults d;
  for (const auto& s : kNumbers) {
    const std::string text = store.get(shell::kAppKey, shell::kSettingsSection, s.key, "");
    const float v = common::TextToNumber(text, separator);
    if (v > 0 && v < s.upper) d.*s.value = v;
  }
  d.frame_as_percent = store.get(shell::kAppKey, shell::kSettingsSection, "UseProcForUw", "False") == "True";
  d.percent_for_standard_size = store.get(shell::kAppKey, shell::kSettingsSection, "StandProc", "True") == "True";
  return d;
}

void SaveWindowTypeDefaults(shell::SettingsStore& store, char separator,
                            const common::records::WindowTypeDefaults& d) {
  for (const auto& s : kNumbers) {
    const float v = d.*s.value;
    if (v > 0 && v < s.upper)
      (void)store.save(shell::kAppKey, shell::kSettingsSection, s.key, common::PlainNumberText(v, separator));
  }
  (void)store.save(shell::kAppKey, shell::kSettingsSection, "UseProcForUw", d.frame_as_percent ? "True" : "False");
  (void)store.save(shell::kAppKey, shell::kSettingsSection, "StandProc",
                   d.percent_for_standard_size ? "True" : "False");
}

}  // namespace windowtypes
