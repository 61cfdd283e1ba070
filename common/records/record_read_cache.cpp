#include "common/records/record_read_cache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <map>
#include <mutex>
#include <string>

namespace common::records {
namespace {

// What identifies the content of a file on disk, as far as a stat tells.
struct FileIdentity {
  bool found = false;
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  long long modified_ns = 0;
  bool operator==(const FileIdentity&) const = default;
};

struct Held {
  FileIdentity identity;
  std::shared_ptr<const std::vector<char>> bytes;
};

std::atomic<bool> holding{false};
std::mutex mutex;
std::map<std::string, Held> held;  // by the path as given

FileIdentity IdentityOf(const struct stat& st) {
  return {true, st.st_dev, st.st_ino, st.st_size,
          static_cast<long long>(st.st_mtim.tv_sec) * 1'000'000'000LL + st.st_mtim.tv_nsec};
}

// The identity of the file at `path` now; false when it is neither missing nor a regular file.
bool CurrentIdentity(const std::filesystem::path& path, FileIdentity& out) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    out = {};
    return errno == ENOENT;
  }
  if (!S_ISREG(st.st_mode)) return false;
  out = IdentityOf(st);
  return true;
}

// The whole file read in one go, if it is still the file `expected` describes.
std::shared_ptr<const std::vector<char>> ReadWhole(const std::filesystem::path& path, const FileIdentity& expected) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat st {};
  auto bytes = std::make_shared<std::vector<char>>();
  bool whole = ::fstat(fd, &st) == 0 && IdentityOf(st) == expected;
  if (whole) {
    bytes->resize(static_cast<std::size_t>(st.st_size));
    std::size_t done = 0;
    while (whole && done < bytes->size()) {
      const ssize_t n = ::read(fd, bytes->data() + done, bytes->size() - done);
      if (n < 0 && errno == EINTR) continue;
      whole = n > 0;
      if (whole) done += static_cast<std::size_t>(n);
    }
  }
  ::close(fd);
  return whole ? std::shared_ptr<const std::vector<char>>(std::move(bytes)) : nullptr;
}

}  // namespace

void hold_whole_file_reads(bool on) {
  const std::lock_guard lock(mutex);
  holding = on;
  held.clear();
}

namespace detail {

bool held_file(const std::filesystem::path& path, HeldFile& out) {
  if (!holding) return false;
  FileIdentity now;
  if (!CurrentIdentity(path, now)) return false;
  const std::lock_guard lock(mutex);
  auto& entry = held[path.string()];
  if (!(entry.identity == now) || (now.found && !entry.bytes)) {
    entry = Held{now, now.found ? ReadWhole(path, now) : nullptr};
    if (now.found && !entry.bytes) {  // changed while read, or unreadable: the caller reads it itself
      held.erase(path.string());
      return false;
    }
  }
  out = HeldFile{now.found, entry.bytes};
  return true;
}

void forget_held_file(dev_t device, ino_t inode) {
  if (!holding) return;
  const std::lock_guard lock(mutex);
  std::erase_if(held, [&](const auto& entry) {
    const FileIdentity& id = entry.second.identity;
    return id.found && id.device == device && id.inode == inode;
  });
}

void forget_held_path(const std::filesystem::path& path) {
  if (!holding) return;
  const std::lock_guard lock(mutex);
  held.erase(path.string());
}

}  // namespace detail
}  // namespace common::records
