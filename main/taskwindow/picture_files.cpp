// picture_files.cpp: picture folders from the settings and the proportional preview.
#include "main/taskwindow/picture_files.h"

#include <filesystem>

#include "common/file_paths.h"
#include "main/shell/user_settings.h"

namespace taskwindow {
namespace {

constexpr shell::SettingKey kPathToImage{shell::kSettingsSection, "PathToImage", ""};

// Only blanks are cut, at both ends: "  a b " gives "a b", and a text of blanks alone gives "",
// which the callers take as no folder set.
std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

bool Switched(const shell::SettingsStore& store, const shell::SettingKey& key) {
  return shell::ReadInt16(store, key) != 0;
}

}  // namespace

std::string PictureDialogFolder(const shell::SettingsStore& store, const shell::ShellState& state,
                                const std::string& task_base) {
  const std::string last = Trimmed(shell::ReadText(store, kPathToImage));
  // A folder that no longer exists does not end the search; the next source is tried instead.
  if (!last.empty() && Switched(store, shell::keys::UseLastPathToImage) && common::DirectoryExists(last)) return last;
  const std::string fixed = Trimmed(shell::ReadText(store, shell::keys::FixedPathToImage));
  if (!fixed.empty() && Switched(store, shell::keys::UseFixedPathToImage) && common::DirectoryExists(fixed))
    return fixed;
  // Unlike the two folders above, the data directory is returned without a check that it exists.
  if (state.options.UseImplicitDirectory) return state.dirs.DataDirectory;
  return std::filesystem::path(task_base).parent_path().string();
}

void RememberPictureFolder(shell::SettingsStore& store, const std::string& chosen) {
  // The cut keeps the separator: "/home/a/house.png" stores "/home/a/". A bare file name stores an
  // empty text, so the next PictureDialogFolder call passes over the last folder.
  const auto separator = chosen.find_last_of(std::filesystem::path::preferred_separator);
  (void)shell::WriteText(store, kPathToImage, separator == std::string::npos ? "" : chosen.substr(0, separator + 1));
}

}  // namespace taskwindow
