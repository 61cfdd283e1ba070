// run_program.cpp: fork, redirect, exec, wait.
#include "testsupport/run_program.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

// The parent only forks and waits. The child sets up its streams before `prepare` runs, so
// whatever `prepare` prints already goes to the log.
int RunProgram(const std::vector<std::string>& argv, const std::filesystem::path& log,
               const std::function<void()>& prepare) {
  const pid_t pid = fork();
  if (pid == 0) {
    const int null = open("/dev/null", O_RDWR);
    const int out = log.empty() ? null : open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(null, STDIN_FILENO);
    dup2(out, STDOUT_FILENO);
    dup2(out, STDERR_FILENO);
    if (prepare) prepare();
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    // execv does not search PATH, so argv[0] must name the program by its path.
    execv(args[0], args.data());
    // Reached only when execv fails: _exit ends the child without running the exit handlers or
    // flushing the stdio buffers it copied from the test.
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace testsupport
