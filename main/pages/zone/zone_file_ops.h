// zone_file_ops.h: the file steps of the zone operations, each one undoable. A rename never replaces a
// file, a copy never overwrites one, a deletion first only moves the file aside; on the first step
// that fails every step done is undone in reverse order, so the task's files end as they were. The
// steps go through FileOps, which tests replace to make any step fail.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace pages::zone {

namespace fs = std::filesystem;

class FileOps {
 public:
  virtual ~FileOps() = default;
  [[nodiscard]] virtual bool exists(const fs::path& p);
  // Copies without overwriting; false when `to` exists or the copy failed (then `to` is gone).
  virtual bool copy(const fs::path& from, const fs::path& to);
  // Renames without replacing; false when `to` exists or the rename failed.
  virtual bool rename(const fs::path& from, const fs::path& to);
  virtual bool remove(const fs::path& p);
  // Replaces the file's content through a temporary beside it.
  virtual bool write(const fs::path& p, const std::vector<char>& bytes);
  [[nodiscard]] virtual std::optional<std::vector<char>> read(const fs::path& p);
};

// The steps done so far and their undoing.
class FileTransaction {
 public:
  explicit FileTransaction(FileOps& ops) : ops_(ops) {}
  FileTransaction(const FileTransaction&) = delete;
  FileTransaction& operator=(const FileTransaction&) = delete;

  bool copy(const fs::path& from, const fs::path& to);
  bool rename(const fs::path& from, const fs::path& to);
  // Moves the file aside; it is deleted by commit().
  bool remove(const fs::path& p);
  // Writes new content; the old content comes back on rollback (a file that did not exist goes).
  bool write(const fs::path& p, const std::vector<char>& bytes);

  // Ends the transaction's run at a step of the caller's that failed on `p`; always false.
  bool failAt(const fs::path& p);
  // The file of the step that failed (empty before any failure).
  [[nodiscard]] const fs::path& failedFile() const { return failed_; }
  // Undoes every step, newest first.
  void rollback();
  // Deletes the files moved aside; the transaction is then finished.
  void commit();

 private:
  enum class Kind { Copy, Rename, Remove, Write };
  struct Step {
    Kind kind;
    fs::path a, b;
    std::optional<std::vector<char>> before;
  };
  FileOps& ops_;
  std::vector<Step> done_;
  fs::path failed_;
};

}  // namespace pages::zone
