// settings_store.cpp: the settings folder, reading a settings file and the locked, atomic updates.
#include "platform/settings/settings_store.h"

#include <cstdlib>
#include <fstream>
#include <pwd.h>
#include <sstream>
#include <system_error>
#include <unistd.h>

#include "platform/settings/atomic_file.h"

namespace platform::settings {
namespace {

// An empty HOME counts as unset; the user's password entry comes next, and the current folder is
// the last resort.
std::filesystem::path home_folder() {
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
  if (const passwd* pw = ::getpwuid(::getuid()); pw != nullptr && pw->pw_dir != nullptr) return pw->pw_dir;
  return ".";
}

// An application key as a file name: a path separator or NUL cannot lead out of the folder.
std::string file_name_for(std::string_view application) {
  std::string name(application);
  for (char& c : name) {
    if (c == '/' || c == '\0') c = '_';
  }
  // "../escape" has become ".._escape" by now and needs no prefix; ".." turns into "_.." and an
  // empty key into "_".
  if (name.empty() || name == "." || name == "..") name = "_" + name;
  return name + ".ini";
}

// Temporary files of writers that crashed before their rename. Only called under the file's lock, when
// no other writer of the file can be at work.
void remove_stale_temp_files(const std::filesystem::path& file) {
  const std::string prefix = file.filename().string() + ".tmp";
  std::error_code ec;
  // A folder that cannot be opened gives an empty iteration, so the clean-up is skipped and the
  // update goes on.
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), ec)) {
    const std::string name = entry.path().filename().string();
    // Prefix and exact length must both match, which spares the lock file and the files of other
    // application keys.
    if (name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0) {
      std::filesystem::remove(entry.path(), ec);
    }
  }
}

}  // namespace

SettingsStore::SettingsStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::filesystem::path SettingsStore::user_folder() {
  // This folder is used as it is, without a subfolder. Here and below, a variable set to nothing
  // counts as unset.
  if (const char* dir = std::getenv("KALORIN_CONFIG_DIR"); dir != nullptr && *dir != '\0') return dir;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && *xdg != '\0') {
    return std::filesystem::path(xdg) / "kalorin2023";
  }
  return home_folder() / ".config" / "kalorin2023";
}

SettingsStore SettingsStore::for_user() { return SettingsStore(user_folder()); }

std::filesystem::path SettingsStore::file_for(std::string_view application) const {
  return folder_ / file_name_for(application);
}

// Takes no lock and relies on the atomic replacement in update to find a whole file. A file that
// cannot be opened gives an empty document, which callers see as missing values.
IniDocument SettingsStore::read(std::string_view application) const {
  std::ifstream in(file_for(application), std::ios::binary);
  if (!in) return {};
  std::ostringstream text;
  text << in.rdbuf();
  return IniDocument::parse(text.str());
}

// The one path for changes: save, the deletions and edit differ only in the change they pass in.
// It returns whether it altered the document.
template <class Change>
bool SettingsStore::update(std::string_view application, Change&& change) {
  std::error_code ec;
  // The error is not looked at here, because without the folder the lock file cannot be created
  // and the call returns false below.
  std::filesystem::create_directories(folder_, ec);
  const std::filesystem::path file = file_for(application);
  std::filesystem::path lock_file = file;
  // The lock has a file of its own, since the settings file itself is replaced by an update.
  lock_file += ".lock";
  const FileLock lock(lock_file);
  if (!lock.locked()) return false;
  remove_stale_temp_files(file);
  // Reading must come after locking. Two writers that both read first would start from the same
  // text, and the later one would drop the other's value.
  IniDocument doc = read(application);
  if (!change(doc)) return true;  // nothing to change
  return replace_file_atomically(file, doc.serialise(), NewFileMode::kOwnerOnly);
}

std::string SettingsStore::get(std::string_view application, std::string_view section, std::string_view key,
                               std::string_view deflt) const {
  return read(application).value(section, key).value_or(std::string(deflt));
}

bool SettingsStore::save(std::string_view application, std::string_view section, std::string_view key,
                         std::string_view value) {
  // A line that starts with "=" is skipped by parse, so a value under an empty key could not be
  // read back.
  if (key.empty()) return false;
  return update(application, [&](IniDocument& doc) {
    // A missing value equals no text, so saving "" under a new key still writes the entry.
    if (doc.value(section, key) == value) return false;
    doc.set(section, key, value);
    return true;
  });
}

bool SettingsStore::delete_key(std::string_view application, std::string_view section, std::string_view key) {
  // erase_key returns false for a missing key; update takes that as nothing to change and reports
  // success without writing.
  return update(application, [&](IniDocument& doc) { return doc.erase_key(section, key); });
}

bool SettingsStore::edit(std::string_view application, const std::function<bool(IniDocument&)>& change) {
  return update(application, change);
}

bool SettingsStore::delete_section(std::string_view application, std::string_view section) {
  return update(application, [&](IniDocument& doc) { return doc.erase_section(section); });
}

std::vector<IniEntry> SettingsStore::list_section(std::string_view application, std::string_view section) const {
  const IniDocument doc = read(application);
  const IniSection* s = doc.section(section);
  // The entries are copied, because doc ends with this call.
  return s ? s->entries : std::vector<IniEntry>{};
}

}  // namespace platform::settings
