// process_run.cpp: a program run for the tests.
#include "testsupport/process_run.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace testsupport {

namespace {

// Files are created or emptied, so output of an earlier run does not remain.
int OpenOutput(const std::filesystem::path& path) {
  if (path.empty()) return open("/dev/null", O_WRONLY);
  return open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
}

}  // namespace

// Waits without a time limit. A program that cannot be executed gives 127, the child's own exit
// code; -1 is left for a failed fork or wait and for an end by a signal.
int RunProgram(const std::vector<std::string>& argv, const std::filesystem::path& error_output,
               const std::filesystem::path& standard_output) {
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  const pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    dup2(open("/dev/null", O_RDONLY), STDIN_FILENO);
    dup2(OpenOutput(standard_output), STDOUT_FILENO);
    dup2(OpenOutput(error_output), STDERR_FILENO);
    // Changes the child's copy of the environment only; the test process keeps its display
    // settings.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) unsetenv(name);
    execv(args[0], args.data());
    _exit(127);
  }
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace testsupport
