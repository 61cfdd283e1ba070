// directory_settings.cpp: reading and repairing the directory settings.
#include "main/shell/directory_settings.h"

#include <unistd.h>

#include <filesystem>
#include <optional>
#include <system_error>

namespace shell {
namespace {

namespace fs = std::filesystem;

// Whether the path names an existing entry, folder or plain file; nullopt when the test itself
// fails (a malformed path, a folder that cannot be searched).
std::optional<bool> Exists(const std::string& path) {
  // An unset path counts as missing, which lets the callers put their default in its place.
  if (path.empty()) return false;
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  // These two codes simply mean that nothing is there, so they fall through to false; any other
  // one, such as a name too long, leaves the question open.
  if (error && error != std::errc::no_such_file_or_directory && error != std::errc::not_a_directory)
    return std::nullopt;
  return fs::exists(status);
}

std::string Under(const std::string& folder, std::string_view name) {
  return folder + std::string(1, fs::path::preferred_separator) + std::string(name);
}

struct DirKey {
  std::string_view section;
  std::string_view key;
};

// Read, take the default when the folder is missing or cannot be tested, write back.
std::string ReadCatalogueDirectory(SettingsStore& store, DirKey key, const std::string& deflt) {
  std::string value = store.get(kAppKey, key.section, key.key, deflt);
  const auto exists = Exists(value);
  // Missing and untestable are treated alike, and the value is saved either way, so a folder that
  // is only unreachable for the moment loses its setting here. The default itself is neither
  // tested nor created.
  if (!exists || !*exists) value = deflt;
  (void)store.save(kAppKey, key.section, key.key, value);
  return value;
}

// Creates the default folder (with the user's data folder above it) when it is missing.
std::optional<bool> CreateWhenMissing(const std::string& folder) {
  // After creating, the folder is tested again; a failed creation gives nullopt, so a caller sees
  // it the same way as a folder that cannot be tested.
  auto exists = Exists(folder);
  if (exists && !*exists) {
    std::error_code error;
    fs::create_directories(folder, error);
    exists = error ? std::nullopt : Exists(folder);
  }
  return exists;
}

void ReadDataAndWorkDirectories(SettingsStore& store, const std::string& u, Directories& d) {
  // Only the exact text True switches it on; the setting is read and never written back.
  d.UseWorkDirectory = store.get(kAppKey, "Work Directory", "Operation", "False") == "True";

  const std::string data_default = Under(u, kDataFolder);
  d.DataDirectory = store.get(kAppKey, "Data Directory", "Directory", data_default);
  if (const auto exists = Exists(d.DataDirectory); !exists) {
    d.DataDirectory = data_default;  // this run only: the stored value stays
  } else {
    if (!*exists) d.DataDirectory = data_default;
    // Compares with the default instead of asking whether a replacement took place, so a stored
    // default that has since been deleted is made again too. A failed creation shows up only in
    // DataDirectoryWritable below.
    if (d.DataDirectory == data_default) (void)CreateWhenMissing(data_default);
    (void)store.save(kAppKey, "Data Directory", "Directory", d.DataDirectory);
  }
  d.DataDirectoryWritable = FolderIsWritable(d.DataDirectory);

  const std::string work_default = Under(u, kWorkFolder);
  d.WorkDirectory = store.get(kAppKey, "Work Directory", "Directory", work_default);
  auto exists = Exists(d.WorkDirectory);
  // Unlike the data folder, a replacement is saved only once it exists: a failed creation sets
  // exists to nullopt and takes the early return below, leaving the stored value for the next
  // start.
  if (exists && !*exists) {
    d.WorkDirectory = work_default;
    exists = CreateWhenMissing(d.WorkDirectory);
  }
  if (!exists) {
    d.WorkDirectory = work_default;  // neither created nor stored
    return;
  }
  (void)store.save(kAppKey, "Work Directory", "Directory", d.WorkDirectory);
}

}  // namespace

bool FolderIsWritable(const std::string& folder) {
  std::error_code error;
  // Making a file in a folder needs both write and search permission on it, hence the two flags.
  return !folder.empty() && fs::is_directory(folder, error) && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

Directories ReadDirectorySettings(SettingsStore& store, const std::string& p, const std::string& u) {
  Directories d;
  ReadDataAndWorkDirectories(store, u, d);
  d.MaterialCatalogueDir = ReadCatalogueDirectory(store, {"Catalogue Directory", "CatDirectory"}, p);
  d.UserMaterialCatalogueDir = ReadCatalogueDirectory(store, {"Catalogue Directory", "UserCatDirectory"}, u);
  d.ConstructionCatalogueDir =
      ReadCatalogueDirectory(store, {"Windows Catalogue Directory", "WinCatDirectory"}, p);
  d.UserConstructionCatalogueDir =
      ReadCatalogueDirectory(store, {"Windows Catalogue Directory", "UserWinCatDirectory"}, u);
  d.BoundaryCatalogueDir = ReadCatalogueDirectory(store, {"Boundary Directory", "BDirectory"}, p);
  (void)ReadCatalogueDirectory(store, {"Sun Directory", "Directory"}, p);
  // The subfolders of the program folder are only named here; when CTB is absent its path is still
  // stored and returned.
  d.ThermalBridgeCatalogueDir =
      ReadCatalogueDirectory(store, {"Thermal Bridges Directory", "Directory"}, Under(p, kThermalBridgeFolder));
  d.UsageProfileCatalogueDir = ReadCatalogueDirectory(store, {"User Behaviour Catalogue Directory", "Directory"},
                                                      Under(p, kUsageProfileFolder));
  d.HourlyClimateDir =
      ReadCatalogueDirectory(store, {"Hourly Data Directory", "Directory"}, Under(p, kHourlyClimateFolder));
  d.PvCatalogueDir = ReadCatalogueDirectory(store, {"PVCat Directory", "Directory"}, p);
  return d;
}

}  // namespace shell
