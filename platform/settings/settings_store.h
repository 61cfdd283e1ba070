// settings_store.h: the per-user settings (the registry's stand-in): application key / section /
// key / text value. Each application key is one UTF-8 INI file "<application key>.ini" in the
// settings folder. Section and key names compare without regard to ASCII letter case; values are
// kept exactly, whatever text they hold.
//
// Every call reads the file afresh, so several programs of the system share their settings as they
// would through the registry. Changes are written atomically under a lock: a crash mid-write leaves
// the previous file, and two programs saving at once do not lose each other's values. A damaged
// file is read as far as it can be; the next save rewrites it from what was readable.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/settings/ini_document.h"

namespace platform::settings {

class SettingsStore {
 public:
  explicit SettingsStore(std::filesystem::path folder);

  // KALORIN_CONFIG_DIR when set, else $XDG_CONFIG_HOME/kalorin2023, else ~/.config/kalorin2023.
  static SettingsStore for_user();
  static std::filesystem::path user_folder();

  const std::filesystem::path& folder() const { return folder_; }
  std::filesystem::path file_for(std::string_view application) const;

  // The stored value, or deflt when there is none (or the file cannot be read).
  std::string get(std::string_view application, std::string_view section, std::string_view key,
                  std::string_view deflt = {}) const;

  // Creates the folder, file and section as needed. False when the key is empty or the file cannot
  // be written.
  [[nodiscard]] bool save(std::string_view application, std::string_view section, std::string_view key,
                          std::string_view value);

  // True when the key (the section) is gone afterwards, also when it never existed; false only when
  // the file cannot be written.
  [[nodiscard]] bool delete_key(std::string_view application, std::string_view section, std::string_view key);
  [[nodiscard]] bool delete_section(std::string_view application, std::string_view section);

  // Several changes of one application key as one locked read-modify-write: `change` gets the
  // document as stored and returns whether it changed it. False only when the file cannot be written.
  [[nodiscard]] bool edit(std::string_view application, const std::function<bool(IniDocument&)>& change);
  // The whole document of the application key as stored (empty when there is none).
  IniDocument document(std::string_view application) const { return read(application); }

  // The section's keys and values in the order they were first saved; empty when there is none.
  std::vector<IniEntry> list_section(std::string_view application, std::string_view section) const;

 private:
  IniDocument read(std::string_view application) const;
  template <class Change>
  bool update(std::string_view application, Change&& change);

  std::filesystem::path folder_;
};

}  // namespace platform::settings
