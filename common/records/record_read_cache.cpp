#include "common/records/record_read_cache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <system_error>
#include <utility>

#include "platform/text/utf8.h"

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
// The folders listed, by their path as given, with what told the folder then.
struct HeldFolder {
  dev_t device = 0;
  ino_t inode = 0;
  long long modified_ns = 0, changed_ns = 0;
  std::shared_ptr<const detail::FolderNames> names;
};
std::map<std::string, HeldFolder> held_folders;
std::map<std::string, Held> held;  // by the path as given
// The paths each held file is held under, by its device and inode: a write in place names its file by
// those, and a run writes its record files hundreds of times while holding a thousand of them.
using InodeKey = std::pair<dev_t, ino_t>;
std::multimap<InodeKey, std::string> paths_of_inode;
// Counts the writes in place that forgot a file, and the count at the latest write of each file: a read
// made without the lock is held only when no write of its file ended meanwhile (it may have read bytes
// of that write half done, under the same identity).
std::uint64_t writes_forgotten = 0;
std::map<InodeKey, std::uint64_t> latest_write_of_inode;

void Index(const std::string& path, const FileIdentity& id) {
  if (id.found) paths_of_inode.emplace(InodeKey{id.device, id.inode}, path);
}

void Unindex(const std::string& path, const FileIdentity& id) {
  if (!id.found) return;
  const auto [first, last] = paths_of_inode.equal_range(InodeKey{id.device, id.inode});
  for (auto it = first; it != last; ++it)
    if (it->second == path) {
      paths_of_inode.erase(it);
      return;
    }
}

// Forgets what is held under the path (the caller holds the mutex).
void Forget(const std::string& path) {
  const auto it = held.find(path);
  if (it == held.end()) return;
  Unindex(path, it->second.identity);
  held.erase(it);
}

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
  held_folders.clear();
  paths_of_inode.clear();
  latest_write_of_inode.clear();
}

namespace detail {

bool held_file(const std::filesystem::path& path, HeldFile& out) {
  if (!holding) return false;
  FileIdentity now;
  if (!CurrentIdentity(path, now)) return false;
  const std::string key = path.string();
  std::uint64_t writes_before = 0;
  {
    const std::lock_guard lock(mutex);
    const auto it = held.find(key);
    if (it != held.end() && it->second.identity == now && (!now.found || it->second.bytes)) {
      out = HeldFile{now.found, it->second.bytes};
      return true;
    }
    writes_before = writes_forgotten;
  }
  // Read without the lock, which the other threads' reads of other files need meanwhile; a write that
  // comes between the stat and the read changes the identity, and ReadWhole then refuses the bytes.
  Held fresh{now, now.found ? ReadWhole(path, now) : nullptr};
  const std::lock_guard lock(mutex);
  Forget(key);
  // Changed while read, unreadable, or written in place meanwhile: the caller reads it itself.
  if (now.found && !fresh.bytes) return false;
  if (now.found) {
    const auto written = latest_write_of_inode.find(InodeKey{now.device, now.inode});
    if (written != latest_write_of_inode.end() && written->second > writes_before) return false;
  }
  out = HeldFile{now.found, fresh.bytes};
  Index(key, now);
  held.emplace(key, std::move(fresh));
  return true;
}

bool held_folder_names(const std::filesystem::path& folder, std::shared_ptr<const FolderNames>& out) {
  if (!holding) return false;
  struct stat st {};
  if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
  const auto ns = [](const struct timespec& t) {
    return static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_nsec;
  };
  const HeldFolder now{st.st_dev, st.st_ino, ns(st.st_mtim), ns(st.st_ctim), nullptr};
  const std::string key = folder.string();
  {
    const std::lock_guard lock(mutex);
    const auto it = held_folders.find(key);
    if (it != held_folders.end() && it->second.device == now.device && it->second.inode == now.inode &&
        it->second.modified_ns == now.modified_ns && it->second.changed_ns == now.changed_ns) {
      out = it->second.names;
      return true;
    }
  }
  auto names = std::make_shared<FolderNames>();
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code type_error;
    if (it->is_directory(type_error)) continue;
    const std::string name = it->path().filename().string();
    names->emplace(platform::text::to_lower(name), name);
  }
  if (ec) return false;
  HeldFolder fresh = now;
  fresh.names = names;
  out = names;
  const std::lock_guard lock(mutex);
  held_folders[key] = std::move(fresh);
  return true;
}

void forget_held_file(dev_t device, ino_t inode) {
  if (!holding) return;
  const std::lock_guard lock(mutex);
  latest_write_of_inode[InodeKey{device, inode}] = ++writes_forgotten;
  const auto [first, last] = paths_of_inode.equal_range(InodeKey{device, inode});
  for (auto it = first; it != last; ++it) held.erase(it->second);
  paths_of_inode.erase(first, last);
}

void forget_held_path(const std::filesystem::path& path) {
  if (!holding) return;
  const std::lock_guard lock(mutex);
  Forget(path.string());
}

}  // namespace detail
}  // namespace common::records
