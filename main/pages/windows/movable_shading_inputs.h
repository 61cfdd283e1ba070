// movable_shading_inputs.h: the inputs of a movable shading device (blinds, roller shutters,
// curtains) as the windows page edits them, their built-in values, and the settings section
// "LastDataBlinds" that keeps the values last used so that a new form can start with them. A key
// that is missing or does not convert falls back to its built-in value, key by key.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "main/ui/fixed_shading.h"
#include "platform/settings/settings_store.h"

namespace pages::windows {

struct MovableShadingInputs {
  int device = 0;        // chkPouzitaClona
  int detailsKnown = 0;  // chkDetStineni
  float lightTransmittance = 1;   // txtNumber(33)
  float shadingFactor = 1;        // txtNumber(15)
  float solarTransmittance = 0;   // txtNumber(20)
  float solarReflectance = 0.7f;  // txtNumber(21)
  int position = 0;      // optPoloha: 0 outside, 1 inside, 2 between the panes; -1 none (a form keeps its own)
  int blinds45 = 1;      // chkZaluzie45
  int control = 0;       // cmbOvladani, 0..7

  bool operator==(const MovableShadingInputs&) const = default;
};

// The settings keys, named after the controls.
inline constexpr std::string_view kDeviceKey = "chkPouzitaClona", kDetailsKey = "chkDetStineni",
                                  kBlindsKey = "chkZaluzie45", kPositionKey = "optPoloha",
                                  kControlKey = "cmbOvladani", kLightKey = "txtNumber(33)",
                                  kFactorKey = "txtNumber(15)", kSolarTransmittanceKey = "txtNumber(20)",
                                  kSolarReflectanceKey = "txtNumber(21)";
inline constexpr int kControlModes = 8;

// The catalogue of devices as a page uses it: store the device on screen, or pick one (nullopt: none);
// beside it the catalogue of fixed-shading sets. `pick` does nothing without a catalogue file;
// `pickEvenWithoutCatalogue` (the global change) opens the window then too, which says the catalogue
// does not open and lists nothing; `saveEvenWithoutCatalogue` likewise asks for the name and then says
// that the catalogue cannot be written, where `save` does nothing without a catalogue file.
struct ShadingCatalogueHooks {
  std::function<void(const MovableShadingInputs&)> save;
  std::function<std::optional<MovableShadingInputs>()> pick;
  FixedShadingHooks fixed;
  std::function<std::optional<MovableShadingInputs>()> pickEvenWithoutCatalogue;
  std::function<void(const MovableShadingInputs&)> saveEvenWithoutCatalogue;
};

// True when the user chose that a new form takes the last used inputs ("UseLastData" = 1).
[[nodiscard]] bool UseLastMovableShading(const platform::settings::SettingsStore& store);
// The last used inputs; numbers are read in the locale's notation (`separator`).
[[nodiscard]] MovableShadingInputs LastMovableShading(const platform::settings::SettingsStore& store, char separator);
// One key of the section written (a control's change).
void StoreLastMovableShading(platform::settings::SettingsStore& store, std::string_view key, std::string_view value);

// The catalogue's texts of the position ("ext", "int", "mid") and back (trimmed; nullopt-like -1 for
// any other text).
[[nodiscard]] std::string_view PositionCode(int position);
[[nodiscard]] int PositionOfCode(std::string_view code);

// The control mode's item text (19566 .. 19781) and back (trimmed, exact); -1 for any other text.
[[nodiscard]] std::string ControlModeText(int control);
[[nodiscard]] int ControlModeOfText(std::string_view text);
inline constexpr int kControlModeTexts[kControlModes] = {19566, 19567, 19568, 19569, 19570, 19779, 19780, 19781};

}  // namespace pages::windows
