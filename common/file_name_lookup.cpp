/*
 * Finds, deletes and moves files whose letter case on disk may differ from the name asked for.
 * FolderFiles fills two maps from a single listing; find() tries the exact name first, then the
 * lower-case one. The maps are not refreshed afterwards.
 */
#include "common/file_name_lookup.h"

#include <string>
#include <system_error>

#include "common/file_paths.h"
#include "common/records/file_in_other_letters.h"
#include "platform/text/utf8.h"

namespace common {
namespace fs = std::filesystem;

std::optional<fs::path> FindFileIgnoringCase(const fs::path& path) { return records::find_file_ignoring_case(path); }

FolderFiles::FolderFiles(const fs::path& folder) : folder_(folder.empty() ? fs::path(".") : folder) {
  std::error_code ec;
  for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
    const auto status = it->status(ec);
    // A failed status skips this entry alone: increment() sets ec afresh before the loop tests it.
    if (ec || !fs::exists(status) || fs::is_directory(status)) continue;
    const std::string name = it->path().filename().string();
    exact_.emplace(name, name);
    auto [entry, added] = folded_.emplace(platform::text::to_lower(name), name);
    // Listing order is unspecified, so of "A.out" and "a.out" the smaller, "A.out", is kept
    // whichever comes first.
    if (!added && name < entry->second) entry->second = name;
  }
}

std::optional<fs::path> FolderFiles::find(const fs::path& path) const {
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  if (folder != folder_) return FindFileIgnoringCase(path);
  const std::string wanted = path.filename().string();
  if (exact_.contains(wanted)) return path;
  const auto found = folded_.find(platform::text::to_lower(wanted));
  if (found == folded_.end()) return std::nullopt;
  return path.has_parent_path() ? folder_ / found->second : fs::path(found->second);
}

void DeleteFileIgnoringCase(const fs::path& path) {
  if (auto found = FindFileIgnoringCase(path)) {
    std::error_code ec;
    fs::remove(*found, ec);
  }
}

void MoveFileIgnoringCase(const std::string& source, const std::string& target) {
  if (SamePathText(source, target)) return;
  const auto existing = FindFileIgnoringCase(source);
  if (!existing) return;
  // Runs after the source check, so a missing source leaves the target alone. Rename by itself
  // would leave a target in other letters beside the new file.
  DeleteFileIgnoringCase(target);
  std::error_code ec;
  fs::rename(*existing, target, ec);
}

}  // namespace common
