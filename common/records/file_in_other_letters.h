// file_in_other_letters.h: a task brought from a system that ignores letter case may carry its files in
// other letters than the programs write them ("dum.o01", "DUM.dt6" where "Dum.O01", "Dum.DT6" is
// written). Every reader and writer of a task's files takes the file as it stands; a file that does not
// exist yet is made under the written name. The lookup lives here, below the record files that use it;
// common/file_name_lookup.h hands it on to the rest of the system.
#pragma once

#include <filesystem>
#include <optional>

namespace common::records {

// The existing file (any entry but a directory) for `path`: the path itself when it is one, else the
// entry of its folder whose name equals the file name ignoring case (the first in name order when
// several do); nullopt when there is none.
[[nodiscard]] std::optional<std::filesystem::path> find_file_ignoring_case(const std::filesystem::path& path);

// The file a reader or a writer of `path` takes: the one found ignoring case, else `path` itself (the
// written name for a file still to be made).
[[nodiscard]] std::filesystem::path file_as_it_stands(const std::filesystem::path& path);

}  // namespace common::records
