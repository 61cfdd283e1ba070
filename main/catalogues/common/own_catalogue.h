// own_catalogue.h: where the user's own catalogue lives. The program folder is read only once
// installed, so a shipped catalogue is never written: the own catalogue starts as a copy of the
// shipped empty one in the user's folder, and a setting that still points the own catalogue at the
// program folder is moved to the user's data folder, the file copied there once.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/settings/settings_store.h"

namespace catalogues {

// Where an own catalogue's folder is stored and the file name the system knows it by.
struct OwnCatalogue {
  std::string_view section;  // "Catalogue Directory"
  std::string_view key;      // "UserCatDirectory"
  std::string_view file;     // "vivur32.mdb"
};

// Makes sure the own catalogue exists where the user can write it and returns its folder:
// - a folder equal to the program folder is replaced by the user's data folder (the setting too);
// - a file missing there (found regardless of letter case) starts as a copy of the program folder's
//   shipped file of the same name, written under a temporary name and renamed.
// The folder is returned unchanged when nothing could be copied (the caller's existence test then
// reports the missing catalogue).
std::string PrepareOwnCatalogue(platform::settings::SettingsStore& store, const OwnCatalogue& own,
                                const std::string& folder, const std::string& program_folder,
                                const std::string& user_folder);

// The same for a catalogue that is a folder of files (the hourly climate sets, the usage profiles):
// a folder equal to `shipped_folder` is replaced by `user_folder` (the setting too), which is created
// and seeded once with the shipped folder's files of the given extensions (".csv" unless told
// otherwise) when it does not exist yet. The folder is returned unchanged when the seed could not be made.
std::string PrepareOwnCatalogueFolder(platform::settings::SettingsStore& store, std::string_view section,
                                      std::string_view key, const std::string& folder,
                                      const std::string& shipped_folder, const std::string& user_folder,
                                      std::initializer_list<std::string_view> extensions = {".csv"});

// Copies `source` to `target` through a temporary file beside the target; false on any failure, the
// target then untouched.
[[nodiscard]] bool CopyCatalogueFile(const std::filesystem::path& source, const std::filesystem::path& target);

}  // namespace catalogues
