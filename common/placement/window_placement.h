// window_placement.h: placing windows where the user wants them (the "FormPosition" setting: -1 where
// the window was last closed, 0 centred on the screen, 1 at the main window's top-left corner) and
// remembering a window's position when it closes. The main program and the programs it starts place
// their windows by the same rule.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/settings/settings_store.h"

namespace vbf {
class Form;
}  // namespace vbf

namespace placement {

// Where the remembered positions lie: application key and section of the per-user settings.
inline constexpr std::string_view kPositionAppKey = "Kalorin2023OXA";
inline constexpr std::string_view kPositionSection = "Settings";

// What placing needs besides the window: the store of remembered positions, the mode and the main
// window (nullptr before it exists: mode 1 then centres).
struct Placement {
  const platform::settings::SettingsStore& store;
  std::int16_t mode = -1;
  const vbf::Form* mainWindow = nullptr;
};

// Moves the window by the mode; its size stays. Mode -1 takes name + "_Left" and name + "_Top" of
// section "Settings" and centres where a value is missing or not a number; any mode other than -1, 0
// and 1 puts the window at the screen's top-left corner.
void RestoreFormPosition(vbf::Form& form, std::string_view name, const Placement& placement);
// Mode 1: the main window's corner; every other mode centres (a remembered position is never used).
void PlaceForm(vbf::Form& form, const Placement& placement);
// Moves the window so that it lies wholly on the screen (its top-left corner on it when it is larger).
// The screen comes from the host in twips, as the window's size, so this holds at any scale factor.
void KeepOnScreen(vbf::Form& form);
// Remembers the window's position under name + "_Left" and name + "_Top"; false when not written.
[[nodiscard]] bool SaveFormPosition(platform::settings::SettingsStore& store, const vbf::Form& form,
                                    std::string_view name);

// The height of the rectangle drawn around a list box, by the screen's vertical resolution: 339 twips
// below 96 dpi, 435 minus the dpi from 96 to 120, 315 above 120.
[[nodiscard]] int FrameShapeHeight(int dpi);

}  // namespace placement
