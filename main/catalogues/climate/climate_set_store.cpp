/*
 * Stores, deletes and names climate sets, each set being one file in the catalogue folder. Storing
 * and deleting both turn the name into a path through the same check first, so a refused name
 * touches nothing on disk. Choosing a free name touches no file and leaves the test for a taken
 * name to the caller.
 */
#include "main/catalogues/climate/climate_set_store.h"

#include <system_error>

#include "common/file_name_check.h"
#include "common/file_name_lookup.h"

namespace climate {
namespace {

namespace fs = std::filesystem;

std::optional<fs::path> setFile(const fs::path& folder, std::string_view name) {
  if (!common::IsValidFileName(name)) return std::nullopt;
  return common::JoinCheckedName(folder, std::string(name) + ".csv");
}

}  // namespace

StoreResult StoreClimateSet(const fs::path& source, const fs::path& folder, std::string_view name) {
  const auto target = setFile(folder, name);
  if (!target) return StoreResult::InvalidName;
  // Placed in the target folder so that the rename stays within one directory; "Praha" is copied
  // to ".~Praha.csv.tmp" first.
  const fs::path partial = folder / (".~" + target->filename().string() + ".tmp");
  std::error_code ec;
  fs::copy_file(source, partial, fs::copy_options::overwrite_existing, ec);
  if (!ec) fs::rename(partial, *target, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove(partial, ignored);
    return StoreResult::Failed;
  }
  return StoreResult::Stored;
}

bool DeleteClimateSet(const fs::path& folder, std::string_view name) {
  const auto target = setFile(folder, name);
  if (!target) return false;
  const auto found = common::FindFileIgnoringCase(*target);
  std::error_code ec;
  return found && fs::remove(*found, ec);
}

std::string UniqueSetName(std::string_view base, const std::function<bool(std::string_view)>& taken) {
  // Ends only when `taken` returns false for some candidate.
  for (int i = 1;; ++i) {
    std::string candidate = std::string(base) + "_var" + std::to_string(i);
    if (!taken(candidate)) return candidate;
  }
}

}  // namespace climate
