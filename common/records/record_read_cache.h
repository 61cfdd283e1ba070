// record_read_cache.h: whole-file reads of record files held in memory, for a process that reads the
// same files again and again (the calculation module reads each element file of a zone for a dozen of
// its stages, and asks as often for files a task does not have). Off unless the process turns it on.
// A held file is used only while the file on disk is still the one read: its existence, inode, size
// and modification time are compared at every use, and every write of this process through the records
// layer (record_file.h) forgets what it changed (the file written in place, whatever path named it, or
// the path a whole file was replaced under), so a reader never sees older bytes than a writer left.
// A held folder listing is told apart only by the folder's times, which the file system's clock moves
// in steps of milliseconds: a file another process puts there in other letters within the step of the
// listing may go unseen. The module holds while it works on its own staged copy of the task, where
// none does.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace common::records {

// Turns holding on or off for the whole process (off forgets every held file).
void hold_whole_file_reads(bool on);

namespace detail {

// The file as held (or read now and held): whether it exists and its bytes. False when holding is off
// or the file is neither missing nor readable whole: the caller then reads it itself and reports what
// fails, as without holding.
struct HeldFile {
  bool found = false;
  std::shared_ptr<const std::vector<char>> bytes;  // set when found
};
[[nodiscard]] bool held_file(const std::filesystem::path& path, HeldFile& out);

// The names of the folder's files (no directories) by their lower-case form, as held (or listed now
// and held): the look-up of a file in other letters (file_in_other_letters.h) asks for the same folder
// a thousand times in a run, mostly for names that are not there. Used while the folder is the one
// listed (its inode, modification and change times as then). False when holding is off.
using FolderNames = std::multimap<std::string, std::string>;
[[nodiscard]] bool held_folder_names(const std::filesystem::path& folder, std::shared_ptr<const FolderNames>& out);

// The held file with this device and inode is forgotten: it is being written in place.
void forget_held_file(dev_t device, ino_t inode);
// The file held under this path is forgotten: a new file replaces it.
void forget_held_path(const std::filesystem::path& path);

}  // namespace detail
}  // namespace common::records
