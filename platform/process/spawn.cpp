// spawn.cpp: run_and_wait (posix_spawnp + waitpid) and start (a double fork, so that the started
// program is adopted by init and reaped there, with a close-on-exec pipe that tells whether exec worked).
#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "platform/process/process.h"

extern char** environ;

namespace platform::process {
namespace {

// The pointers lead into the strings of `arguments`, which must outlive the vector and stay
// unchanged. The closing null is the end mark that the exec functions look for.
std::vector<char*> argv_of(const Arguments& arguments) {
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  return argv;
}

int wait_for(pid_t pid) {
  int status = 0;
  // A signal handled in this process can interrupt waitpid before the child has ended; the wait is
  // then taken up again.
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return status;
}

// Runs in a forked child, hence _exit: exit would run the parent's exit handlers and flush copies
// of its buffers.
[[noreturn]] void report_and_exit(int fd, int error) {
  [[maybe_unused]] const ssize_t n = ::write(fd, &error, sizeof error);
  ::_exit(127);
}

// How long the wait sleeps between two turns of `while_waiting`: short enough for a smooth repaint.
constexpr useconds_t kWaitingTurnMicroseconds = 15000;

}  // namespace

bool run_and_wait(const Arguments& arguments) {
  if (arguments.empty() || arguments.front().empty()) return false;
  std::vector<char*> argv = argv_of(arguments);
  pid_t pid = 0;
  // posix_spawnp returns the error number itself, so errno is not consulted.
  if (::posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
  wait_for(pid);
  return true;
}

std::optional<ProgramEnd> run_and_wait(const Arguments& arguments, const std::function<void()>& while_waiting) {
  if (arguments.empty() || arguments.front().empty()) return std::nullopt;
  std::vector<char*> argv = argv_of(arguments);
  pid_t pid = 0;
  if (::posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return std::nullopt;
  int status = 0;
  for (;;) {
    // With WNOHANG the result is 0 while the program runs, which falls through to another turn of
    // the callback.
    const pid_t ended = ::waitpid(pid, &status, WNOHANG);
    if (ended == pid) {
      if (WIFEXITED(status)) return ProgramEnd{WEXITSTATUS(status), 0};
      if (WIFSIGNALED(status)) return ProgramEnd{std::nullopt, WTERMSIG(status)};
      return ProgramEnd{};
    }
    if (ended < 0 && errno != EINTR) return ProgramEnd{};
    while_waiting();
    ::usleep(kWaitingTurnMicroseconds);
  }
}

std::optional<int> run_and_wait_for_exit_code(const Arguments& arguments) {
  if (arguments.empty() || arguments.front().empty()) return std::nullopt;
  std::vector<char*> argv = argv_of(arguments);
  pid_t pid = 0;
  if (::posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return std::nullopt;
  const int status = wait_for(pid);
  if (!WIFEXITED(status)) return std::nullopt;
  return WEXITSTATUS(status);
}

bool start(const Arguments& arguments) {
  if (arguments.empty() || arguments.front().empty()) return false;
  std::vector<char*> argv = argv_of(arguments);
  int pipe_fds[2];
  // A successful exec closes the write end by itself, while a failed one leaves it open for the
  // error number.
  if (::pipe2(pipe_fds, O_CLOEXEC) != 0) return false;
  const pid_t middle = ::fork();
  if (middle < 0) {
    ::close(pipe_fds[0]);
    ::close(pipe_fds[1]);
    return false;
  }
  if (middle == 0) {
    ::close(pipe_fds[0]);
    // The middle process exits right after this fork, which orphans the program and leaves the
    // caller a child that can be reaped at once.
    const pid_t program = ::fork();
    if (program < 0) report_and_exit(pipe_fds[1], errno);
    if (program == 0) {
      ::execvp(argv[0], argv.data());
      report_and_exit(pipe_fds[1], errno);
    }
    ::_exit(0);
  }
  ::close(pipe_fds[1]);
  wait_for(middle);
  int error = 0;
  ssize_t n;
  do {
    // Blocks until the program has either replaced itself or failed: 0 bytes mean exec worked,
    // sizeof(int) bytes carry an errno. The parent's own write end is closed by now, or end of
    // file would never come.
    n = ::read(pipe_fds[0], &error, sizeof error);
  } while (n < 0 && errno == EINTR);
  ::close(pipe_fds[0]);
  return n == 0;  // end of file: exec closed the pipe
}

}  // namespace platform::process
