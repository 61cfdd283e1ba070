/*
 * Resolves a path to an existing entry that is not a directory. The exact path is tried first;
 * after that the folder's names, from a held table or else from a directory scan, go through one
 * shared choice.
 */
#include "common/records/file_in_other_letters.h"

#include <string>
#include <system_error>

#include "common/records/record_read_cache.h"
#include "platform/text/utf8.h"

namespace common::records {
namespace fs = std::filesystem;
namespace {

// A status error counts as no file. Symbolic links are followed, so a link to a directory is
// refused.
bool is_file(const fs::path& path) {
  std::error_code ec;
  const auto status = fs::status(path, ec);
  return !ec && fs::exists(status) && !fs::is_directory(status);
}

}  // namespace

std::optional<fs::path> find_file_ignoring_case(const fs::path& path) {
  if (path.empty()) return std::nullopt;
  if (is_file(path)) return path;
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  const std::string wanted = path.filename().string();
  std::optional<fs::path> best;
  const auto take = [&](const fs::path& entry) {
    // Scan order is unspecified, so the smallest name wins: "DUM.dt6" before "Dum.dt6". A bare
    // name is answered with a bare name, without "./".
    if (!best || entry.filename() < best->filename()) best = path.has_parent_path() ? entry : entry.filename();
  };
  if (std::shared_ptr<const detail::FolderNames> names; detail::held_folder_names(folder, names)) {
    const auto [first, last] = names->equal_range(platform::text::to_lower(wanted));
    for (auto it = first; it != last; ++it)
      if (const fs::path entry = folder / it->second; platform::text::equal_ignoring_case(it->second, wanted) && is_file(entry))
        take(entry);
    return best;
  }
  std::error_code ec;
  // An unreadable folder yields no entries; an error midway keeps the best so far.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& entry = it->path();
    if (platform::text::equal_ignoring_case(entry.filename().string(), wanted) && is_file(entry)) take(entry);
  }
  return best;
}

fs::path file_as_it_stands(const fs::path& path) { return find_file_ignoring_case(path).value_or(path); }

}  // namespace common::records
