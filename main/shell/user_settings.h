// user_settings.h: the user's working preferences of the main program in the per-user settings store,
// application key "Kalorin2023OXA": the keys of section "Settings" and of "LastDataBlinds" that the
// options dialog edits, their stored forms and defaults, and the values that the main window mirrors
// in memory at start-up. Everything is stored as text: a switch as "-1" (on) or "0" (off), the two
// check-box keys "CenterName" and "UseLastData" as "1" or "0", a list choice as the item index.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/settings/settings_store.h"

namespace shell {

using platform::settings::SettingsStore;

inline constexpr std::string_view kAppKey = "Kalorin2023OXA";
inline constexpr std::string_view kSettingsSection = "Settings";
inline constexpr std::string_view kLastDataBlindsSection = "LastDataBlinds";

// One setting: where it lies and what a missing key reads as. Text keys are stored trimmed unless
// `trimmed` is false.
struct SettingKey {
  std::string_view section;
  std::string_view key;
  std::string_view deflt;
  bool trimmed = true;
};

namespace keys {
// Mirrored in memory (UserSettings).
inline constexpr SettingKey Control{kSettingsSection, "Control", "-1"};
inline constexpr SettingKey Advice{kSettingsSection, "Advice", "-1"};
inline constexpr SettingKey FormControl{kSettingsSection, "FormControl", "-1"};
inline constexpr SettingKey Date{kSettingsSection, "Date", "-1"};
inline constexpr SettingKey Name{kSettingsSection, "Name", "-1"};
inline constexpr SettingKey User{kSettingsSection, "User", ""};
inline constexpr SettingKey DataChange{kSettingsSection, "DataChange", "-1"};
inline constexpr SettingKey InsertSpecialist{kSettingsSection, "InsertSpecialist", "-1"};
inline constexpr SettingKey Insider{kSettingsSection, "Insider", "-1"};
inline constexpr SettingKey Show{kSettingsSection, "Show", "-1"};
inline constexpr SettingKey Print{kSettingsSection, "Print", "-1"};
inline constexpr SettingKey Edit{kSettingsSection, "Edit", "WRITE"};
inline constexpr SettingKey GreyScale{kSettingsSection, "GreyScale", "0"};
inline constexpr SettingKey ShowMessage{kSettingsSection, "ShowMessage", "-1"};
inline constexpr SettingKey ImplicDirectory{kSettingsSection, "ImplicDirectory", "0"};
inline constexpr SettingKey FormPosition{kSettingsSection, "FormPosition", "-1"};
inline constexpr SettingKey VolumeInput{kSettingsSection, "VolumeInput", "0"};
inline constexpr SettingKey ImplicitShading{kSettingsSection, "ImplicitShading", "-1"};
inline constexpr SettingKey ImplicitShadingWalls{kSettingsSection, "ImplicitShadingWalls", "-1"};

// Read where they are used.
inline constexpr SettingKey SpecType{kSettingsSection, "SpecType", "0"};
inline constexpr SettingKey SpecNameP{kSettingsSection, "SpecNameP", ""};
inline constexpr SettingKey SpecAuthorizP{kSettingsSection, "SpecAuthorizP", ""};
inline constexpr SettingKey SpecTelephoneP{kSettingsSection, "SpecTelephoneP", ""};
inline constexpr SettingKey SpecEmailP{kSettingsSection, "SpecEmailP", ""};
inline constexpr SettingKey SpecNameC{kSettingsSection, "SpecNameC", ""};
inline constexpr SettingKey SpecAuthorizC{kSettingsSection, "SpecAuthorizC", ""};
inline constexpr SettingKey SpecTelephoneC{kSettingsSection, "SpecTelephoneC", ""};
inline constexpr SettingKey SpecEmailC{kSettingsSection, "SpecEmailC", ""};
inline constexpr SettingKey SpecRespPerson{kSettingsSection, "SpecRespPerson", ""};
inline constexpr SettingKey SpecRespPersAuth{kSettingsSection, "SpecRespPersAuth", ""};
inline constexpr SettingKey UseSpecSignature{kSettingsSection, "UseSpecSignature", "0"};
inline constexpr SettingKey SpecSignature{kSettingsSection, "SpecSignature", ""};
inline constexpr SettingKey UseSpecSignatureLastPage{kSettingsSection, "UseSpecSignatureLastPage", "0"};
inline constexpr SettingKey SpecSignatureLastPage{kSettingsSection, "SpecSignatureLastPage", ""};
inline constexpr SettingKey InsertDesigner{kSettingsSection, "InsertDesigner", "0"};
inline constexpr SettingKey MainDesigner{kSettingsSection, "MainDesigner", ""};
inline constexpr SettingKey ID_MainDesigner{kSettingsSection, "ID_MainDesigner", ""};
inline constexpr SettingKey ResponsibleDesigner{kSettingsSection, "ResponsibleDesigner", ""};
inline constexpr SettingKey ID_RespDesigner{kSettingsSection, "ID_RespDesigner", ""};
inline constexpr SettingKey InsertCatName{kSettingsSection, "InsertCatName", "0"};
inline constexpr SettingKey ShowReportOptions{kSettingsSection, "ShowReportOptions", "-1"};
inline constexpr SettingKey ShowDirectiveEval{kSettingsSection, "ShowDirectiveEval", "-1"};
inline constexpr SettingKey UseLastPathToImage{kSettingsSection, "UseLastPathToImage", "0"};
inline constexpr SettingKey UseFixedPathToImage{kSettingsSection, "UseFixedPathToImage", "0"};
inline constexpr SettingKey FixedPathToImage{kSettingsSection, "FixedPathToImage", ""};
inline constexpr SettingKey Background{kSettingsSection, "Background", "2"};
inline constexpr SettingKey BackgroundName{kSettingsSection, "BackgroundName", "", false};
inline constexpr SettingKey CenterName{kSettingsSection, "CenterName", "1"};
inline constexpr SettingKey ZorodorName{kSettingsSection, "ZorodorName", "-1"};
inline constexpr SettingKey ZorodorAddress{kSettingsSection, "ZorodorAddress", "-1"};
inline constexpr SettingKey ZorodorShading{kSettingsSection, "ZorodorShading", "0"};
inline constexpr SettingKey UseLastData{kLastDataBlindsSection, "UseLastData", "0"};

// Owned by the start-up and the main window.
inline constexpr SettingKey FirstStart{kSettingsSection, "FirstStart", "0"};
inline constexpr SettingKey FirstDialog{kSettingsSection, "FirstDialog", "0"};
inline constexpr SettingKey DirDat{kSettingsSection, "DirDat", "TRUE"};
}  // namespace keys

// A whole number within [low, high], blanks and a plus sign before it allowed; nullopt for anything else.
std::optional<long> ParseWhole(std::string_view text, long low, long high);
// The stored text, or the key's default when it is missing.
std::string ReadText(const SettingsStore& store, const SettingKey& key);
// A 16-bit whole number. A text that is not one (a hand-edited store) reads as the default.
std::int16_t ReadInt16(const SettingsStore& store, const SettingKey& key);
// A switch: on when the number is not 0.
bool ReadSwitch(const SettingsStore& store, const SettingKey& key);
// A byte 0..255; anything else reads as the default.
std::uint8_t ReadByte(const SettingsStore& store, const SettingKey& key);
// "User": the text before the first comma.
std::string ReadUserName(const SettingsStore& store);

// Writers in the stored forms; false when the store could not be written.
[[nodiscard]] bool WriteSwitch(SettingsStore& store, const SettingKey& key, bool on);       // -1 / 0
[[nodiscard]] bool WriteCheckBox(SettingsStore& store, const SettingKey& key, bool ticked);  // 1 / 0
[[nodiscard]] bool WriteNumber(SettingsStore& store, const SettingKey& key, int value);
// Trimmed of leading and trailing blanks unless the key says otherwise.
[[nodiscard]] bool WriteText(SettingsStore& store, const SettingKey& key, std::string_view text);

// The options the main window reads once at start-up and the options dialog updates.
struct UserSettings {
  bool CheckLimits = true;            // "Control"
  bool ShowAdvice = true;             // "Advice"
  bool CheckFormsOnClose = true;      // "FormControl"
  bool InsertDate = true;             // "Date"
  bool InsertName = true;             // "Name"
  std::string UserName;               // "User"
  bool DataChangeCheck = true;        // "DataChange"
  bool InsertSpecialist = true;       // "InsertSpecialist"
  bool InsiderSetting = true;         // "Insider"
  bool ShowSetting = true;            // "Show"
  bool PrintSetting = true;           // "Print"
  std::string ViewerChoice = "WRITE"; // "Edit"
  bool GreyScale = false;             // "GreyScale"
  bool ShowMessages = true;           // "ShowMessage"
  bool UseImplicitDirectory = false;  // "ImplicDirectory"
  std::int16_t FormPositionMode = -1; // "FormPosition": -1 last position, 0 centred, 1 main window's corner
  std::uint8_t VolumeInput = 0;       // "VolumeInput"
  bool ImplicitShading = true;        // "ImplicitShading"
  bool ImplicitShadingWalls = true;   // "ImplicitShadingWalls"
};

// Reads the mirrored keys with their defaults.
UserSettings ReadUserSettings(const SettingsStore& store);
// Writes the mirrored keys in their stored forms; false when any could not be written.
[[nodiscard]] bool WriteUserSettings(SettingsStore& store, const UserSettings& settings);

}  // namespace shell
