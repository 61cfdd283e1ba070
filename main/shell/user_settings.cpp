// user_settings.cpp: reading and writing the user's preferences in their stored text forms.
#include "main/shell/user_settings.h"

#include <charconv>
#include <limits>
#include <optional>

namespace shell {
namespace {

// Cuts only the blank character; tabs and line ends stay. The result is a view into the caller's
// text, valid only as long as that text; a text of blanks alone gives an empty view. For " -1 "
// first is 1 and last is 2, so two characters remain.
std::string_view TrimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

}  // namespace

std::optional<long> ParseWhole(std::string_view text, long low, long high) {
  text = TrimBlanks(text);
  // from_chars accepts a minus sign but no plus, so a leading plus is taken off first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up: "12a" stops at the "a" and is refused. A number too large for
  // long is refused through the error code.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (value < low || value > high) return std::nullopt;
  return value;
}

namespace {

// Falls back to the key's default when the stored text is no whole number or lies outside the
// range: "70000" read as 16 bits under a default of "-1" gives -1. The default passes through the
// same parser and range, and 0 is the last resort when it fails too.
long ReadWhole(const SettingsStore& store, const SettingKey& key, long low, long high) {
  if (auto value = ParseWhole(ReadText(store, key), low, high)) return *value;
  return ParseWhole(key.deflt, low, high).value_or(0);
}

}  // namespace

std::string ReadText(const SettingsStore& store, const SettingKey& key) {
  return store.get(kAppKey, key.section, key.key, key.deflt);
}

std::int16_t ReadInt16(const SettingsStore& store, const SettingKey& key) {
  // The range passed to ReadWhole is that of the type, so the cast cannot change the value.
  return static_cast<std::int16_t>(
      ReadWhole(store, key, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

// Any number but 0 counts as on, so the "1" of a check box and the "-1" of a switch read alike.
bool ReadSwitch(const SettingsStore& store, const SettingKey& key) { return ReadInt16(store, key) != 0; }

std::uint8_t ReadByte(const SettingsStore& store, const SettingKey& key) {
  return static_cast<std::uint8_t>(ReadWhole(store, key, 0, 255));
}

// "Ing. Jan Novák, Ph.D., Brno" gives "Ing. Jan Novák"; a text without a comma is returned whole.
// The store itself is not changed.
std::string ReadUserName(const SettingsStore& store) {
  std::string name = ReadText(store, keys::User);
  if (const auto comma = name.find(','); comma != std::string::npos) name.erase(comma);
  return name;
}

bool WriteSwitch(SettingsStore& store, const SettingKey& key, bool on) {
  return store.save(kAppKey, key.section, key.key, on ? "-1" : "0");
}

bool WriteCheckBox(SettingsStore& store, const SettingKey& key, bool ticked) {
  return store.save(kAppKey, key.section, key.key, ticked ? "1" : "0");
}

// Taking an int matters for the byte and 16-bit settings: they are widened on the call and written
// as decimal digits.
bool WriteNumber(SettingsStore& store, const SettingKey& key, int value) {
  return store.save(kAppKey, key.section, key.key, std::to_string(value));
}

bool WriteText(SettingsStore& store, const SettingKey& key, std::string_view text) {
  // Without trimming the text goes to the store with its outer blanks, as for BackgroundName.
  return store.save(kAppKey, key.section, key.key, key.trimmed ? TrimBlanks(text) : text);
}

// Every field is read on its own, so one unreadable value falls back to its default without
// touching the others. A field added to UserSettings needs a line here and one in
// WriteUserSettings, or it keeps its initial value or is never saved.
UserSettings ReadUserSettings(const SettingsStore& store) {
  UserSettings s;
  s.CheckLimits = ReadSwitch(store, keys::Control);
  s.ShowAdvice = ReadSwitch(store, keys::Advice);
  s.CheckFormsOnClose = ReadSwitch(store, keys::FormControl);
  s.InsertDate = ReadSwitch(store, keys::Date);
  s.InsertName = ReadSwitch(store, keys::Name);
  s.UserName = ReadUserName(store);
  s.DataChangeCheck = ReadSwitch(store, keys::DataChange);
  s.InsertSpecialist = ReadSwitch(store, keys::InsertSpecialist);
  s.InsiderSetting = ReadSwitch(store, keys::Insider);
  s.ShowSetting = ReadSwitch(store, keys::Show);
  s.PrintSetting = ReadSwitch(store, keys::Print);
  s.ViewerChoice = ReadText(store, keys::Edit);
  s.GreyScale = ReadSwitch(store, keys::GreyScale);
  s.ShowMessages = ReadSwitch(store, keys::ShowMessage);
  s.UseImplicitDirectory = ReadSwitch(store, keys::ImplicDirectory);
  s.FormPositionMode = ReadInt16(store, keys::FormPosition);
  s.VolumeInput = ReadByte(store, keys::VolumeInput);
  s.ImplicitShading = ReadSwitch(store, keys::ImplicitShading);
  s.ImplicitShadingWalls = ReadSwitch(store, keys::ImplicitShadingWalls);
  return s;
}

bool WriteUserSettings(SettingsStore& store, const UserSettings& s) {
  bool ok = true;
  // "&=" does not short-circuit as "&&" would: after a failed write the remaining keys are still
  // written. A false result can therefore leave some settings stored and others not.
  ok &= WriteSwitch(store, keys::Control, s.CheckLimits);
  ok &= WriteSwitch(store, keys::Advice, s.ShowAdvice);
  ok &= WriteSwitch(store, keys::FormControl, s.CheckFormsOnClose);
  ok &= WriteSwitch(store, keys::Date, s.InsertDate);
  ok &= WriteSwitch(store, keys::Name, s.InsertName);
  ok &= WriteText(store, keys::User, s.UserName);
  ok &= WriteSwitch(store, keys::DataChange, s.DataChangeCheck);
  ok &= WriteSwitch(store, keys::InsertSpecialist, s.InsertSpecialist);
  ok &= WriteSwitch(store, keys::Insider, s.InsiderSetting);
  ok &= WriteSwitch(store, keys::Show, s.ShowSetting);
  ok &= WriteSwitch(store, keys::Print, s.PrintSetting);
  ok &= WriteText(store, keys::Edit, s.ViewerChoice);
  ok &= WriteSwitch(store, keys::GreyScale, s.GreyScale);
  ok &= WriteSwitch(store, keys::ShowMessage, s.ShowMessages);
  ok &= WriteSwitch(store, keys::ImplicDirectory, s.UseImplicitDirectory);
  ok &= WriteNumber(store, keys::FormPosition, s.FormPositionMode);
  ok &= WriteNumber(store, keys::VolumeInput, s.VolumeInput);
  ok &= WriteSwitch(store, keys::ImplicitShading, s.ImplicitShading);
  ok &= WriteSwitch(store, keys::ImplicitShadingWalls, s.ImplicitShadingWalls);
  return ok;
}

}  // namespace shell
