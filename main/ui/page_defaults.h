// page_defaults.h: the remembered values a type page gives its new forms (frame and glazing values,
// component widths and U), read from the user's settings when the page loads and saved when it
// unloads, each saved only while it lies in its range.
#pragma once

#include <span>
#include <string_view>

#include "main/shell/user_settings.h"

namespace pages {

struct NumberDefault {
  std::string_view key;  // in the settings section of the application key
  float* value;
  float lower, upper;    // saved only when lower < value < upper
};

// Each stored value replaces the built-in default.
void LoadNumberDefaults(const shell::SettingsStore& store, char separator, std::span<const NumberDefault> defaults);
void SaveNumberDefaults(shell::SettingsStore& store, char separator, std::span<const NumberDefault> defaults);

}  // namespace pages
