#include "common/file_name_lookup.h"

#include <string>
#include <system_error>

#include "common/file_paths.h"

namespace common {
namespace fs = std::filesystem;

std::optional<fs::path> FindFileIgnoringCase(const fs::path& path) {
  if (path.empty()) return std::nullopt;
  std::error_code ec;
  if (fs::exists(path, ec)) return path;
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  const std::string wanted = UpperCaseText(path.filename().string());
  std::optional<fs::path> best;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& entry = it->path();
    if (UpperCaseText(entry.filename().string()) != wanted) continue;
    if (!best || entry.filename() < best->filename()) best = path.has_parent_path() ? entry : entry.filename();
  }
  return best;
}

}  // namespace common
