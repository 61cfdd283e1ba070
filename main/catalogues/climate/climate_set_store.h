// climate_set_store.h: the hourly climate catalogue's changes at the level of whole files: a set is
// stored by copying its file byte for byte under "<name>.csv" and deleted by deleting that file.
// Every name is checked as a file name and must stay directly in the catalogue folder.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace climate {

enum class StoreResult { Stored, InvalidName, Failed };

// Copies `source` into the folder as "<name>.csv" through a temporary file in the folder, so a failed
// copy leaves neither a half set nor a changed one.
[[nodiscard]] StoreResult StoreClimateSet(const std::filesystem::path& source, const std::filesystem::path& folder,
                                          std::string_view name);

// Deletes the set's file; false when the name is not a plain file name or the file stays.
bool DeleteClimateSet(const std::filesystem::path& folder, std::string_view name);

// The first of "<base>_var1", "<base>_var2" ... that `taken` refuses.
[[nodiscard]] std::string UniqueSetName(std::string_view base, const std::function<bool(std::string_view)>& taken);

}  // namespace climate
