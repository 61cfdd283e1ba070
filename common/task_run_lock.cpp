// task_run_lock.cpp: the run lock of a task. The file's existence alone cannot tell a live run from
// one killed halfway, so the holder also keeps an exclusive advisory lock on the open file: the system
// drops it with the process, whatever ends it, and a file without it is a stale lock.
#include "common/task_run_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "common/records/zone_file_name.h"

namespace common {

namespace {

// The descriptor of the lock file with this process's exclusive lock on it, or -1 with `busy` set when
// a live process holds it. A file removed or replaced between open and lock is opened again, so two
// runs never hold locks on two different files of one name.
int LockFile(const std::filesystem::path& path, bool& busy) {
  busy = false;
  for (int attempt = 0; attempt < 8; ++attempt) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      busy = errno == EWOULDBLOCK;
      ::close(fd);
      return -1;
    }
    struct stat held{}, named{};
    if (::fstat(fd, &held) == 0 && ::stat(path.c_str(), &named) == 0 && held.st_ino == named.st_ino &&
        held.st_dev == named.st_dev)
      return fd;
    ::close(fd);
  }
  return -1;
}

// The holder's process id, for whoever looks at the file; the lock itself is what counts.
void WriteHolder(int fd) {
  const std::string text = std::to_string(::getpid()) + "\n";
  if (::ftruncate(fd, 0) == 0) (void)!::write(fd, text.data(), text.size());
}

}  // namespace

std::filesystem::path TaskRunLockPath(const std::string& task_base) {
  return records::task_file_path(task_base, kTaskRunLockSuffix);
}

bool TaskBeingComputed(const std::string& task_base) {
  const auto path = TaskRunLockPath(task_base);
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool busy = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  ::close(fd);
  return busy;
}

std::optional<TaskRunLock> TaskRunLock::Take(const std::string& task_base) {
  auto path = TaskRunLockPath(task_base);
  bool busy = false;
  const int fd = LockFile(path, busy);
  if (busy) return std::nullopt;
  if (fd < 0) return TaskRunLock(std::filesystem::path(), -1);
  WriteHolder(fd);
  return TaskRunLock(std::move(path), fd);
}

TaskRunLock::TaskRunLock(TaskRunLock&& other) noexcept
    : path_(std::move(other.path_)), descriptor_(other.descriptor_) {
  other.path_.clear();
  other.descriptor_ = -1;
}

// The file goes while it is still locked: a run that opened it meanwhile finds it replaced and opens
// the new one (LockFile), so no two runs hold locks at once.
TaskRunLock::~TaskRunLock() {
  if (descriptor_ < 0) return;
  std::error_code ignored;
  std::filesystem::remove(path_, ignored);
  ::close(descriptor_);
}

}  // namespace common
