/*
 * Takes the first of three environment variables that is set and not empty, read anew on each
 * call, else the system's temporary folder.
 */
#include "common/user_data_folder.h"

#include <cstdlib>

namespace common {
namespace {

const char* non_empty_env(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? value : nullptr;
}

}  // namespace

std::filesystem::path user_data_folder() {
  // Taken as it stands; the other choices get a folder of their own appended.
  if (const char* own = non_empty_env("KALORIN_DATA_DIR")) return own;
  if (const char* xdg = non_empty_env("XDG_DATA_HOME")) return std::filesystem::path(xdg) / "kalorin2023";
  if (const char* home = non_empty_env("HOME"))
    return std::filesystem::path(home) / ".local" / "share" / "kalorin2023";
  return std::filesystem::temp_directory_path() / "kalorin2023";
}

}  // namespace common
