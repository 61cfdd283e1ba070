// task_run_lock.h: one task, one calculation. A run of the calculation module holds the run lock of
// its task, a file beside the task's files (base + "vyp") as the open task holds base + "opn". The
// file is created exclusively and names the process that holds it (its id and the start time the
// system gives it), so a lock left by a process that is gone, or whose id now belongs to another
// process, is recognised as stale and taken over. The task window asks the same question before it
// prepares a run.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace common {

inline constexpr const char* kTaskRunLockSuffix = "vyp";

// What the module and the task window tell the user when the task is being computed.
inline constexpr const char* kTaskBeingComputedMessage =
    "Pro tuto úlohu právě probíhá výpočet. Další výpočet téže úlohy je možné spustit až po jeho ukončení.";

// The run lock's path: task base (ending with the dot) + "vyp".
[[nodiscard]] std::filesystem::path TaskRunLockPath(const std::string& task_base);

// True when a live process holds the task's run lock (a stale lock counts as none).
[[nodiscard]] bool TaskBeingComputed(const std::string& task_base);

// The run lock held by this process; released (the file removed) when the object goes.
class TaskRunLock {
 public:
  // The lock, or nullopt when a live process holds it already. A stale lock is taken over. A lock
  // that cannot be created for another reason (a folder without the right to write) is no lock of
  // another run: the run goes on and meets the disk error where it writes.
  [[nodiscard]] static std::optional<TaskRunLock> Take(const std::string& task_base);

  TaskRunLock(TaskRunLock&& other) noexcept;
  TaskRunLock& operator=(TaskRunLock&&) = delete;
  TaskRunLock(const TaskRunLock&) = delete;
  TaskRunLock& operator=(const TaskRunLock&) = delete;
  ~TaskRunLock();

 private:
  TaskRunLock(std::filesystem::path path, int descriptor) : path_(std::move(path)), descriptor_(descriptor) {}
  std::filesystem::path path_;  // empty: nothing to release
  int descriptor_ = -1;         // the open lock file, locked while it is open
};

}  // namespace common
