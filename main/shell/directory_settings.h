// directory_settings.h: the folders the main program works with (task data, working copies, each
// catalogue), read from the per-user settings at the main window's load, tested, repaired to their
// defaults when they no longer exist, and written back, so that afterwards every folder names one
// that existed or else its default. The folders a user writes into (task data, working copies, own
// catalogues) default to the user's data folder, never to the program folder, which is read only once
// installed; the data and work directories are created there when missing.
#pragma once

#include <string>

#include "main/shell/user_settings.h"

namespace shell {

struct Directories {
  bool UseWorkDirectory = false;
  std::string DataDirectory;
  std::string WorkDirectory;
  std::string MaterialCatalogueDir;
  std::string UserMaterialCatalogueDir;
  std::string ConstructionCatalogueDir;
  std::string UserConstructionCatalogueDir;
  std::string BoundaryCatalogueDir;
  std::string ThermalBridgeCatalogueDir;
  std::string UsageProfileCatalogueDir;
  std::string HourlyClimateDir;
  std::string PvCatalogueDir;
  // False when the data directory neither exists nor could be created, or cannot be written to.
  bool DataDirectoryWritable = true;
};

// The folder names under the program folder and the user's data folder.
inline constexpr std::string_view kDataFolder = "DAT";
inline constexpr std::string_view kWorkFolder = "TemporaryFiles";
inline constexpr std::string_view kThermalBridgeFolder = "CTB";
inline constexpr std::string_view kUsageProfileFolder = "HPU";
inline constexpr std::string_view kHourlyClimateFolder = "RKR";

// Reads, repairs and stores every directory setting in the load order: data and work directories,
// material, construction and boundary catalogues, the sun directory (settings only), thermal bridges,
// usage profiles, hourly climate data, photovoltaic panels. Neither folder has a trailing separator.
Directories ReadDirectorySettings(SettingsStore& store, const std::string& program_folder,
                                  const std::string& user_folder);

// Whether the folder exists and a file can be made in it.
[[nodiscard]] bool FolderIsWritable(const std::string& folder);

}  // namespace shell
