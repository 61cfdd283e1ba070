// Tests of the run lock of a task: one holder at a time, a lock left behind by a process that is gone
// is stale, and the holder's end frees the task.
#include "common/task_run_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "testsupport/temp_dir.h"

namespace common {
namespace {

namespace fs = std::filesystem;

TEST(TaskRunLock, OneHolderAtATimeAndFreedByItsEnd) {
  testsupport::TempDir dir;
  const std::string base = (dir.path() / "Dum.").string();
  EXPECT_FALSE(TaskBeingComputed(base));
  {
    auto first = TaskRunLock::Take(base);
    ASSERT_TRUE(first.has_value());
    EXPECT_TRUE(fs::exists(TaskRunLockPath(base)));
    EXPECT_TRUE(TaskBeingComputed(base));
    EXPECT_FALSE(TaskRunLock::Take(base).has_value()) << "a second run took the lock";
    auto moved = std::move(*first);
    EXPECT_TRUE(TaskBeingComputed(base));
  }
  EXPECT_FALSE(fs::exists(TaskRunLockPath(base)));
  EXPECT_FALSE(TaskBeingComputed(base));
  EXPECT_TRUE(TaskRunLock::Take(base).has_value());
}

// A lock file whose holder is gone: one written by hand, and one of a process killed while it held it.
TEST(TaskRunLock, LockOfAProcessThatIsGoneIsStale) {
  testsupport::TempDir dir;
  const std::string base = (dir.path() / "Dum.").string();
  { std::ofstream(TaskRunLockPath(base)) << "999999\n"; }
  EXPECT_FALSE(TaskBeingComputed(base));
  EXPECT_TRUE(TaskRunLock::Take(base).has_value());

  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto lock = TaskRunLock::Take(base);
    raise(SIGKILL);  // no destructor runs: the file stays
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_TRUE(fs::exists(TaskRunLockPath(base)));
  EXPECT_FALSE(TaskBeingComputed(base));
  EXPECT_TRUE(TaskRunLock::Take(base).has_value());
}

}  // namespace
}  // namespace common
