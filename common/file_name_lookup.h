// file_name_lookup.h: the one place where a file name that the system treats as equal regardless of
// letter case is found on a file system that does not ("_REFERENCE.out" written by the calculation
// module is the "_reference.out" of the copy and delete lists).
#pragma once

#include <filesystem>
#include <optional>

namespace common {

// The existing entry for `path`: the path itself when it exists, else the single entry of its folder
// whose name equals the file name ignoring case (the first in name order when several do);
// nullopt when there is none.
std::optional<std::filesystem::path> FindFileIgnoringCase(const std::filesystem::path& path);

}  // namespace common
