// window_type_defaults.h: the window-type page's defaults of new types (glazing and frame U, edge
// transmittance, frame width or share, the share applying to the standard size), kept in the user's
// settings between runs.
#pragma once

#include "common/records/window_type_record.h"
#include "main/shell/user_settings.h"

namespace windowtypes {

// The stored defaults; a missing or unreadable value keeps its built-in default.
[[nodiscard]] common::records::WindowTypeDefaults LoadWindowTypeDefaults(const shell::SettingsStore& store,
                                                                         char separator);

// Saves each value that lies within its range (the flags always).
void SaveWindowTypeDefaults(shell::SettingsStore& store, char separator,
                            const common::records::WindowTypeDefaults& defaults);

}  // namespace windowtypes
