// file_name_lookup.h: the one place where a file name that the system treats as equal regardless of
// letter case is found on a file system that does not ("_REFERENCE.out" written by the calculation
// module is the "_reference.out" of the copy and delete lists; the ".kux" and ".opn" names and the
// hourly zone files likewise). Deleting and moving such files go through the same lookup.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace common {

// The existing file (any entry but a directory) for `path`: the path itself when it is one, else the
// entry of its folder whose name equals the file name ignoring case (the first in name order when
// several do); nullopt when there is none.
std::optional<std::filesystem::path> FindFileIgnoringCase(const std::filesystem::path& path);

// The files of one folder listed once, for many look-ups in it in a row (the task tree looks for a
// dozen files of each of a hundred zones, most of them absent): find() answers as FindFileIgnoringCase
// did when the listing was made, for a path in that folder; a path elsewhere goes to FindFileIgnoringCase.
class FolderFiles {
 public:
  explicit FolderFiles(const std::filesystem::path& folder);
  [[nodiscard]] std::optional<std::filesystem::path> find(const std::filesystem::path& path) const;

 private:
  std::filesystem::path folder_;
  std::map<std::string, std::string> exact_;   // file name -> itself
  std::map<std::string, std::string> folded_;  // lower-case name -> the first such file in name order
};

// Deletes the file that FindFileIgnoringCase finds; every error is passed over.
void DeleteFileIgnoringCase(const std::filesystem::path& path);

// Renames the source (found ignoring case) to target, replacing an existing target (found ignoring
// case). Nothing happens when the two paths are equal after trimming blanks and ignoring case, or when
// there is no source; every error is passed over.
void MoveFileIgnoringCase(const std::string& source, const std::string& target);

}  // namespace common
