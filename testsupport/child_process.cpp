// child_process.cpp: fork and exec with redirected output, polling waits and the kill at the limit.
#include "testsupport/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

namespace testsupport {

namespace {

// A child's end or a met condition is noticed at most about this long after it happens, plus the
// time the check itself takes.
constexpr auto kPollInterval = std::chrono::milliseconds(20);

// Runs in the forked child and does not return: execv replaces the program, or _exit ends it.
// _exit skips the exit handlers and stream buffers copied from the parent, which would otherwise
// run or be flushed twice. The parent sees 126 when a redirection could not be opened and 127 when
// execv failed.
[[noreturn]] void ExecChild(const std::vector<std::string>& argv, const std::filesystem::path& out,
                            const std::filesystem::path& err, const Environment& environment) {
  const int null = open("/dev/null", O_RDONLY);
  const int out_fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const int err_fd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (null < 0 || out_fd < 0 || err_fd < 0) _exit(126);
  dup2(null, STDIN_FILENO);
  dup2(out_fd, STDOUT_FILENO);
  dup2(err_fd, STDERR_FILENO);
  for (const auto& [name, value] : environment) {
    if (value) {
      setenv(name.c_str(), value->c_str(), 1);
    } else {
      unsetenv(name.c_str());
    }
  }
  // The test runner may block signals; the program starts with none blocked, as from a shell.
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  // execv needs an array of pointers closed by a null pointer. The pointers refer to the strings
  // in argv, which outlive the call; args[0] is used as a path, with no search through PATH.
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  execv(args[0], args.data());
  _exit(127);
}

}  // namespace

Environment WithoutDisplay() {
  return {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}, {"QT_QPA_PLATFORM", std::nullopt}};
}

Environment Offscreen() {
  return {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}, {"QT_QPA_PLATFORM", "offscreen"}};
}

std::string ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const std::filesystem::path& output_dir,
                           const Environment& environment) {
  // The counter gives each child of this test process its own files, process1.out.txt, then
  // process2.out.txt, even in a shared folder.
  static int started = 0;
  const std::string stem = "process" + std::to_string(++started);
  out_path_ = output_dir / (stem + ".out.txt");
  err_path_ = output_dir / (stem + ".err.txt");
  pid_ = fork();
  if (pid_ == 0) ExecChild(argv, out_path_, err_path_, environment);
  // A failed fork counts as ended, so no later call signals or waits for pid -1, which would mean
  // many processes instead of one.
  ended_ = pid_ < 0;
}

ChildProcess::~ChildProcess() {
  if (!Ended()) {
    kill(pid_, SIGKILL);
    waitpid(pid_, &status_, 0);
  }
}

// waitpid gives the pid only once, when it collects the child. The result is kept in ended_,
// because the system may then give the same number to another process.
bool ChildProcess::Ended() {
  if (!ended_ && waitpid(pid_, &status_, WNOHANG) == pid_) ended_ = true;
  return ended_;
}

bool ChildProcess::WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    if (condition()) return true;
    // The condition is asked again after the end, since the child may have met it between the
    // first check and its exit.
    if (Ended()) return condition();
    std::this_thread::sleep_for(kPollInterval);
  }
  return condition();
}

void ChildProcess::Signal(int signal_number) {
  if (!Ended()) kill(pid_, signal_number);
}

ProcessResult ChildProcess::Wait(std::chrono::milliseconds limit) {
  ProcessResult result;
  // At the limit the child is killed and collected here, so ended_ must be set by hand to keep the
  // destructor from doing it again.
  if (!WaitFor([this] { return Ended(); }, limit)) {
    result.timed_out = true;
    kill(pid_, SIGKILL);
    waitpid(pid_, &status_, 0);
    ended_ = true;
  }
  if (pid_ > 0 && WIFEXITED(status_)) result.exit_code = WEXITSTATUS(status_);
  // After a timeout the signal is the SIGKILL sent above, so only timed_out is reported.
  if (pid_ > 0 && WIFSIGNALED(status_) && !result.timed_out) result.signal = WTERMSIG(status_);
  result.out = ReadWholeFile(out_path_);
  result.err = ReadWholeFile(err_path_);
  return result;
}

std::string ChildProcess::Output() const { return ReadWholeFile(out_path_); }

ProcessResult RunProcess(const std::vector<std::string>& argv, const std::filesystem::path& output_dir,
                         const Environment& environment, std::chrono::milliseconds limit) {
  ChildProcess process(argv, output_dir, environment);
  return process.Wait(limit);
}

}  // namespace testsupport
