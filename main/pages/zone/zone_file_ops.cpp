/*
 * Carries out file steps that report failure as false instead of throwing, and keeps a journal of
 * the finished ones so that they can be undone. A step enters the journal only after it succeeded,
 * so rollback touches nothing the transaction did not do. There is no rollback on destruction: the
 * caller has to end with either rollback() or commit().
 */
#include "main/pages/zone/zone_file_ops.h"

#include <fcntl.h>
#include <stdio.h>

#include <cerrno>
#include <fstream>
#include <system_error>

#include "common/file_paths.h"
#include "common/records/record_file.h"

namespace pages::zone {

bool FileOps::exists(const fs::path& p) {
  std::error_code ec;
  return fs::exists(p, ec);
}

bool FileOps::copy(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  if (fs::copy_file(from, to, fs::copy_options::none, ec)) return true;
  // With file_exists the target was there before the call and stays; after another error it may be
  // a partial copy.
  if (ec != std::errc::file_exists) fs::remove(to, ec);
  return false;
}

bool FileOps::rename(const fs::path& from, const fs::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  // Only these two codes lead to the fallback; an existing target gives EEXIST and ends here.
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without the no-replace rename: test first.
  std::error_code ec;
  if (fs::exists(to, ec) || ec) return false;
  fs::rename(from, to, ec);
  return !ec;
}

bool FileOps::remove(const fs::path& p) {
  std::error_code ec;
  // A missing file also gives false, as fs::remove then returns false without an error.
  return fs::remove(p, ec) && !ec;
}

bool FileOps::write(const fs::path& p, const std::vector<char>& bytes) {
  fs::path temporary = p;
  temporary += ".~new";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so the test below also sees a late write error such as a full
    // disk.
    out.close();
    if (!out) {
      std::error_code ec;
      fs::remove(temporary, ec);
      return false;
    }
  }
  common::records::keep_permissions(p, temporary);
  std::error_code ec;
  fs::rename(temporary, p, ec);
  if (ec) fs::remove(temporary, ec);
  return !ec;
}

std::optional<std::vector<char>> FileOps::read(const fs::path& p) {
  const std::optional<std::string> bytes = common::ReadFileBytes(p);
  if (!bytes) return std::nullopt;
  return std::vector<char>(bytes->begin(), bytes->end());
}

bool FileTransaction::failAt(const fs::path& p) {
  failed_ = p;
  return false;
}

bool FileTransaction::copy(const fs::path& from, const fs::path& to) {
  if (!ops_.copy(from, to)) return failAt(from);
  done_.push_back({Kind::Copy, from, to, std::nullopt});
  return true;
}

bool FileTransaction::rename(const fs::path& from, const fs::path& to) {
  if (!ops_.rename(from, to)) return failAt(from);
  done_.push_back({Kind::Rename, from, to, std::nullopt});
  return true;
}

bool FileTransaction::remove(const fs::path& p) {
  fs::path aside = p;
  aside += ".~del";
  // The rename below refuses an existing target, so an old "x.~del" would block deleting "x".
  if (ops_.exists(aside) && !ops_.remove(aside)) return failAt(p);  // left by an interrupted run
  if (!ops_.rename(p, aside)) return failAt(p);
  done_.push_back({Kind::Remove, p, aside, std::nullopt});
  return true;
}

bool FileTransaction::write(const fs::path& p, const std::vector<char>& bytes) {
  auto before = ops_.exists(p) ? ops_.read(p) : std::optional<std::vector<char>>{};
  // Old content that can't be read could not be restored, so the step fails before anything
  // changes.
  if (ops_.exists(p) && !before) return failAt(p);
  if (!ops_.write(p, bytes)) return failAt(p);
  done_.push_back({Kind::Write, p, {}, std::move(before)});
  return true;
}

void FileTransaction::rollback() {
  // After renaming A to B and writing B, the old content must return to B before B becomes A
  // again.
  for (auto it = done_.rbegin(); it != done_.rend(); ++it) {
    switch (it->kind) {
      case Kind::Copy: (void)ops_.remove(it->b); break;
      case Kind::Rename: (void)ops_.rename(it->b, it->a); break;
      case Kind::Remove: (void)ops_.rename(it->b, it->a); break;
      case Kind::Write:
        if (it->before) (void)ops_.write(it->a, *it->before);
        else (void)ops_.remove(it->a);
        break;
    }
  }
  done_.clear();
}

void FileTransaction::commit() {
  for (const Step& s : done_)
    if (s.kind == Kind::Remove) (void)ops_.remove(s.b);
  done_.clear();
}

}  // namespace pages::zone
