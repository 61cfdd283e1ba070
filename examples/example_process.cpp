/*
 * Runs a bundled example task in child processes that see no display. The base from
 * CopyPreparedTask goes into ModuleArguments, whose list is the argv for RunProgram, which blocks
 * until the child ends.
 */
#include "examples/example_process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace examples {

namespace fs = std::filesystem;

int RunProgram(const std::vector<std::string>& argv, const std::string& error_output, const std::string& locale) {
  const pid_t pid = fork();
  if (pid == 0) {
    const int null = open("/dev/null", O_RDWR);
    const int err = open(error_output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(null, STDIN_FILENO);
    dup2(null, STDOUT_FILENO);
    dup2(err, STDERR_FILENO);
    // Done after the fork, so the caller's own environment stays as it was.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) unsetenv(name);
    if (!locale.empty()) {
      for (const char* name : {"LANGUAGE", "LC_NUMERIC"}) unsetenv(name);
      setenv("LC_ALL", locale.c_str(), 1);
      setenv("LANG", locale.c_str(), 1);
    }
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    // execv finds the end of the arguments by this null pointer.
    args.push_back(nullptr);
    execv(args[0], args.data());
    // Reached only when execv fails. _exit skips the exit handlers and stream buffers inherited
    // from the parent; the caller then gets 127.
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string CopyPreparedTask(const fs::path& examples, const std::string& prepare_program, const fs::path& folder,
                             const std::string& task, const std::string& locale) {
  for (const auto& entry : fs::directory_iterator(examples / task))
    fs::copy_file(entry.path(), folder / entry.path().filename());
  const std::string base = (folder / (task + ".")).string();
  if (RunProgram({prepare_program, base}, "/dev/null", locale) != 0) return {};
  return base;
}

std::vector<std::string> ModuleArguments(const std::string& module, const std::string& base, const std::string& zones,
                                         bool reference, bool mean_u_only) {
  // The two flags land in argv[9] and argv[10]; the order is what counts.
  return {module, base, zones, "1", "c", "0", "0", "0", "1", reference ? "1" : "0", mean_u_only ? "1" : "0", "0"};
}

}  // namespace examples
