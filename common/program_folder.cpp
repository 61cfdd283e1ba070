/*
 * Decides which folder the shipped data is read from and builds paths on top of it. The public
 * functions all start from program_folder, so a change in its order of choice moves them together.
 * The choice is not cached but made again on each call.
 */
#include "common/program_folder.h"

#include <cstdlib>
#include <system_error>

#include "common/file_name_lookup.h"

namespace common {
namespace {

std::filesystem::path installed_share_folder() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  // Two steps up leave the executable's folder: /opt/app/bin/viewer gives /opt/app, then its share
  // folder.
  return exe.parent_path().parent_path() / "share" / "kalorin2023";
}

}  // namespace

std::filesystem::path program_folder() {
  // A set value wins without a check that the folder exists; an empty one counts as unset.
  if (const char* home = std::getenv("KALORIN_HOME"); home != nullptr && *home != '\0') return home;
  std::error_code ec;
  if (auto share = installed_share_folder(); !share.empty() && std::filesystem::is_directory(share, ec))
    return share;
  return KALORIN_SOURCE_RESOURCES;
}

std::optional<std::filesystem::path> FindShippedFile(std::string_view name) {
  if (auto found = FindFileIgnoringCase(program_folder() / name)) return found;
  return FindFileIgnoringCase(std::filesystem::path(KALORIN_BUILT_CATALOGUES) / name);
}

std::filesystem::path ToolbarPictureFolder() { return program_folder() / "images" / "toolbar"; }

std::string ToolbarPicturePath(std::string_view file) { return (ToolbarPictureFolder() / file).string(); }

std::string StandardPanelPicturePath() { return (program_folder() / "images" / "panel" / "standard.png").string(); }

}  // namespace common
