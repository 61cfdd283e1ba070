// atomic_file.h: replacing a small file so that a crash at any moment leaves either the old or the
// new content, and a lock that makes read-modify-write cycles of several processes take turns.
#pragma once

#include <filesystem>
#include <string_view>

namespace platform::settings {

// The permissions of a file that did not exist before: those any new file of the user gets (the
// process's umask applied to read and write for all: a protocol saved for a colleague can be read), or
// the owner's alone (the per-user settings).
enum class NewFileMode { kUserDefault, kOwnerOnly };

// Writes the content to a temporary file beside the target, flushes it to disk and renames it over
// the target (then flushes the folder). A target replaced keeps its permissions; a new one takes
// `new_file`. False when any step fails; the target is then untouched.
[[nodiscard]] bool replace_file_atomically(const std::filesystem::path& target, std::string_view content,
                                           NewFileMode new_file = NewFileMode::kUserDefault);

// An exclusive advisory lock on a lock file (created when missing), held until destruction.
class FileLock {
 public:
  explicit FileLock(const std::filesystem::path& lock_file);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  [[nodiscard]] bool locked() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace platform::settings
