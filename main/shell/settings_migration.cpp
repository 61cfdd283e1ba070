// settings_migration.cpp: taking over the previous version's settings.
#include "main/shell/settings_migration.h"

#include <limits>
#include <string>

namespace shell {
namespace {

// Reads a key of the source application and writes this version's keys.
class Copier {
 public:
  Copier(SettingsStore& store, std::string source) : store_(store), source_(std::move(source)) {}

  // A 16-bit number (an unconvertible text counts as the default), written back as decimal text.
  std::int16_t Number(std::string_view key, std::int16_t deflt, std::string_view target = {}) {
    const std::int16_t value = static_cast<std::int16_t>(
        Whole(key, deflt, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
    Write(target.empty() ? key : target, std::to_string(value));
    return value;
  }
  std::uint8_t Byte(std::string_view key, std::uint8_t deflt) {
    const auto value = static_cast<std::uint8_t>(Whole(key, deflt, 0, 255));
    Write(key, std::to_string(value));
    return value;
  }
  std::string Text(std::string_view key, std::string_view deflt = {}, std::string_view target = {}) {
    std::string value = store_.get(source_, kSettingsSection, key, deflt);
    Write(target.empty() ? key : target, value);
    return value;
  }
  std::int16_t Read(std::string_view key, std::int16_t deflt) {
    return static_cast<std::int16_t>(
        Whole(key, deflt, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
  }
  void Write(std::string_view key, std::string_view value) {
    (void)store_.save(kAppKey, kSettingsSection, key, value);
  }

 private:
  // The stored forms of this version's own reads, so "+1" or " 1 " mean what they mean elsewhere.
  long Whole(std::string_view key, long deflt, long low, long high) const {
    return ParseWhole(store_.get(source_, kSettingsSection, key), low, high).value_or(deflt);
  }

  SettingsStore& store_;
  std::string source_;
};

void CopySpecialist(Copier& c) {
  const bool company = c.Read("SpecCompany", 0) == 1;
  const char* suffix = company ? "C" : "P";
  for (const char* key : {"SpecName", "SpecAuthoriz", "SpecTelephone", "SpecEmail"})
    (void)c.Text(key, {}, std::string(key) + suffix);
  c.Write("SpecType", company ? "1" : "0");
  (void)c.Text("SpecRespPerson");
  (void)c.Text("SpecRespPersAuth");
}

void CopyRest(Copier& c) {
  (void)c.Number("ZorodorName", -1);
  (void)c.Number("ZorodorAddress", -1);
  (void)c.Number("ZorodorShading", 0);
  (void)c.Text("SpecSignature");
  (void)c.Text("SpecSignatureLastPage");
  const std::int16_t signature = c.Number("UseSpecSignature", 0);
  c.Write("UseSpecSignatureLastPage", std::to_string(signature));
  (void)c.Number("InsertDesigner", 0);
  for (const char* key : {"MainDesigner", "ID_MainDesigner", "ResponsibleDesigner", "ID_RespDesigner"})
    (void)c.Text(key);
  (void)c.Number("InsertCatName", 0);
  (void)c.Number("ShowDirectiveEval", -1);
  (void)c.Number("ShowReportOptions", -1);
  (void)c.Number("UseLastPathToImage", 0);
}

}  // namespace

std::string MigrationSource(const SettingsStore& store) {
  const std::string dir = store.get("Kalorin2021", "Data Directory", "Directory");
  return dir.find_first_not_of(' ') != std::string::npos ? "Kalorin2021" : "Kalorin2020";
}

void MigrateSettings(SettingsStore& store, UserSettings& s) {
  Copier c(store, MigrationSource(store));
  s.CheckLimits = c.Number("Control", -1) != 0;
  s.ShowAdvice = c.Number("Advice", -1) != 0;
  s.CheckFormsOnClose = c.Number("FormControl", -1) != 0;
  s.InsertDate = c.Number("Date", -1) != 0;
  s.InsertName = c.Number("Name", -1) != 0;
  s.UserName = c.Text("User");
  s.DataChangeCheck = c.Number("DataChange", -1) != 0;
  s.InsertSpecialist = c.Number("InsertSpecialist", -1) != 0;
  CopySpecialist(c);
  s.InsiderSetting = c.Number("Insider", -1) != 0;
  s.ShowSetting = c.Number("Show", -1) != 0;
  s.PrintSetting = c.Number("Print", -1) != 0;
  s.ViewerChoice = c.Text("Edit", "WRITE");
  s.GreyScale = c.Number("GreyScale", 0) != 0;
  s.ShowMessages = c.Number("ShowMessage", -1) != 0;
  s.UseImplicitDirectory = c.Number("ImplicDirectory", 0) != 0;
  s.FormPositionMode = c.Number("FormPosition", -1);
  s.VolumeInput = c.Byte("VolumeInput", 0);
  s.ImplicitShading = c.Number("ImplicitShading", -1) != 0;
  s.ImplicitShadingWalls = c.Number("ImplicitShadingWalls", -1) != 0;
  CopyRest(c);
}

}  // namespace shell
