/*
 * Turns the stored texts of the last used shading inputs into values, and translates position and
 * control mode to the catalogue's texts and back. Each stored value passes through one of two
 * readers, for whole numbers or for numbers in the locale's notation. Both look at the complete
 * trimmed text and give the built-in value when it does not fit, so one bad key leaves the other
 * inputs as stored. In the translations -1 and the empty text stand for no choice.
 */
#include "main/pages/windows/movable_shading_inputs.h"

#include <charconv>
#include <cmath>

#include "common/number_text.h"
#include "common/string_table.h"
#include "main/shell/user_settings.h"
#include "platform/text/fixed_text.h"

namespace pages::windows {
namespace {

using platform::settings::SettingsStore;

std::string Read(const SettingsStore& store, std::string_view key) {
  return std::string(platform::text::trim_blanks(store.get(shell::kAppKey, shell::kLastDataBlindsSection, key)));
}

// A whole number within lo..hi, else the fallback.
int WholeOr(const SettingsStore& store, std::string_view key, int lo, int hi, int fallback) {
  const std::string text = Read(store, key);
  int value = 0;
  // The conversion has to use up the whole text: "1,5" stops after the 1 and takes the fallback,
  // and so does a number too large for an int.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < lo || value > hi)
    return fallback;
  return value;
}

// A number in the locale's notation, else the fallback (an empty or foreign text does not convert).
float NumberOr(const SettingsStore& store, std::string_view key, char separator, float fallback) {
  const std::string text = Read(store, key);
  if (text.empty()) return fallback;
  // With a comma as separator "0.5" is refused for its point, while "0,5" and "5e-1" go on to the
  // conversion.
  for (char c : text)
    if (!(c >= '0' && c <= '9') && c != separator && c != '-' && c != '+' && c != 'e' && c != 'E' && c != ' ')
      return fallback;
  const float value = common::TextToNumber(text, separator);
  return std::isfinite(value) ? value : fallback;
}

}  // namespace

bool UseLastMovableShading(const SettingsStore& store) { return WholeOr(store, "UseLastData", 0, 1, 0) == 1; }

MovableShadingInputs LastMovableShading(const SettingsStore& store, char separator) {
  const MovableShadingInputs d;
  MovableShadingInputs in;
  in.device = WholeOr(store, kDeviceKey, 0, 1, d.device);
  in.detailsKnown = WholeOr(store, kDetailsKey, 0, 1, d.detailsKnown);
  in.lightTransmittance = NumberOr(store, kLightKey, separator, d.lightTransmittance);
  in.shadingFactor = NumberOr(store, kFactorKey, separator, d.shadingFactor);
  // A stored -1 (no position) lies outside the range and reads as the built-in 0.
  in.position = WholeOr(store, kPositionKey, 0, 2, d.position);
  in.solarTransmittance = NumberOr(store, kSolarTransmittanceKey, separator, d.solarTransmittance);
  in.solarReflectance = NumberOr(store, kSolarReflectanceKey, separator, d.solarReflectance);
  in.blinds45 = WholeOr(store, kBlindsKey, 0, 1, d.blinds45);
  in.control = WholeOr(store, kControlKey, 0, kControlModes - 1, d.control);
  return in;
}

// The value is written unchecked; text the readers cannot convert shows up only as the built-in
// value at the next reading.
void StoreLastMovableShading(SettingsStore& store, std::string_view key, std::string_view value) {
  (void)store.save(shell::kAppKey, shell::kLastDataBlindsSection, key, value);
}

std::string_view PositionCode(int position) {
  switch (position) {
    case 0: return "ext";
    case 1: return "int";
    case 2: return "mid";
    default: return "";
  }
}

int PositionOfCode(std::string_view code) {
  const std::string_view c = platform::text::trim_blanks(code);
  return c == "ext" ? 0 : c == "int" ? 1 : c == "mid" ? 2 : -1;
}

std::string ControlModeText(int control) {
  return control >= 0 && control < kControlModes ? common::str(kControlModeTexts[control]) : std::string();
}

// Compares with the current string table, so the result is an index into kControlModeTexts, and
// the first equal text wins.
int ControlModeOfText(std::string_view text) {
  const std::string_view wanted = platform::text::trim_blanks(text);
  for (int i = 0; i < kControlModes; ++i)
    if (platform::text::trim_blanks(common::str(kControlModeTexts[i])) == wanted) return i;
  return -1;
}

}  // namespace pages::windows
