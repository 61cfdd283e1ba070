#include "common/file_name_check.h"

#include <algorithm>

namespace common {
namespace {

bool isRefusedCharacter(unsigned char c) { return c < 0x20 || c == 0x7F || c == '/' || c == '\\' || c == ':'; }

}  // namespace

bool IsValidFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  return std::none_of(name.begin(), name.end(), [](char c) { return isRefusedCharacter(static_cast<unsigned char>(c)); });
}

std::optional<std::filesystem::path> JoinCheckedName(const std::filesystem::path& folder, std::string_view name) {
  if (!IsValidFileName(name)) return std::nullopt;
  const std::filesystem::path joined = (folder / std::filesystem::path(std::string(name))).lexically_normal();
  // The entry must be a direct child of the folder, whatever the folder's own spelling.
  if (joined.parent_path() != (folder / "x").lexically_normal().parent_path()) return std::nullopt;
  return folder / std::string(name);
}

}  // namespace common
