// file_paths.h: plain tests and operations on paths that never fail: existence, size, comparison,
// deleting, moving, and joining and splitting paths at the native separator. File names that the
// system treats as equal regardless of letter case are found through file_name_lookup.h.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace common {

// True when the path names an existing entry that is not a directory; false otherwise and on any error.
bool FileExists(const std::filesystem::path& path);
// True when the path names an existing directory; false otherwise and on any error.
bool DirectoryExists(const std::filesystem::path& path);
// The length in bytes when FileExists holds, else 0.
std::uintmax_t FileSize(const std::filesystem::path& path);

// True when both are regular files (hidden ones, whose name starts with ".", count as missing) of the
// same length and, with compare_bytes, the same content. Any error gives false.
bool FilesAreEqual(const std::filesystem::path& first, const std::filesystem::path& second, bool compare_bytes);

// The bytes of a regular file from offset `from` on (nothing when it is at or past the end); nullopt
// when the path is no regular file or the file cannot be read whole.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path, std::uintmax_t from = 0);

// Deletes the file when FileExists holds; every error is ignored.
void DeleteFileIfExists(const std::filesystem::path& path);

// Copies source over target (replacing it). The copy keeps the source's last-change time, as the
// system's file copy does: a task copied into its working folder and back still tells when its data and
// results last changed. False on any error of the copy; a time that cannot be kept is passed over.
bool CopyFileReplacing(const std::filesystem::path& source, const std::filesystem::path& target);

// Renames source to target, deleting an existing target first. Paths equal after trimming and
// ignoring case: nothing happens. A missing source or any error: nothing more happens.
void MoveFileReplacing(const std::string& source, const std::string& target);

// The directory and the file name joined by one separator ("/" + name for an empty directory).
std::string JoinPath(const std::string& file_name, const std::string& directory);

struct SplitPathResult {
  std::string file_name;
  std::string directory;  // without a trailing separator; "" when the path has none
};
// Splits at the last separator.
SplitPathResult SplitPath(const std::string& path);

// Upper-cased copy (ASCII and the Czech letters of code page 1250), for comparisons that ignore case.
std::string UpperCaseText(std::string_view text);
// Equal after trimming blanks and ignoring case.
bool SamePathText(std::string_view a, std::string_view b);

}  // namespace common
